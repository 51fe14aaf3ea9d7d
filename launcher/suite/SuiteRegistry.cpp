// The suite registry: the launcher's records on removable media and in the per-user store.
#include "suite/SuiteRegistry.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "core/MessageId.h"
#include "core/MessageSink.h"
#include "format/AsciiCase.h"
#include "format/MakerInfo.h"
#include "format/SettingsKeys.h"
#include "format/SuiteRecords.h"
#include "messages/MessageCatalogue.h"
#include "services/Clock.h"
#include "services/FileSystem.h"
#include "services/SettingsStore.h"

namespace orbilo {

namespace {

// No bounds check: callers must pass a slot inside kSlotKeys.
const char* SlotKey(int slot) {
    return kSlotKeys[static_cast<std::size_t>(slot)];
}

}  // namespace

// Builds a line for each sibling whose version is above 0 and below kSiblingMinimumVersion; a
// version of 0 or less never counts as outdated. Returns an empty string when neither sibling is
// outdated, and RegisterOnMedia uses that as its test. Example: tazro 1.5 and pelwin 0 give one
// line and the kVersionNoticeOne heading.
std::string SiblingVersionNotice(const std::string& programName, float tazroVersion, float pelwinVersion) {
    const auto outdated = [](float version) { return version > 0.0f && version < kSiblingMinimumVersion; };
    const auto line = [](const char* sibling, const char* minimum) {
        std::string text = texts::kVersionNoticeLine;
        // 9 is the length of both "{sibling}" and "{minimum}", so each placeholder is replaced
        // exactly.
        text.replace(text.find("{sibling}"), 9, sibling);
        text.replace(text.find("{minimum}"), 9, minimum);
        return text;
    };
    // The minimums the lines name are the notice's long-standing text; the test is 2.0 for both.
    std::vector<std::string> lines;
    if (outdated(tazroVersion)) lines.push_back(line(kTazroName, "1.2"));
    if (outdated(pelwinVersion)) lines.push_back(line(kPelwinName, "1.3"));
    if (lines.empty()) return {};
    // A fresh AppIdentity carries only the program name into FillFields.
    AppIdentity app;
    app.programName = programName;
    std::string notice =
        FillFields(lines.size() == 2 ? texts::kVersionNoticeBoth : texts::kVersionNoticeOne, app);
    // One line break ends the heading, and another comes before each entry, so a blank line
    // separates the heading from the sibling lines.
    notice += texts::kLineBreak;
    for (const std::string& entry : lines) {
        notice += texts::kLineBreak;
        notice += entry;
    }
    return notice;
}

SuiteRegistry::SuiteRegistry(const AppIdentity& app, Location& location, SiblingState& siblings,
                             SuiteState& suite, FileSystem& fileSystem, SettingsStore& settings, Clock& clock,
                             MessageSink& messages)
    : m_app(app),
      m_location(location),
      m_siblings(siblings),
      m_suite(suite),
      m_fileSystem(fileSystem),
      m_settings(settings),
      m_clock(clock),
      m_messages(messages),
      m_progFiles(fileSystem, messages) {}

// The folder is used as given, so it must already end with a separator; the name and
// executableSuffix are appended directly.
std::string SuiteRegistry::ExecutableOf(const std::string& folder, const std::string& name) const {
    return folder + name + m_app.executableSuffix;
}

std::string SuiteRegistry::OwnExecutableIn(const std::string& folder) const {
    return ExecutableOf(folder, m_app.programName);
}

// Built from ProgramFolder, so it is meaningful only after SetProgramFolder.
std::string SuiteRegistry::HelpBesideProgram(const std::string& helpProgramName) const {
    return m_location.ProgramFolder + kHelpFolderName + m_fileSystem.Separator() + helpProgramName +
           m_app.executableSuffix;
}

std::string SuiteRegistry::MakerFile(const char* fileName) const {
    return m_location.MakerFolder + fileName;
}

// Clears every result so that each call starts from nothing. An m_helpLast of -1 means no help
// records are known.
void SuiteRegistry::ResetResults() {
    m_siblings = SiblingState{};
    m_suite = SuiteState{};
    m_location.ProgramFolder.clear();
    m_location.ProgramFolderUpper.clear();
    m_helpLast = -1;
}

void SuiteRegistry::SetProgramFolder(const std::string& folder) {
    m_location.ProgramFolder = folder;
    m_location.ProgramFolderUpper = AsciiUppered(folder);
}

void SuiteRegistry::AddSibling(const std::string& name, const std::string& executable) {
    m_siblings.SiblingNames.push_back(name);
    m_siblings.SiblingPaths.push_back(executable);
}

// The fallback after a failed registration: the start folder is taken only when the launcher's
// executable is there. Otherwise PathNotFound is set, and the caller turns that into the stop
// message.
void SuiteRegistry::TakeStartFolderOrFail() {
    const std::string& start = m_location.StartFolder;
    if (m_progFiles.ProgFileExistPub(OwnExecutableIn(start))) {
        SetProgramFolder(start);
    } else {
        m_suite.PathNotFound = true;
    }
}

// Always false, so callers can return its result directly.
bool SuiteRegistry::StopPathNotFound() {
    m_suite.PathNotFound = true;
    m_messages.Show(MessageId::MessageMyPathNotFound);
    return false;
}

// The index of the last help record, counting every record ReadSuiteRecords returns, damaged ones
// included. A missing file gives -1; three records give 2.
int SuiteRegistry::HelpRecordsLast() {
    const std::string path = MakerFile(kHelpRecordsFile);
    if (!m_fileSystem.FileExists(path)) return -1;
    return static_cast<int>(ReadSuiteRecords(m_fileSystem.ReadFile(path)).size()) - 1;
}

bool SuiteRegistry::OnMove() {
    ResetResults();
    Location& location = m_location;
    location.MakerFolder = location.DriveRoot + kMakerName + m_fileSystem.Separator();

    MediaOutcome outcome = MediaOutcome::Registered;
    try {
        outcome = RegisterOnMedia();
    } catch (const std::exception&) {
        m_messages.ReportBug("OnMove");
        m_suite.recordsUnreadable = true;
        // Whatever RegisterOnMedia set before it threw is kept; the start folder is tried only
        // when no program folder was set.
        if (location.ProgramFolder.empty()) TakeStartFolderOrFail();
        outcome = m_suite.PathNotFound ? MediaOutcome::PathNotFound : MediaOutcome::Registered;
    }
    // Computed after both the normal and the exception path; -1 when no sibling was found.
    m_siblings.SiblingLast = static_cast<int>(m_siblings.SiblingNames.size()) - 1;

    switch (outcome) {
        case MediaOutcome::PathNotFound:
            return StopPathNotFound();
        case MediaOutcome::VersionNotice:
            m_messages.ShowPlain(
                SiblingVersionNotice(m_app.programName, m_suite.tazroVersion, m_suite.pelwinVersion),
                PlainEnding::EndProgram);
            // The notice ends the program, so start-up stops here.
            return false;
        case MediaOutcome::FreshMedium:
            // The help program is looked for from the next start on.
            return true;
        case MediaOutcome::Registered:
            break;
    }
    // Only the Registered outcome reaches the help search.
    m_suite.HelpFound = OnMoveFindBachan(m_app.helpProgramName);
    return true;
}

// Every record file is read before anything is written, and a record of another program is
// never dropped: where the counter and the records disagree, the records decide.
SuiteRegistry::MediaOutcome SuiteRegistry::RegisterOnMedia() {
    const std::string& start = m_location.StartFolder;
    const std::string& programName = m_app.programName;
    const std::string countsPath = MakerFile(kSuiteCountsFile);
    const std::string programsPath = MakerFile(kProgramRecordsFile);

    // counts stays empty when the file is absent, and the help count is then recomputed from the
    // help records.
    const bool countsFileExists = m_fileSystem.FileExists(countsPath);
    std::optional<SuiteCounts> counts;
    if (countsFileExists) counts = ReadSuiteCounts(m_fileSystem.ReadFile(countsPath));
    std::vector<SuiteRecord> records;
    if (m_fileSystem.FileExists(programsPath))
        records = ReadSuiteRecords(m_fileSystem.ReadFile(programsPath));

    // A fresh medium needs both files to be missing. A counts file with no records goes on to the
    // normal path.
    if (!countsFileExists && records.empty()) {
        // No program of the suite has run from this medium yet.
        if (!m_fileSystem.FileExists(OwnExecutableIn(start))) return MediaOutcome::PathNotFound;
        SetProgramFolder(start);
        const std::string makerFolder = m_location.DriveRoot + kMakerName;
        if (!m_fileSystem.FolderExists(makerFolder)) m_fileSystem.CreateFolder(makerFolder);
        m_helpLast = HelpRecordsLast();
        // The records are written before the counts. The first record is the launcher in the start
        // folder, so the counts hold 0 as the last record index, together with m_helpLast.
        m_fileSystem.WriteFile(programsPath, FormatSuiteRecords({{programName, start, std::nullopt}}));
        m_fileSystem.WriteFile(countsPath, FormatSuiteCounts({0, m_helpLast}));
        return MediaOutcome::FreshMedium;
    }

    m_helpLast = counts ? counts->helpLast : HelpRecordsLast();

    SuiteState& suite = m_suite;
    std::vector<std::size_t> ownRecords;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const SuiteRecord& record = records[i];
        // Damaged lines stay in records and are written back unchanged. Records whose executable
        // is missing are also kept in the file, but they add no sibling.
        if (record.damagedLine) continue;
        if (record.name == programName) {
            ownRecords.push_back(i);
            continue;
        }
        const std::string executable = ExecutableOf(record.folder, record.name);
        if (!m_fileSystem.FileExists(executable)) continue;
        AddSibling(record.name, executable);
        // The two named siblings' versions feed the version check for a first start.
        if (record.name == kTazroName) suite.tazroVersion = m_progFiles.ProgFileVersionPub(executable);
        if (record.name == kPelwinName) suite.pelwinVersion = m_progFiles.ProgFileVersionPub(executable);
    }

