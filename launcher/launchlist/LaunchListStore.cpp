// Loading and saving the list files, one line "name","path" CR LF per item.
#include "launchlist/LaunchListStore.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string_view>

#include "format/LineFormat.h"
#include "format/PairLines.h"
#include "launchlist/MediaPaths.h"

namespace orbilo {
namespace {

constexpr Group kDriveGroups[] = {Group::File, Group::Folder, Group::Program};

// The bytes of FormatLine({name, path}), built in place: a value list and two temporary
// strings for each of 131068 lines made the largest save several times slower.
void AppendListLine(std::string& out, std::string_view name, std::string_view path) {
    AppendText(out, name);
    out += ',';
    AppendText(out, path);
    out += kLineEnd;
}

}  // namespace

LaunchListStore::LaunchListStore(const Location& location, const DataFiles& files,
                                 const HomeMachineState& home, SettingsFileState& settingsFile,
                                 LaunchList& launchList, FileSystem& fileSystem, std::size_t headBytes)
    : m_location(location),
      m_files(files),
      m_home(home),
      m_settingsFile(settingsFile),
      m_launchList(launchList),
      m_fileSystem(fileSystem),
      m_headBytes(headBytes) {}

std::size_t LaunchListStore::SlotOf(Group group, bool machine) {
    return static_cast<std::size_t>(group) + (machine ? kGroupCount : 0);
}

std::string LaunchListStore::FilePath(Group group, bool machine) const {
    const DataFiles& files = m_files;
    switch (group) {
        case Group::Program:
            return machine ? files.machineProg : files.listProg;
        case Group::File:
            return machine ? files.machineFile : files.listFile;
        case Group::Folder:
            return machine ? files.machineFold : files.listFold;
        case Group::Web:
            return machine ? std::string() : files.listWeb;
    }
    return {};
}

int& LaunchListStore::LastIndex(Group group, bool machine) {
    SettingsFileState& settings = m_settingsFile;
    switch (group) {
        case Group::Program:
            return machine ? settings.MachineProgLast : settings.ListProgLast;
        case Group::File:
            return machine ? settings.MachineFileLast : settings.ListFileLast;
        case Group::Folder:
            return machine ? settings.MachineFoldLast : settings.ListFoldLast;
        case Group::Web:
            break;
    }
    return settings.ListWebLast;
}

void LaunchListStore::Load() {
    for (auto& group : m_launchList.groups) group.Clear();
    m_records = {};
    m_countedMachineLast.fill(-1);
    m_plannedFiles.clear();
    m_plannedSlots.clear();
    m_planned = false;

    const bool removable = m_location.RemovableMode;
    const bool homeMachine = removable && m_home.HomeMachine;
    LoadFile(Group::Web, false, false);
    for (const Group group : kDriveGroups) {
        LoadFile(group, false, removable);
        if (homeMachine) {
            LoadFile(group, true, false);
        } else if (removable && !m_settingsFile.readWhole) {
            // The home machine's count is not known here, and the file is not ours to load:
            // count it, so that the settings file written at exit does not hide it.
            const std::string path = FilePath(group, true);
            if (!path.empty()) {
                const int items = ReadListFile(
                                      path, kMaxGroupItems, [](void*, const TextPair&) {}, nullptr)
                                      .parsed;
                m_countedMachineLast[static_cast<std::size_t>(group)] = items - 1;
            }
        }
    }
}

void LaunchListStore::LoadFile(Group group, bool machine, bool mediaForm) {
    const std::string path = FilePath(group, machine);
    if (path.empty()) return;
    int maxItems = kMaxGroupItems;
    int readLast = -1;
    FileRecord& record = m_records[SlotOf(group, machine)];
    if (m_settingsFile.readWhole) {
        readLast = LastIndex(group, machine);
        if (readLast < 0) {
            // The count reads none of it: whatever the file holds is its unread part.
            try {
                record.present = m_fileSystem.Examine(path) != EntryKind::Missing;
            } catch (const std::exception&) {
                record.present = true;
            }
            record.partial = record.present;
            return;
        }
        maxItems = std::min(readLast, kMaxGroupItems - 1) + 1;
    }

    // Each item goes straight from the file's bytes into the group, its existence tested on the
    // way: no list of every line is built first.
    LaunchGroup& target = m_launchList[group];
    const int firstOfFile = target.Count();
    struct Loading {
        LaunchListStore* store;
        Group group;
        bool mediaForm;
        LaunchGroup* target;
        std::string path;
    } loading{this, group, mediaForm, &target, {}};
    ReadItems read = ReadListFile(
        path, maxItems,
        [](void* context, const TextPair& item) {
            auto& self = *static_cast<Loading*>(context);
            if (self.mediaForm) {
                self.path = ReadMediaPath(item.second, self.store->m_location.MediaDriveLetter);
            } else {
                self.path.assign(item.second);
            }
            if (self.group != Group::Web && !self.store->TargetExists(self.group, self.path)) return;
            self.target->AppendLoaded(item.first, self.path);
        },
        &loading);
    target.ShrinkToFit();
    record.present = read.present;
    record.partial = read.partial;
    record.readLast = readLast;
    record.parsedItems = read.parsed;
    record.tailOffset = read.tailOffset;
    record.stamp = read.stamp;
    record.wholeBytes = read.wholeBytes;
    if (record.partial) {
        for (int i = firstOfFile; i < target.Count(); ++i)
            record.kept.AppendLoaded(target.NameAt(i), target.PathAt(i));
    }
}

LaunchListStore::ReadItems LaunchListStore::ReadListFile(const std::string& path, int maxItems, ItemSink sink,
                                                         void* context) {
    ReadItems read;
    FileHead head;
    try {
        const EntryKind kind = m_fileSystem.Examine(path);
        if (kind == EntryKind::Missing) return read;
        read.present = true;
        // A link, a folder or a device at the name is not read: whatever it holds is not ours to
        // load, and the file stays as it is unless the group must be written (docs/SAVING.md).
        if (kind != EntryKind::File) {
            read.partial = true;
            return read;
        }
        head = m_fileSystem.ReadFileHead(path, m_headBytes);
    } catch (const std::exception&) {
        // A file that is there but cannot be read (no permission) must not be replaced by what
        // the session adds: all of it is the unread part.
        try {
            read.partial = m_fileSystem.Examine(path) != EntryKind::Missing;
        } catch (const std::exception&) {
            read.partial = true;
        }
        read.present = read.partial;
        return read;
    }

    PairLineReader reader(head.bytes, head.whole);
    TextPair item;
    while (read.parsed < maxItems && reader.NextInto(item)) {
        ++read.parsed;
        sink(context, item);
    }
    if (!reader.AtEnd()) {
        read.partial = true;
        read.tailOffset = reader.Offset();
        read.stamp = head.stamp;
    } else {
        read.stamp = head.stamp;
        read.wholeBytes = std::make_pair(head.bytes.size(), std::hash<std::string_view>{}(head.bytes));
    }
    return read;
}

bool LaunchListStore::TargetExists(Group group, const std::string& path) {
    try {
        return group == Group::Folder ? m_fileSystem.FolderExists(path) : m_fileSystem.FileExists(path);
    } catch (const std::exception&) {
        // Unknown is not missing: dropping the item would delete it from the file at exit.
        return true;
    }
}

bool LaunchListStore::HoldsAlready(const FileRecord& record, const std::string& path,
                                   const std::string& content) {
    if (!record.wholeBytes || !record.stamp) return false;
    if (record.wholeBytes->first != content.size()) return false;
    if (record.wholeBytes->second != std::hash<std::string_view>{}(content)) return false;
    try {
        // Another program may have written the file since; then ours goes over it, as before.
        return m_fileSystem.ReadFileHead(path, 0).stamp == *record.stamp;
    } catch (const std::exception&) {
        return false;
    }
}

void LaunchListStore::SaveCounts(int top, int left) {
    m_settingsFile.Top = top;
    m_settingsFile.Left = left;
    PlanSave();
}

std::vector<PlannedListFile> LaunchListStore::TakePlannedFiles() {
    if (!m_planned) PlanSave();
    m_planned = false;
    return std::move(m_plannedFiles);
}

void LaunchListStore::Committed() {
    for (PlannedSlot& planned : m_plannedSlots) {
        FileRecord& record = m_records[planned.slot];
        record.present = true;
        if (!record.partial) {
            record.wholeBytes = std::make_pair(planned.contentBytes, planned.contentHash);
            try {
                record.stamp = m_fileSystem.ReadFileHead(planned.path, 0).stamp;
            } catch (const std::exception&) {
                record.stamp.reset();
            }
            continue;
        }
        // The unread part now follows the items just written, in the file just put in place.
        record.kept = std::move(planned.items);
        record.parsedItems = record.kept.Count();
        record.readLast = record.kept.LastIndex();
        record.tailOffset = planned.contentBytes;
        try {
            record.stamp = m_fileSystem.ReadFileHead(planned.path, 0).stamp;
        } catch (const std::exception&) {
            record.stamp.reset();
        }
    }
    m_plannedFiles.clear();
    m_plannedSlots.clear();
    m_planned = false;
}

// Decides every count and every file's content at once, so the counts in the settings file
// always describe the list files committed with it.
void LaunchListStore::PlanSave() {
    m_plannedFiles.clear();
    m_plannedSlots.clear();
    m_planned = true;
    const LaunchList& list = m_launchList;
    const bool removable = m_location.RemovableMode;
    const std::string& mediaDriveLetter = m_location.MediaDriveLetter;

    Destine(Group::Web, false, list[Group::Web], false);
    for (const Group group : kDriveGroups) {
        const LaunchGroup& items = list[group];
        if (!removable) {
            Destine(group, false, items, false);
        } else if (!m_home.HomeMachine) {
            Destine(group, false, items, true);
            // The machine files belong to the home machine; their counts stay as read.
            if (!m_settingsFile.readWhole) {
                LastIndex(group, true) = m_countedMachineLast[static_cast<std::size_t>(group)];
            }
        } else {
            LaunchGroup onMedia;
            LaunchGroup onMachine;
            for (int i = 0; i < items.Count(); ++i) {
                LaunchGroup& part =
                    LiesOnMedia(std::string(items.PathAt(i)), mediaDriveLetter) ? onMedia : onMachine;
                part.AppendLoaded(items.NameAt(i), items.PathAt(i));
            }
            Destine(group, false, onMedia, true);
            Destine(group, true, onMachine, false);
        }
    }
}

void LaunchListStore::Destine(Group group, bool machine, const LaunchGroup& items, bool mediaForm) {
    int& last = LastIndex(group, machine);
    const FileRecord& record = m_records[SlotOf(group, machine)];
    if (record.partial && items == record.kept) {
        // Rewriting would change nothing that was loaded; the file and a count that reads at
        // least as far as before stay as they are.
        last = std::max(record.readLast, record.parsedItems - 1);
        return;
    }
    last = items.LastIndex();
    const std::string path = FilePath(group, machine);
    if (path.empty()) return;
    // No items and no file: nothing to write. An emptied group's file is written empty, so that
    // no item the user removed lingers in it unseen (behind a count of -1).
    if (items.Empty() && !record.present) return;

    const std::string& mediaDriveLetter = m_location.MediaDriveLetter;
    std::size_t size = 0;
    for (int i = 0; i < items.Count(); ++i) size += items.NameAt(i).size() + items.PathAt(i).size() + 7;
    std::string content;
    content.reserve(size);
    for (int i = 0; i < items.Count(); ++i) {
        const std::string_view itemPath = items.PathAt(i);
        if (mediaForm) {
            AppendListLine(content, items.NameAt(i),
                           StoredMediaPath(std::string(itemPath), mediaDriveLetter));
        } else {
            AppendListLine(content, items.NameAt(i), itemPath);
        }
    }
    // The same bytes over the same file: nothing to write, and the count describes it as it is.
    if (!record.partial && HoldsAlready(record, path, content)) return;
    m_plannedSlots.push_back({SlotOf(group, machine), path, content.size(),
                              std::hash<std::string_view>{}(content),
                              record.partial ? items : LaunchGroup()});
    PlannedListFile planned{path, std::move(content), std::nullopt};
    // What was never loaded goes on after the items, byte for byte, from the file as it was read.
    if (record.partial) planned.tail = FileTail{path, record.tailOffset, record.stamp};
    m_plannedFiles.push_back(std::move(planned));
}

}  // namespace orbilo
