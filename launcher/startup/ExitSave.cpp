#include "startup/ExitSave.h"

#include <string_view>
#include <utility>

#include "core/Texts.h"
#include "format/FileCommit.h"
#include "format/LineFormat.h"
#include "format/PairLines.h"
#include "services/FileSystem.h"
#include "services/ServiceError.h"

namespace orbilo {
namespace {

// The note's lines: which file failed and why, then each file of the save.
constexpr const char* kNoteFailed = "Failed";
constexpr const char* kNoteReason = "Reason";
constexpr const char* kNoteFile = "File";
constexpr std::size_t kMaxNoteBytes = 64u * 1024u;
constexpr std::size_t kMaxReasonBytes = 200;

// Fills the fields in one pass, so that a value holding a field's name (a folder "{name}") stays
// as it is.
std::string Filled(std::string_view text, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        bool matched = false;
        if (text[pos] == '{') {
            for (const auto& [field, value] : fields) {
                if (text.compare(pos, field.size(), field) == 0) {
                    out += value;
                    pos += field.size();
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) out += text[pos++];
    }
    return out;
}

// The system's own words at the end of a service error ("cannot write …: No space left on
// device"), which is what a user can act on.
std::string ReasonWords(const std::string& what) {
    const auto cut = what.rfind(": ");
    return cut == std::string::npos ? what : what.substr(cut + 2);
}

// At most kMaxReasonBytes, without control characters.
std::string PlainReason(const std::string& text) {
    std::string plain;
    for (const char c : text) {
        if (plain.size() >= kMaxReasonBytes) break;
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) plain += c;
    }
    return plain;
}

}  // namespace

std::string ExitSave::NotePath() const {
    return m_location.DataFolder + m_fileSystem.Separator() + kSaveFailedNoteName;
}

bool ExitSave::RecoverAtStart() {
    if (m_location.DataFolder.empty()) return true;
    const RecoveryResult recovery = FileCommit(m_fileSystem, m_location.DataFolder).Recover();
    if (!recovery.failure) return true;
    SaveOutcome outcome;
    if (recovery.failure->name != kCommitJournalName) outcome.failedFile = recovery.failure->name;
    outcome.reason = ReasonWords(recovery.failure->reason);
    const std::string text =
        Filled(texts::kSaveUnfinished,
               {{"{file}", outcome.failedFile.empty() ? texts::kSaveFolderStep : outcome.failedFile},
                {"{reason}", outcome.reason},
                {"{folder}", m_location.DataFolder},
                {"{name}", m_app.programName}});
    m_messages.ShowPlain(text, PlainEnding::EndProgram);
    return false;
}

void ExitSave::TellFolderBusy() {
    m_messages.ShowPlain(
        Filled(texts::kDataFolderBusy, {{"{folder}", m_location.DataFolder}, {"{name}", m_app.programName}}),
        PlainEnding::EndProgram);
}

void ExitSave::TellRememberedFailure() {
    if (m_location.DataFolder.empty()) return;
    const std::string note = NotePath();
    SaveOutcome outcome;
    try {
        if (m_fileSystem.Examine(note) != EntryKind::File) return;
        const FileHead head = m_fileSystem.ReadFileHead(note, kMaxNoteBytes);
        // The note may come from anyone's medium: only data file names and a short reason of
        // plain characters reach the message.
        PairLineReader reader(head.bytes, head.whole);
        while (const auto line = reader.Next()) {
            if (line->first == kNoteFailed && IsDataFileName(line->second)) outcome.failedFile = line->second;
            if (line->first == kNoteReason) outcome.reason = PlainReason(line->second);
            if (line->first == kNoteFile && IsDataFileName(line->second))
                outcome.files.push_back(line->second);
        }
    } catch (const ServiceError&) {
        return;  // a note that cannot be read is told by a later start
    }
    m_messages.ShowPlain(FailureText(outcome, true));
    try {
        m_fileSystem.Remove(note);
    } catch (const ServiceError&) {
        // Told once more at the next start.
    }
}

SaveOutcome ExitSave::Save(int topTwips, int leftTwips) {
    SaveOutcome outcome;
    m_store.SaveCounts(topTwips, leftTwips);
    std::vector<CommitFile> files;
    // Only what changes is written: a session that moved nothing and changed no list leaves
    // every file as it was, and one that only moved the strip writes the settings file alone.
    std::string settings = m_settingsFile.Format();
    if (!OnDiskAlready(m_files.settings, settings)) {
        files.push_back({m_fileSystem.GetFileName(m_files.settings), std::move(settings), std::nullopt});
    }
    for (PlannedListFile& planned : m_store.TakePlannedFiles()) {
        files.push_back(
            {m_fileSystem.GetFileName(planned.path), std::move(planned.content), std::move(planned.tail)});
    }
    for (const CommitFile& file : files) outcome.files.push_back(file.name);

    // Another Orbilo's start does not read the folder halfway through this save.
    FolderHold hold(m_fileSystem, m_location.DataFolder);
    if (!hold.Held()) {
        outcome.reason = texts::kDataFolderBusyReason;
        RememberFailure(outcome);
        return outcome;
    }
    const CommitResult result = FileCommit(m_fileSystem, m_location.DataFolder).Commit(files);
    hold.Release();
    if (result.committed) {
        outcome.saved = true;
        m_store.Committed();
        ForgetEarlierFailure();
        return outcome;
    }
    if (result.failure) {
        // The journal is the folder's own step, no file the user knows.
        if (result.failure->name != kCommitJournalName) outcome.failedFile = result.failure->name;
        outcome.reason = ReasonWords(result.failure->reason);
    }
    RememberFailure(outcome);
    return outcome;
}

bool ExitSave::OnDiskAlready(const std::string& path, const std::string& content) {
    try {
        if (m_fileSystem.Examine(path) != EntryKind::File) return false;
        const FileHead head = m_fileSystem.ReadFileHead(path, content.size() + 1);
        return head.whole && head.bytes == content;
    } catch (const ServiceError&) {
        return false;
    }
}

void ExitSave::ForgetEarlierFailure() {
    // A save that failed earlier in this run (the session manager's, say) is mended by this one:
    // the next start must not report a loss that did not happen.
    try {
        if (m_fileSystem.Examine(NotePath()) == EntryKind::File) m_fileSystem.Remove(NotePath());
    } catch (const ServiceError&) {
        // At worst the next start tells of a failure this save has since made good.
    }
}

void ExitSave::RememberFailure(SaveOutcome& outcome) {
    std::string note = FormatLine({std::string(kNoteFailed), outcome.failedFile}) +
                       FormatLine({std::string(kNoteReason), outcome.reason});
    for (const std::string& file : outcome.files) note += FormatLine({std::string(kNoteFile), file});
    try {
        m_fileSystem.WriteFile(NotePath(), note);
        outcome.remembered = true;
    } catch (const ServiceError&) {
        // A disk too full for even this: the message at exit is all there is.
        outcome.remembered = false;
    }
}

void ExitSave::TellFailure(const SaveOutcome& outcome) {
    if (outcome.saved) return;
    m_messages.ShowPlain(FailureText(outcome, false));
    if (!outcome.remembered) return;
    try {
        m_fileSystem.Remove(NotePath());
    } catch (const ServiceError&) {
        // Told once more at the next start.
    }
}

std::string ExitSave::FailureText(const SaveOutcome& outcome, bool lastTime) const {
    std::string files;
    for (const std::string& file : outcome.files) {
        if (!files.empty()) files += ", ";
        files += file;
    }
    const std::string text =
        Filled(lastTime ? texts::kSaveFailedLastTime : texts::kSaveFailed,
               {{"{file}", outcome.failedFile.empty() ? texts::kSaveFolderStep : outcome.failedFile},
                {"{reason}", outcome.reason},
                {"{files}", files},
                {"{folder}", m_location.DataFolder},
                {"{name}", m_app.programName}});
    return text;
}

}  // namespace orbilo
