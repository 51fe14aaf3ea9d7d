#include "startup/Startup.h"

#include "format/AsciiCase.h"
#include "format/DriveClassification.h"
#include "format/FileCommit.h"
#include "format/ScreenSize.h"
#include "services/ServiceError.h"

namespace orbilo {

Startup::Startup(Context& ctx, const Services& services, MessageSink& messages)
    : m_ctx(ctx),
      m_services(services),
      m_messages(messages),
      m_location(ctx.app, ctx.location, ctx.files, services.fileSystem, messages),
      m_registration(ctx.app, ctx.location, ctx.options, services.autostart, messages),
      m_settingsFile(ctx.location, ctx.files, ctx.options, ctx.settingsFile, services.fileSystem,
                     m_registration),
      m_startupSettings(ctx.app, ctx.location, ctx.files, ctx.user, services.fileSystem, services.settings,
                        messages),
      m_homeMachine(ctx.location, ctx.files, ctx.home, services.fileSystem, services.management, messages),
      m_store(ctx.location, ctx.files, ctx.home, ctx.settingsFile, ctx.launchList, services.fileSystem),
      m_exitSave(ctx.app, ctx.location, ctx.files, m_settingsFile, m_store, services.fileSystem, messages),
      m_suite(ctx.app, ctx.location, ctx.siblings, ctx.suite, services.fileSystem, services.settings,
              services.clock, messages) {}

bool Startup::Stop(MessageId id) {
    m_messages.Show(id);
    return m_messages.EndRequested();
}

bool Startup::ScreenTooSmall() {
    return ScreenSmallerThan(m_services.system, kMinScreenWidthTwips, kMinScreenHeightTwips);
}

bool Startup::AnotherInstanceBroughtForward() {
    // While searching, this instance must not be findable under the running title.
    m_ctx.app.applicationTitle = kBypassTitle;
    try {
        if (m_services.beacon.Claim(kApplicationTitle)) {
            m_ctx.app.applicationTitle = kApplicationTitle;
            return false;
        }
        if (m_services.beacon.Activate(kApplicationTitle)) return true;
        // Unanswered: the holder ended meanwhile, and this start takes its place; or it lives
        // but is not ready (its own start-up message waits for the user) and comes forward by
        // itself. A second strip beside it would overwrite one Launch List with the other at exit.
        if (m_services.beacon.Claim(kApplicationTitle)) {
            m_ctx.app.applicationTitle = kApplicationTitle;
            return false;
        }
        return true;
    } catch (const ServiceError&) {
        // The instance lock cannot be used at all: nothing can be found, so start normally.
    }
    m_ctx.app.applicationTitle = kApplicationTitle;
    return false;
}

void Startup::FindWindowsFolder() {
    std::string folder;
    try {
        folder = m_services.system.WindowsFolder();
    } catch (const ServiceError&) {
        folder.clear();
    }
    if (folder.empty() || folder.size() >= kWindowsFolderBuffer) {
        m_ctx.location.WindowsFolder.clear();
        return;
    }
    if (folder.back() != m_services.fileSystem.Separator()) folder += m_services.fileSystem.Separator();
    m_ctx.location.WindowsFolder = folder;
}

bool Startup::InsideSystemFolder() const {
    const std::string& windows = m_ctx.location.WindowsFolder;
    // Without an answer from the system every folder would match and nothing could start.
    if (windows.empty()) return false;
    const std::string start = AsciiUppered(m_ctx.location.StartFolder);
    const std::string system = AsciiUppered(windows);
    return start.size() >= system.size() && start.compare(0, system.size(), system) == 0;
}

bool Startup::ClassifyDrive() {
    const auto type = m_location.StartDriveType(m_ctx.location.DriveRoot);
    // A drive that cannot be examined has been reported, and the report ends the program.
    if (!type) return false;
    switch (*type) {
        case DriveType::Unknown:
        case DriveType::Remote:
            return !Stop(MessageId::MessageMediaUnknown);
        case DriveType::CDRom:
            return !Stop(MessageId::MessageMediaCDRom);
        case DriveType::Removable:
        case DriveType::Fixed:
        case DriveType::RAMDisk:
            break;
    }
    m_ctx.location.RemovableMode = *type != DriveType::Fixed;
    return true;
}

StartupOutcome Startup::MainUntilList() {
    // The program's name is in the very first message a start can show.
    m_ctx.app.programName = kProgramName;
    m_ctx.app.executableSuffix = m_services.system.ExecutableSuffix();

    if (ScreenTooSmall() && Stop(MessageId::MessageSmallScreen)) return StartupOutcome::EndProgram;

    m_ctx.app.applicationTitle = kApplicationTitle;
    if (AnotherInstanceBroughtForward()) return StartupOutcome::EndProgram;

    std::string currentDirectory;
    try {
        currentDirectory = m_services.system.CurrentDirectory();
    } catch (const ServiceError&) {
        currentDirectory.clear();
    }
    m_location.FixStartLocation(currentDirectory);

    m_ctx.app.versionText = kVersionText;
    m_ctx.app.helpProgramName = kHelpProgramName;

    FindWindowsFolder();
    if (InsideSystemFolder() && Stop(MessageId::MessageProgInSystem)) return StartupOutcome::EndProgram;

    if (!ClassifyDrive()) return StartupOutcome::EndProgram;

    // The suite registry confirms the program's own folder, lists the siblings and finds the
    // help program: from the medium's records, or from the per-user store.
    const bool registered = m_ctx.location.RemovableMode ? m_suite.OnMove() : m_suite.OnRest();
    if (!registered) return StartupOutcome::EndProgram;
    m_location.SetDataPaths();
    if (m_ctx.location.RemovableMode) {
        if (!OnMoveSettings()) return StartupOutcome::EndProgram;
    } else {
        OnRestSettings();
    }

    m_ctx.app.IdleText = m_ctx.app.programName;
    // The files of the exit save are read as one: the folder is held until the Launch List is
    // read, so that another Orbilo's exit save cannot change them halfway (an earlier instance
    // still saving is waited for), and an interrupted save is finished or undone first, so that
    // what is read is the whole old list or the whole new one (docs/SAVING.md).
    m_dataFolderHold.emplace(m_services.fileSystem, m_ctx.location.DataFolder);
    if (!m_dataFolderHold->Held()) {
        m_dataFolderHold.reset();
        m_exitSave.TellFolderBusy();
        return StartupOutcome::EndProgram;
    }
    if (!m_exitSave.RecoverAtStart()) {
        m_dataFolderHold.reset();
        return StartupOutcome::EndProgram;
    }
    // A missing or damaged settings file gives the defaults (and, in fixed mode, registers the
    // start with the desktop session).
    m_settingsFile.Read();
    m_ctx.window.OpenMenuIndex = Box::None;
    SplitOptions(m_ctx.options);
    return StartupOutcome::ShowWindows;
}

StartupOutcome Startup::Main() {
    const StartupOutcome outcome = MainUntilList();
    if (outcome != StartupOutcome::ShowWindows) return outcome;
    LoadList();
    ListLoaded();
    return outcome;
}

void Startup::LoadList() {
    m_store.Load();
}

void Startup::ListLoaded() {
    m_dataFolderHold.reset();
    m_exitSave.TellRememberedFailure();
}

bool Startup::OnMoveSettings() {
    if (m_startupSettings.OnMoveSettingsRead() && Stop(MessageId::MessageMediaCreateError)) return false;
    m_homeMachine.ReadAtStart();
    return true;
}

void Startup::OnRestSettings() {
    m_startupSettings.OnRestSettingsRead();
    m_suite.OnRestUpdate();
    if (!m_ctx.user.NickName.empty()) return;
    // The prompt stores the typed name on OK and "myFriend" on Cancel; start-up goes on either way.
    m_messages.Show(MessageId::MessageGetUserName);
}

SaveOutcome Startup::SaveAtExit(int topTwips, int leftTwips) {
    return m_exitSave.Save(topTwips, leftTwips);
}

void Startup::TellSaveFailure(const SaveOutcome& outcome) {
    m_exitSave.TellFailure(outcome);
}

SaveOutcome Startup::SaveAtExitAndTell(int topTwips, int leftTwips) {
    const SaveOutcome outcome = SaveAtExit(topTwips, leftTwips);
    TellSaveFailure(outcome);
    return outcome;
}

void Startup::AfterShow() {
    if (!m_ctx.user.FirstStart) return;
    m_messages.Show(MessageId::MessageFisrtStart);
}

}  // namespace orbilo
