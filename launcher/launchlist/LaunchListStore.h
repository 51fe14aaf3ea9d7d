// Reads the Launch List from its list files once at start and plans their bytes once at exit,
// keeping on-media items apart from the home machine's items on removable media, and keeping
// whatever part of a file was not loaded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/HomeMachineState.h"
#include "core/LaunchList.h"
#include "core/Location.h"
#include "core/SettingsFileState.h"
#include "format/PairLines.h"
#include "services/FileSystem.h"

namespace orbilo {

// How much of a list file is read into memory at most: the 32767 items of a group at 2 KB a line.
// What lies beyond is not loaded and not lost: it stays in the file (see FileRecord).
inline constexpr std::size_t kListFileHeadBytes = 64u * 1024u * 1024u;

// One list file to write at exit: its new bytes, and the part of the old file that was never
// read, to be kept after them.
struct PlannedListFile {
    std::string path;
    std::string content;
    std::optional<FileTail> tail;
};

class LaunchListStore {
  public:
    LaunchListStore(const Location& location, const DataFiles& files, const HomeMachineState& home,
                    SettingsFileState& settingsFile, LaunchList& launchList, FileSystem& fileSystem,
                    std::size_t headBytes = kListFileHeadBytes);

    // Fills ctx.launchList from the list files: Web first (no existence test), then File,
    // Folder and Program, keeping only items whose file or folder exists. With a settings file
    // read whole, each file is read as far as its count says; without one the counts are
    // unknown and every file is read to its end, so a lost settings file does not lose the
    // list. Each line holds exactly two quoted values; a line that does not parse, the count,
    // the group's limit or the end of the first kListFileHeadBytes ends a file's items, and
    // everything from there on is kept for the save (docs/SAVING.md). A symbolic link at a
    // file's name is not read.
    void Load();

    // Exit, before the settings file is formatted: stores the window position and the counts
    // that go with the list files of TakePlannedFiles() in ctx.settingsFile.
    void SaveCounts(int top, int left);

    // The list files the exit save writes with the settings file, as one commit (handed over,
    // not copied: the largest list is megabytes). A file whose items the session left as they
    // were loaded, and that was not read whole, is not among them: it stays on disk as it is. An
    // emptied group's file is written empty (with its unread part, if any); a group without
    // items and without a file writes none.
    std::vector<PlannedListFile> TakePlannedFiles();
    // The planned files are on disk now: a later save in the same session (the session's end
    // after a failed close, say) starts from them.
    void Committed();

  private:
    // The seven list files: the main file of each group, and the machine files of Program, File
    // and Folder (removable media only).
    static constexpr std::size_t kSlotCount = kGroupCount + 3;
    static std::size_t SlotOf(Group group, bool machine);

    // What reading one file gave. A file not read whole (a line that does not parse, more lines
    // than its count or a group's limit, more bytes than the head, unreadable, a link) is partial:
    // its bytes from tailOffset on were never loaded and are kept after the items at the save.
    struct FileRecord {
        bool present = false;  // a file (or anything) was there at load
        bool partial = false;
        int readLast = -1;    // the count it was read with; -1 when read to its end
        int parsedItems = 0;  // items read, existing or not
        std::uint64_t tailOffset = 0;
        std::optional<FileStamp> stamp;  // the file as it was read (none when nothing was read)
        LaunchGroup kept;                // the items it gave, as they are in memory (partial files only)
        // A file read whole: its length and a hash of its bytes, so that a save that would write
        // the very same bytes over the very same file leaves it alone.
        std::optional<std::pair<std::size_t, std::size_t>> wholeBytes;
    };

    // What reading one file gave; each item went to the callback as it was read.
    struct ReadItems {
        int parsed = 0;
        bool present = false;
        bool partial = false;
        std::uint64_t tailOffset = 0;
        std::optional<FileStamp> stamp;
        std::optional<std::pair<std::size_t, std::size_t>> wholeBytes;
    };
    using ItemSink = void (*)(void* context, const TextPair& item);

    std::string FilePath(Group group, bool machine) const;
    int& LastIndex(Group group, bool machine);
    void LoadFile(Group group, bool machine, bool mediaForm);
    ReadItems ReadListFile(const std::string& path, int maxItems, ItemSink sink, void* context);
    bool TargetExists(Group group, const std::string& path);
    // Whether the file at path is still the one read at load, holding exactly content.
    bool HoldsAlready(const FileRecord& record, const std::string& path, const std::string& content);
    void PlanSave();
    void Destine(Group group, bool machine, const LaunchGroup& items, bool mediaForm);

    const Location& m_location;
    const DataFiles& m_files;
    const HomeMachineState& m_home;
    SettingsFileState& m_settingsFile;
    LaunchList& m_launchList;
    FileSystem& m_fileSystem;
    std::size_t m_headBytes;
    std::array<FileRecord, kSlotCount> m_records;
    // Machine counts to keep on a computer that is not the home machine when the settings file
    // could not tell them: counted from the machine files at load.
    std::array<int, kGroupCount> m_countedMachineLast{-1, -1, -1, -1};
    std::vector<PlannedListFile> m_plannedFiles;
    // For each planned file: its slot, path and length, and (partial files only) its items.
    struct PlannedSlot {
        std::size_t slot = 0;
        std::string path;
        std::size_t contentBytes = 0;
        std::size_t contentHash = 0;
        LaunchGroup items;
    };
    std::vector<PlannedSlot> m_plannedSlots;
    bool m_planned = false;
};

}  // namespace orbilo