    bool recordsChanged = false;
    if (!ownRecords.empty()) {
        // The first own record whose folder holds the executable wins; later own records are left
        // untouched.
        const auto confirmed = std::find_if(ownRecords.begin(), ownRecords.end(), [&](std::size_t i) {
            return m_fileSystem.FileExists(OwnExecutableIn(records[i].folder));
        });
        if (confirmed != ownRecords.end()) {
            SetProgramFolder(records[*confirmed].folder);
        } else {
            // The launcher's folder was moved on the medium: its record follows it.
            if (!m_fileSystem.FileExists(OwnExecutableIn(start))) return MediaOutcome::PathNotFound;
            // Only the first own record follows the launcher to the start folder; any others keep
            // their folders.
            records[ownRecords.front()].folder = start;
            SetProgramFolder(start);
            recordsChanged = true;
        }
    } else {
        // The launcher's first start on this medium. An outdated sibling would break once the
        // launcher is set up beside it, so nothing is registered until it is updated.
        if (!SiblingVersionNotice(programName, suite.tazroVersion, suite.pelwinVersion).empty()) {
            // Returned before anything is written, so the medium's records stay as they were.
            return MediaOutcome::VersionNotice;
        }
        if (!m_fileSystem.FileExists(OwnExecutableIn(start))) return MediaOutcome::PathNotFound;
        // Appended at the end. With two existing records, the next counts become {2, m_helpLast}.
        records.push_back({programName, start, std::nullopt});
        SetProgramFolder(start);
        recordsChanged = true;
    }

