#include "format/FileCommit.h"

#include <set>

#include "format/LineFormat.h"
#include "format/PairLines.h"
#include "services/ServiceError.h"

namespace orbilo {
namespace {

constexpr std::string_view kDataSuffix = ".Korrin";
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryDigits = 16;
constexpr const char* kJournalHead = "Orbilo journal";
constexpr const char* kJournalVersion = "1";
constexpr const char* kJournalEnd = "End";
// A journal names a handful of files; anything longer is no journal of ours.
constexpr std::size_t kMaxJournalBytes = 64u * 1024u;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsHexDigits(std::string_view text) {
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string NameOf(const std::string& path) {
    const auto cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The temporary file of exactly this target.
bool IsTemporaryOf(std::string_view temporary, std::string_view target) {
    return IsTemporaryName(temporary) &&
           temporary.size() == 1 + target.size() + kTemporaryInfix.size() + kTemporaryDigits &&
           temporary.substr(1, target.size()) == target;
}

std::string Reason(const ServiceError& error) {
    return error.what();
}

}  // namespace

bool IsDataFileName(std::string_view name) {
    return name.size() > kDataSuffix.size() && name.front() != '.' && EndsWith(name, kDataSuffix) &&
           name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool IsTemporaryName(std::string_view name) {
    const std::size_t fixed = 1 + kTemporaryInfix.size() + kTemporaryDigits;
    if (name.size() <= fixed + kDataSuffix.size() || name.front() != '.') return false;
    if (name.find('/') != std::string_view::npos) return false;
    const std::string_view digits = name.substr(name.size() - kTemporaryDigits);
    const std::string_view rest = name.substr(0, name.size() - kTemporaryDigits);
    if (!IsHexDigits(digits) || !EndsWith(rest, kTemporaryInfix)) return false;
    const std::string_view target = rest.substr(1, rest.size() - 1 - kTemporaryInfix.size());
    return EndsWith(target, kDataSuffix);
}

std::string FormatJournal(const std::vector<JournalEntry>& entries) {
    std::string bytes = FormatLine({std::string(kJournalHead), std::string(kJournalVersion)});
    for (const auto& [target, temporary] : entries) bytes += FormatLine({target, temporary});
    bytes += FormatLine({std::string(kJournalEnd), std::to_string(entries.size())});
    return bytes;
}

std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view bytes) {
    PairLineReader reader(bytes);
    const auto head = reader.Next();
    if (!head || head->first != kJournalHead || head->second != kJournalVersion) return std::nullopt;
    std::vector<JournalEntry> entries;
    std::set<std::string> targets;
    while (const auto line = reader.Next()) {
        if (line->first == kJournalEnd) {
            if (line->second != std::to_string(entries.size()) || !reader.AtEnd()) return std::nullopt;
            return entries;
        }
        if (!IsDataFileName(line->first) || !IsTemporaryOf(line->second, line->first)) return std::nullopt;
        if (!targets.insert(line->first).second) return std::nullopt;
        entries.emplace_back(line->first, line->second);
    }
    return std::nullopt;  // no end line: not a journal that was written whole
}

FolderHold::FolderHold(FileSystem& fileSystem, std::string folder, std::chrono::milliseconds wait)
    : m_fileSystem(fileSystem), m_folder(std::move(folder)) {
    try {
        m_held = m_fileSystem.LockFolder(m_folder, wait);
    } catch (const ServiceError&) {
        m_held = false;
    }
}

void FolderHold::Release() {
    if (!m_held) return;
    m_held = false;
    try {
        m_fileSystem.UnlockFolder(m_folder);
    } catch (const ServiceError&) {
        // The process's end lets go of it.
    }
}

FileCommit::FileCommit(FileSystem& fileSystem, std::string folder)
    : m_fileSystem(fileSystem), m_folder(std::move(folder)) {}

std::string FileCommit::PathOf(std::string_view name) const {
    std::string path = m_folder;
    path += m_fileSystem.Separator();
    path += name;
    return path;
}

void FileCommit::PutInPlace(const std::vector<JournalEntry>& entries, const std::string& journal,
                            bool recovering, std::string& step) {
    for (const auto& [target, temporary] : entries) {
        step = target;
        // In a recovery, a temporary file that is gone was renamed before the interruption.
        if (recovering && m_fileSystem.Examine(PathOf(temporary)) != EntryKind::File) continue;
        m_fileSystem.Rename(PathOf(temporary), PathOf(target));
    }
    step.clear();
    m_fileSystem.SyncFolder(m_folder);
    step = kCommitJournalName;
    m_fileSystem.Remove(journal);
    step.clear();
    m_fileSystem.SyncFolder(m_folder);
}

void FileCommit::RemoveQuietly(const std::string& path) {
    try {
        m_fileSystem.Remove(path);
    } catch (const ServiceError&) {
        // Left for the next start, which removes every temporary file it finds.
    }
}

std::optional<CommitFailure> FileCommit::FinishJournal(bool& rolledForward) {
    const std::string journal = PathOf(kCommitJournalName);
    std::string step = kCommitJournalName;
    EntryKind kind = EntryKind::Missing;
    try {
        kind = m_fileSystem.Examine(journal);
    } catch (const ServiceError&) {
        // A folder that cannot be examined cannot be read or written either: the reads and writes
        // that follow meet the same fault and say so.
        return std::nullopt;
    }
    try {
        if (kind == EntryKind::Missing || kind == EntryKind::Folder) return std::nullopt;
        if (kind != EntryKind::File) {
            // A link or a device under the journal's name was never written by a save.
            m_fileSystem.Remove(journal);
            return std::nullopt;
        }
        const FileHead head = m_fileSystem.ReadFileHead(journal, kMaxJournalBytes);
        const auto entries = head.whole ? ParseJournal(head.bytes) : std::nullopt;
        if (!entries) {
            // Journals are put in place whole; this one decided nothing, and its temporary files
            // go with the other leftovers.
            m_fileSystem.Remove(journal);
            return std::nullopt;
        }
        PutInPlace(*entries, journal, true, step);
    } catch (const ServiceError& error) {
        return CommitFailure{step, Reason(error)};
    }
    rolledForward = true;
    return std::nullopt;
}

RecoveryResult FileCommit::Recover() {
    RecoveryResult result;
    if (auto failure = FinishJournal(result.rolledForward)) {
        // The temporary files still hold new files the journal names: nothing is removed.
        result.failure = std::move(failure);
        return result;
    }
    std::vector<std::string> names;
    try {
        names = m_fileSystem.FolderNames(m_folder);
    } catch (const ServiceError&) {
        return result;  // a folder that cannot be listed cannot be read either
    }
    for (const std::string& name : names) {
        if (!IsTemporaryName(name)) continue;
        try {
            m_fileSystem.Remove(PathOf(name));
            result.removed.push_back(name);
        } catch (const ServiceError&) {
            // Harmless where it is; the next start tries again.
        }
    }
    return result;
}

CommitResult FileCommit::CommitOne(const CommitFile& file) {
    CommitResult result;
    std::string temporary;
    try {
        temporary =
            m_fileSystem.WriteTemporary(PathOf(file.name), file.content, file.tail ? &*file.tail : nullptr);
        if (!IsTemporaryOf(NameOf(temporary), file.name)) {
            throw ServiceError("unexpected temporary name " + temporary);
        }
        m_fileSystem.Rename(temporary, PathOf(file.name));
    } catch (const ServiceError& error) {
        if (!temporary.empty()) RemoveQuietly(temporary);
        result.failure = CommitFailure{file.name, Reason(error)};
        return result;
    }
    result.committed = true;
    try {
        m_fileSystem.SyncFolder(m_folder);
    } catch (const ServiceError& error) {
        // The new file is in place; only a power cut before the system writes the folder back
        // could still bring the old one back.
        result.failure = CommitFailure{"", Reason(error)};
        return result;
    }
    result.finished = true;
    return result;
}

CommitResult FileCommit::Commit(const std::vector<CommitFile>& files) {
    CommitResult result;
    bool rolledForward = false;
    if (auto failure = FinishJournal(rolledForward)) {
        result.failure = std::move(failure);
        return result;
    }
    if (files.empty()) {
        result.committed = true;
        result.finished = true;
        return result;
    }

    std::set<std::string> names;
    for (const CommitFile& file : files) {
        if (!IsDataFileName(file.name) || !names.insert(file.name).second) {
            result.failure = CommitFailure{file.name, "not the name of a data file"};
            return result;
        }
        EntryKind kind = EntryKind::Missing;
        try {
            kind = m_fileSystem.Examine(PathOf(file.name));
        } catch (const ServiceError& error) {
            result.failure = CommitFailure{file.name, Reason(error)};
            return result;
        }
        if (kind == EntryKind::Link) {
            result.failure = CommitFailure{
                file.name, "it is a symbolic link, and data files are replaced only as regular files"};
            return result;
        }
        if (kind != EntryKind::Missing && kind != EntryKind::File) {
            result.failure = CommitFailure{file.name, "it is not a regular file"};
            return result;
        }
    }

    // One file needs no journal: its rename alone decides, and one flush of the folder keeps it.
    if (files.size() == 1) return CommitOne(files.front());

    // 1 and 2: the temporary files, then the journal; nothing is decided before its rename.
    std::vector<JournalEntry> entries;
    std::vector<std::string> temporaries;
    const std::string journal = PathOf(kCommitJournalName);
    std::string step;
    try {
        for (const CommitFile& file : files) {
            step = file.name;
            const std::string temporary = m_fileSystem.WriteTemporary(PathOf(file.name), file.content,
                                                                      file.tail ? &*file.tail : nullptr);
            temporaries.push_back(temporary);
            entries.emplace_back(file.name, NameOf(temporary));
            if (!IsTemporaryOf(entries.back().second, file.name)) {
                throw ServiceError("unexpected temporary name " + temporary);
            }
        }
        step = kCommitJournalName;
        const std::string journalTemporary = m_fileSystem.WriteTemporary(journal, FormatJournal(entries));
        temporaries.push_back(journalTemporary);
        step.clear();
        m_fileSystem.SyncFolder(m_folder);
        step = kCommitJournalName;
        m_fileSystem.Rename(journalTemporary, journal);
    } catch (const ServiceError& error) {
        for (const std::string& temporary : temporaries) RemoveQuietly(temporary);
        result.failure = CommitFailure{step, Reason(error)};
        return result;
    }
    result.committed = true;

    // 3: the decided save put in place; whatever stops it here is finished by the next start.
    try {
        step.clear();
        m_fileSystem.SyncFolder(m_folder);
        PutInPlace(entries, journal, false, step);
    } catch (const ServiceError& error) {
        result.failure = CommitFailure{step, Reason(error)};
        return result;
    }
    result.finished = true;
    return result;
}

}  // namespace orbilo
