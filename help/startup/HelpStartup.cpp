// The help program's start-up steps in their order, and the launcher link.
#include "startup/HelpStartup.h"

#include <exception>

#include "core/HelpTexts.h"
#include "format/AsciiCase.h"
#include "format/DriveClassification.h"
#include "format/MakerInfo.h"
#include "format/ScreenSize.h"
#include "format/SettingsKeys.h"
#include "format/SuiteRecords.h"
#include "services/ServiceError.h"

namespace orbilo::help {

std::string HelpStartup::LauncherExeIn(const std::string& folder) const {
    return folder + m_ctx.start.launcherName + m_ctx.start.executableSuffix;
}

std::string HelpStartup::MakerFile(const char* name) const {
    return m_ctx.start.DriveRoot + kMakerName + m_services.fileSystem.Separator() + name;
}

bool HelpStartup::AnotherInstanceBroughtForward() {
    StartState& start = m_ctx.start;
    // While searching, this instance must not be findable under the running title.
    start.applicationTitle = texts::kBypassTitle;
    try {
        if (m_services.beacon.Claim(texts::kApplicationTitle)) {
            start.applicationTitle = texts::kApplicationTitle;
            return false;
        }
        if (m_services.beacon.Activate(texts::kApplicationTitle)) return true;
        // The holder ended meanwhile: this start takes its place. A holder that lives but does
        // not answer (its own start-up message waits) comes forward by itself.
        if (m_services.beacon.Claim(texts::kApplicationTitle)) {
            start.applicationTitle = texts::kApplicationTitle;
            return false;
        }
        return true;
    } catch (const ServiceError&) {
        // No instance lock at all: nothing can be found, so start normally.
    }
    start.applicationTitle = texts::kApplicationTitle;
    return false;
}

bool HelpStartup::ScreenTooSmall() {
    return ScreenSmallerThan(m_services.system, kMinScreenWidthTwips, kMinScreenHeightTwips);
}

void HelpStartup::FindOwnFolder() {
    StartState& start = m_ctx.start;
    std::string folder;
    try {
        folder = m_services.system.CurrentDirectory();
    } catch (const ServiceError&) {
        folder.clear();
    }
    const char separator = m_services.fileSystem.Separator();
    if (!folder.empty() && folder.back() != separator) folder += separator;
    start.OwnFolder = folder;
    start.OwnFolderUpper = AsciiUppered(folder);
    try {
        start.DriveRoot = folder.empty() ? std::string() : DriveRootOf(m_services.fileSystem, folder);
    } catch (const std::exception&) {
        start.DriveRoot.clear();
    }
}

void HelpStartup::FindWindowsFolder() {
    std::string folder;
    try {
        folder = m_services.system.WindowsFolder();
    } catch (const ServiceError&) {
        folder.clear();
    }
    if (folder.empty() || folder.size() >= kWindowsFolderBuffer) {
        m_ctx.start.WindowsFolder.clear();
        return;
    }
    if (folder.back() != m_services.fileSystem.Separator()) folder += m_services.fileSystem.Separator();
    m_ctx.start.WindowsFolder = AsciiUppered(folder);
}

bool HelpStartup::InsideSystemFolder() const {
    const std::string& system = m_ctx.start.WindowsFolder;
    // Without an answer every folder would match and nothing could start.
    if (system.empty()) return false;
    const std::string& own = m_ctx.start.OwnFolderUpper;
    return own.size() >= system.size() && own.compare(0, system.size(), system) == 0;
}

bool HelpStartup::ClassifyDrive() {
    StartState& start = m_ctx.start;
    std::optional<int> code;
    if (!start.OwnFolder.empty()) code = ExamineDriveType(m_services.fileSystem, start.OwnFolder);
    if (!code) {
        m_messages.Show(HelpMessageId::MessageNeedSriptRuntime);
        return false;
    }
    start.DriveTypeName = DriveTypeNameOf(*code);
    if (*code == static_cast<int>(DriveType::Fixed)) return true;
    start.RemovableMode = true;
    if (*code == static_cast<int>(DriveType::CDRom)) {
        m_messages.Show(HelpMessageId::MessageMediaCDRom);
        return false;
    }
    if (*code == static_cast<int>(DriveType::Remote) || *code == static_cast<int>(DriveType::Unknown)) {
        m_messages.Show(HelpMessageId::MessageWrongMedia);
        return false;
    }
    return true;
}

HelpStartOutcome HelpStartup::Main() {
    StartState& start = m_ctx.start;
    // The names are in the very first message a start can show.
    start.programName = texts::kProgramName;
    start.launcherName = texts::kLauncherName;
    start.executableSuffix = m_services.system.ExecutableSuffix();
    start.applicationTitle = texts::kApplicationTitle;

    if (AnotherInstanceBroughtForward()) return HelpStartOutcome::EndProgram;
    if (ScreenTooSmall()) {
        m_messages.Show(HelpMessageId::MessageSmallScreen);
        return HelpStartOutcome::EndProgram;
    }
    start.StartingUp = true;
    FindOwnFolder();
    FindWindowsFolder();
    if (InsideSystemFolder()) {
        m_messages.Show(HelpMessageId::MessageProgInSystem);
        return HelpStartOutcome::EndProgram;
    }
    if (!ClassifyDrive()) return HelpStartOutcome::EndProgram;

    start.versionText = texts::kVersionText;
    start.OwnExePath = start.OwnFolder + start.programName + start.executableSuffix;

    if (start.RemovableMode) {
        if (!MediaRegistry()) return HelpStartOutcome::EndProgram;
        start.LauncherPresent = !start.LauncherExePath.empty();
    } else {
        LookUpLauncherForUser();
        if (start.LauncherNotRecorded) {
            m_messages.Show(HelpMessageId::MessageParentNotPresent);
        } else if (start.LauncherExeMissing) {
            m_messages.Show(HelpMessageId::MessageParentNotFound);
        } else if (m_launcherFound) {
            start.LauncherPresent = true;
            if (!RecordOwnPath()) return HelpStartOutcome::EndProgram;
        }
    }

    DemoState& demo = m_ctx.demo;
    demo.OpenMenuIndex = -1;
    demo.AddToListFirstShow = true;
    demo.OpenFromListFirstShow = true;
    return HelpStartOutcome::ShowWindow;
}

// Orbilo's slot in the per-user store. An error ends the lookup with the flags as they stand;
// Orbilo then counts as not found, so no Activate button leads nowhere.
void HelpStartup::LookUpLauncherForUser() {
    StartState& start = m_ctx.start;
    const auto get = [this](const char* section, const char* key) {
        return m_services.settings.GetSetting(kSettingsApplication, section, key);
    };
    try {
        const std::string lastSlotCode = get(kSlotCountSection, kSlotCountKey);
        if (lastSlotCode.empty()) {
            start.LauncherNotRecorded = true;
            return;
        }
        const int last = DecodeAnekGuru(lastSlotCode);
        int found = -1;
        for (int slot = 0; slot <= last && slot < kSlotCount; ++slot) {
            if (get(kSlotNameSection, kSlotKeys[static_cast<std::size_t>(slot)]) == start.launcherName) {
                found = slot;
                break;
            }
        }
        if (found < 0) {
            start.LauncherNotRecorded = true;
            return;
        }
        const std::string folder = get(kSlotFolderSection, kSlotKeys[static_cast<std::size_t>(found)]);
        if (!folder.empty() && !m_services.fileSystem.FileExists(LauncherExeIn(folder))) {
            start.LauncherExeMissing = true;
            return;
        }
        // A slot without a folder counts as found; starting it fails and says so.
        start.LauncherExePath = folder.empty() ? std::string() : LauncherExeIn(folder);
        start.LauncherFolder = folder;
        m_launcherFound = true;
        start.NickName = get(kUserSection, kNickNameKey);
        start.UserPic = get(kUserSection, kUserPicKey);
        start.PicCaption = get(kUserSection, kPicCaptionKey);
    } catch (const std::exception&) {
        // Silently: the help runs on without the launcher.
    }
}

bool HelpStartup::RecordOwnPath() {
    StartState& start = m_ctx.start;
    FileSystem& files = m_services.fileSystem;
    try {
        // Orbilo looks beside itself first: nothing to record for a copy there.
        if (!start.LauncherFolder.empty() &&
            files.FileExists(start.LauncherFolder + kHelpFolderName + files.Separator() + start.programName +
                             start.executableSuffix)) {
            return true;
        }
        const std::string recorded =
            m_services.settings.GetSetting(kSettingsApplication, kHelpPathSection, start.programName);
        if (!recorded.empty() && files.FileExists(recorded)) return true;
        if (files.FileExists(start.OwnExePath)) {
            m_services.settings.SaveSetting(kSettingsApplication, kHelpPathSection, start.programName,
                                            start.OwnExePath);
            return true;
        }
    } catch (const std::exception&) {
        // As when the own path is lost: Orbilo could not find this program.
    }
    m_messages.Show(HelpMessageId::MessageMyPathLost);
    return false;
}

// The record files of the maker's folder on the medium. Records written by other programs are
// kept whatever the counter says; every file is replaced whole and atomically, the records
// before the counter, so that an interruption leaves a counter the readers can trust.
bool HelpStartup::MediaRegistry() {
    StartState& start = m_ctx.start;
    FileSystem& files = m_services.fileSystem;
    const std::string makerFolder = start.DriveRoot + kMakerName;
    const std::string countsPath = MakerFile(kSuiteCountsFile);
    const std::string programsPath = MakerFile(kProgramRecordsFile);
    const std::string helpsPath = MakerFile(kHelpRecordsFile);

    bool folderMissing = false;
    bool countsMissing = false;
    try {
        if (start.DriveRoot.empty()) throw ServiceError("the medium's root is unknown");
        if (!files.FolderExists(makerFolder)) {
            folderMissing = true;
            countsMissing = true;
        } else if (!files.FileExists(countsPath)) {
            countsMissing = true;
        }
    } catch (const std::exception&) {
        m_messages.ReportBug(texts::kTagCheckFamily);
        return true;
    }

    if (countsMissing) {
        start.LauncherNotRecorded = true;
        try {
            if (folderMissing) files.CreateFolder(makerFolder);
            // Also when the folder was there: a start ended between making and hiding it.
            files.SetFolderHidden(makerFolder);
            int programLast = -1;
            if (files.FileExists(programsPath))
                programLast = static_cast<int>(ReadSuiteRecords(files.ReadFile(programsPath)).size()) - 1;
            std::vector<SuiteRecord> helps;
            if (files.FileExists(helpsPath)) helps = ReadSuiteRecords(files.ReadFile(helpsPath));
            bool own = false;
            for (SuiteRecord& record : helps) {
                if (record.damagedLine || record.name != start.programName) continue;
                record.folder = start.OwnFolder;
                own = true;
                break;
            }
            if (!own) helps.push_back({start.programName, start.OwnFolder, std::nullopt});
            files.WriteFile(helpsPath, FormatSuiteRecords(helps));
            files.WriteFile(countsPath, FormatSuiteCounts({programLast, static_cast<int>(helps.size()) - 1}));
        } catch (const std::exception&) {
            m_messages.ReportBug(texts::kTagCreateFamily);
        }
        return true;
    }

    int programLast = -1;
    std::optional<SuiteCounts> counts;
    try {
        counts = ReadSuiteCounts(files.ReadFile(countsPath));
        std::vector<SuiteRecord> programs;
        if (files.FileExists(programsPath)) programs = ReadSuiteRecords(files.ReadFile(programsPath));
        // A damaged counter is no reason to overlook the records that are there.
        programLast = counts ? counts->programLast : static_cast<int>(programs.size()) - 1;
        bool named = false;
        if (programLast >= 0) {
            for (const SuiteRecord& record : programs) {
                if (record.damagedLine || record.name != start.launcherName) continue;
                named = true;
                const std::string executable = LauncherExeIn(record.folder);
                if (files.FileExists(executable)) {
                    start.LauncherExePath = executable;
                    start.LauncherFolder = record.folder;
                } else {
                    start.LauncherExeMissing = true;
                }
            }
        }
        if (!named) start.LauncherNotRecorded = true;
    } catch (const std::exception&) {
        m_messages.ReportBug(texts::kTagGetFamily);
        return true;
    }
    return RegisterOwnRecordOnMedia(programLast, counts ? counts->helpLast : -1);
}

// The counter follows the records whenever they disagree: a start interrupted between writing
// the records and the counter is finished by the next one.
bool HelpStartup::RegisterOwnRecordOnMedia(int programLast, int helpLast) {
    StartState& start = m_ctx.start;
    FileSystem& files = m_services.fileSystem;
    const std::string countsPath = MakerFile(kSuiteCountsFile);
    const std::string helpsPath = MakerFile(kHelpRecordsFile);
    const std::string ownRecordExe = start.programName + start.executableSuffix;
    try {
        std::vector<SuiteRecord> helps;
        if (files.FileExists(helpsPath)) helps = ReadSuiteRecords(files.ReadFile(helpsPath));
        const bool ownExeExists = files.FileExists(start.OwnExePath);
        bool recordsChanged = false;
        if (helps.empty()) {
            if (!ownExeExists) return true;
            helps.push_back({start.programName, start.OwnFolder, std::nullopt});
            recordsChanged = true;
        } else {
            SuiteRecord* ownRecord = nullptr;
            bool confirmed = false;
            for (SuiteRecord& record : helps) {
                if (record.damagedLine || record.name != start.programName) continue;
                if (files.FileExists(record.folder + ownRecordExe)) {
                    confirmed = true;
                    break;
                }
                if (ownRecord == nullptr) ownRecord = &record;
            }
            if (!confirmed) {
                if (!ownExeExists) {
                    m_messages.Show(HelpMessageId::MessageMyPathLost);
                    return false;
                }
                if (ownRecord != nullptr) {
                    // Moved on the medium: the record follows, the count stays.
                    ownRecord->folder = start.OwnFolder;
                } else {
                    helps.push_back({start.programName, start.OwnFolder, std::nullopt});
                }
                recordsChanged = true;
            }
        }
        const int last = static_cast<int>(helps.size()) - 1;
        if (recordsChanged) files.WriteFile(helpsPath, FormatSuiteRecords(helps));
        if (last != helpLast) files.WriteFile(countsPath, FormatSuiteCounts({programLast, last}));
    } catch (const std::exception&) {
        m_messages.ReportBug(texts::kTagGetFamily);
    }
    return true;
}

void HelpStartup::ActivateLauncher() {
    try {
        if (m_services.beacon.Activate(texts::kLauncherApplicationTitle)) return;
    } catch (const std::exception&) {
        // Nothing running can be reached: start it.
    }
    const std::string& path = m_ctx.start.LauncherExePath;
    try {
        if (path.empty()) throw ServiceError("no executable recorded for the launcher");
        // The shell takes a whole line that names a program file as that program, spaces and all.
        m_services.shell.StartCommandLine(path);
    } catch (const std::exception&) {
        m_messages.Show(HelpMessageId::MessageRunParentError);
    }
}

}  // namespace orbilo::help