    const SuiteCounts next{static_cast<int>(records.size()) - 1, m_helpLast};
    if (recordsChanged) m_fileSystem.WriteFile(programsPath, FormatSuiteRecords(records));
    // The counts are rewritten when the records changed, when no counts were read, or when they
    // disagree with the records. Example: counts naming index 4 beside three records are replaced
    // by index 2.
    if (recordsChanged || !counts || *counts != next)
        m_fileSystem.WriteFile(countsPath, FormatSuiteCounts(next));
    return MediaOutcome::Registered;
}

bool SuiteRegistry::OnMoveFindBachan(const std::string& helpProgramName) {
    try {
        std::string found = HelpBesideProgram(helpProgramName);
        if (!m_fileSystem.FileExists(found)) {
            found.clear();
            const std::string helpsPath = MakerFile(kHelpRecordsFile);
            // The records are searched only when m_helpLast is 0 or more. A count of -1 skips the
            // file even when it exists.
            if (m_helpLast >= 0 && m_fileSystem.FileExists(helpsPath)) {
                for (const SuiteRecord& record : ReadSuiteRecords(m_fileSystem.ReadFile(helpsPath))) {
                    if (record.damagedLine || record.name != helpProgramName) continue;
                    const std::string executable = ExecutableOf(record.folder, record.name);
                    // Keeps overwriting, so the last matching record with an existing executable
                    // wins.
                    if (m_fileSystem.FileExists(executable)) found = executable;
                }
            }
        }
        if (found.empty()) return false;
        m_suite.HelpExePath = found;
        return true;
    } catch (const std::exception&) {
        m_messages.ReportBug("OnMoveFindBachan");
        return false;
    }
}

bool SuiteRegistry::OnRest() {
    ResetResults();
    try {
        RegisterForUser();
    } catch (const std::exception&) {
        m_messages.ReportBug("OnRest");
        m_suite.recordsUnreadable = true;
        if (m_location.ProgramFolder.empty()) TakeStartFolderOrFail();
    }
    m_siblings.SiblingLast = static_cast<int>(m_siblings.SiblingNames.size()) - 1;
    // A launcher not found stops start-up before the help search.
    if (m_suite.PathNotFound) return StopPathNotFound();
    m_suite.HelpFound = OnRestFindBachan(m_app.helpProgramName);
    return true;
}

void SuiteRegistry::RegisterForUser() {
    const auto get = [this](const char* section, const char* key) {
        return m_settings.GetSetting(kSettingsApplication, section, key);
    };
    SuiteState& suite = m_suite;
    const std::string& programName = m_app.programName;

    const std::string lastSlotCode = get(kSlotCountSection, kSlotCountKey);
    int lastSlot = -1;
    bool ownFound = false;
    bool ownConfirmed = false;
    if (!lastSlotCode.empty()) {
        // An empty value leaves lastSlot at -1, and no slot is read.
        lastSlot = DecodeAnekGuru(lastSlotCode);
        for (int slot = 0; slot <= lastSlot; ++slot) {
            const std::string name = get(kSlotNameSection, SlotKey(slot));
            const std::string folder = get(kSlotFolderSection, SlotKey(slot));
            // A slot missing its name or folder adds nothing, but it still counts toward the stale
            // check below.
            if (name.empty() || folder.empty()) continue;
            const std::string executable = ExecutableOf(folder, name);
            if (name == programName) {
                ownFound = true;
                // The first of the launcher's slots whose executable exists sets the program
                // folder. Any later own slot only marks ownFound.
                if (!ownConfirmed && m_fileSystem.FileExists(executable)) {
                    ownConfirmed = true;
                    SetProgramFolder(folder);
                }
            } else if (m_fileSystem.FileExists(executable)) {
                AddSibling(name, executable);
            }
        }
    }
    suite.lastSlot = lastSlot;

    // Without a confirmed slot, the start folder is used, and ownSlotMissing asks OnRestUpdate to
    // write a slot for it.
    if (!ownConfirmed) {
        if (m_fileSystem.FileExists(OwnExecutableIn(m_location.StartFolder))) {
            SetProgramFolder(m_location.StartFolder);
            suite.ownSlotMissing = true;
        } else {
            suite.PathNotFound = true;
        }
    }
    // Every slot that is neither the launcher's nor a sibling found on disk is stale; a second
    // slot of the launcher counts among them.
    const int otherSlots = lastSlot + 1 - (ownFound ? 1 : 0);
    // Example: lastSlot 3 with the launcher's slot confirmed and two siblings on disk gives
    // otherSlots 3, which is more than 2, so a rewrite is needed. A launcher slot that was found
    // but not confirmed always needs a rewrite.
    suite.slotsNeedRewrite =
        (ownFound && !ownConfirmed) || otherSlots > static_cast<int>(m_siblings.SiblingNames.size());
}

void SuiteRegistry::OnRestUpdate() {
    SuiteState& suite = m_suite;
    // Nothing is written when the launcher was not found or the slots could not be read.
    if (suite.PathNotFound || suite.recordsUnreadable) return;
    if (!suite.ownSlotMissing && !suite.slotsNeedRewrite) return;
    const SiblingState& siblings = m_siblings;
    // The siblings occupy slots 0 to SiblingLast after a rewrite, so the launcher's slot index is
    // the sibling count.
    const int own = siblings.SiblingLast + 1;
    // Ten siblings hold every slot: the launcher runs from its folder without a slot of its own.
    if (own >= kSlotCount) return;

    const auto save = [this](const char* section, int slot, const std::string& value) {
        m_settings.SaveSetting(kSettingsApplication, section, SlotKey(slot), value);
    };
    const auto clear = [this](const char* section, int slot) {
        // Deletes only settings that are present.
        if (!m_settings.GetSetting(kSettingsApplication, section, SlotKey(slot)).empty()) {
            m_settings.DeleteSetting(kSettingsApplication, section, SlotKey(slot));
        }
    };
    const std::string& programName = m_app.programName;
    const std::string& programFolder = m_location.ProgramFolder;
    try {
        // The count goes first, with own as the last slot index and the clock's day of the month.
        m_settings.SaveSetting(kSettingsApplication, kSlotCountSection, kSlotCountKey,
                               EncodeAnekGuru(own, m_clock.DayOfMonth()));
        // Without a rewrite, each slot up to lastSlot held a sibling found on disk, so own equals
        // lastSlot plus 1 and the launcher's slot is appended.
        if (!suite.slotsNeedRewrite) {
            save(kSlotNameSection, own, programName);
            save(kSlotFolderSection, own, programFolder);
        } else {
            // top reaches past own to cover older slots, so they are cleared. Example: lastSlot 5
            // and two siblings give own 2; slots 0 and 1 hold the siblings, slot 2 holds the
            // launcher, and slots 3 to 5 are cleared.
            const int top = std::max(suite.lastSlot, own);
            for (int slot = 0; slot <= top; ++slot) {
                if (slot < own) {
                    const std::string& path = siblings.SiblingPaths[static_cast<std::size_t>(slot)];
                    save(kSlotNameSection, slot, siblings.SiblingNames[static_cast<std::size_t>(slot)]);
                    // The sibling's folder is its path up to and including the last separator.
                    save(kSlotFolderSection, slot, path.substr(0, path.rfind(m_fileSystem.Separator()) + 1));
                } else if (slot == own) {
                    save(kSlotNameSection, slot, programName);
                    save(kSlotFolderSection, slot, programFolder);
                } else {
                    clear(kSlotNameSection, slot);
                    clear(kSlotFolderSection, slot);
                }
            }
        }
        // The flags are reset only after every write succeeded. On an exception they stay set, and
        // so does the old lastSlot.
        suite.ownSlotMissing = false;
        suite.slotsNeedRewrite = false;
        suite.lastSlot = own;
    } catch (const std::exception&) {
        m_messages.ReportBug("OnRestResetGhar");
    }
}

bool SuiteRegistry::OnRestFindBachan(const std::string& helpProgramName) {
    try {
        std::string found = HelpBesideProgram(helpProgramName);
        if (!m_fileSystem.FileExists(found)) {
            // The per-user store's help path, keyed by the help program's name, is used only when
            // that file exists.
            found = m_settings.GetSetting(kSettingsApplication, kHelpPathSection, helpProgramName);
            if (!found.empty() && !m_fileSystem.FileExists(found)) found.clear();
        }
        if (found.empty()) return false;
        m_suite.HelpExePath = found;
        return true;
    } catch (const std::exception&) {
        m_messages.ReportBug("OnRestFindBachan");
        return false;
    }
}

}  // namespace orbilo
