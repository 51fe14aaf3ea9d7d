/*
 * Decides where the user's name and picture come from at start-up, on the shared UserSettings,
 * using ProgFiles checks, PerUserSettings reads and MediaSettings reads and writes.
 * OnRestSettingsRead serves the fixed disk and OnMoveSettingsRead the removable media. Both create
 * the data folder when it is missing. On removable media the media settings file alone decides
 * FirstStart, and at a first start this computer's values are copied to the media.
 */
#include "settings/StartupSettings.h"

#include "services/FileSystem.h"

namespace orbilo {

StartupSettings::StartupSettings(const AppIdentity& app, const Location& location, const DataFiles& files,
                                 UserSettings& user, FileSystem& fileSystem, SettingsStore& settings,
                                 MessageSink& messages)
    : m_app(app),
      m_location(location),
      m_files(files),
      m_user(user),
      m_progFiles(fileSystem, messages),
      m_perUser(user, settings, fileSystem, messages),
      m_media(location, files, user, fileSystem, messages) {}

void StartupSettings::CreateDataFolder() {
    // DataFolder is ProgramFolder followed by the program name.
    m_progFiles.ProgFolderCreatePub(m_location.ProgramFolder, m_app.programName);
}

bool StartupSettings::OnRestSettingsRead() {
    m_perUser.ProgSettingGet();
    // A failed existence check also returns false, so creation is then attempted anyway.
    if (!m_progFiles.ProgFolderExistPub(m_location.ProgramFolder, m_app.programName)) {
        CreateDataFolder();
    }
    m_perUser.ProgUserPicGet();
    // Only the name decides a first start; a stored picture without a name still counts as one.
    m_user.FirstStart = m_user.NickName.empty();
    return m_user.FirstStart;
}

bool StartupSettings::OnMoveSettingsRead() {
    // Checked before any media read; the creation waits until after it.
    const bool dataFolderExists = m_progFiles.ProgFolderExistPub(m_location.ProgramFolder, m_app.programName);
    const bool mediaSettingsExist = m_progFiles.ProgFileExistPub(m_files.mediaSettings);
    m_user.FirstStart = !mediaSettingsExist;

    if (mediaSettingsExist) {
        // The record is checked first because MediaUserPicGet reports a failed read as a bug, and
        // a missing record is a normal case.
        if (m_progFiles.ProgFileExistPub(m_media.PictureRecordPath())) m_media.MediaUserPicGet();
        m_media.MediaSettingGet();
    }

    if (!dataFolderExists) CreateDataFolder();

    // A media file that exists ends the start-up read here, with FirstStart already false.
    if (mediaSettingsExist) return false;
    // First start on this media: what this computer knows of the user goes with the media.
    m_perUser.ProgSettingGet();
    m_perUser.ProgUserPicGet();
    if (!m_user.UserPic.empty()) m_media.MediaUserPicCreate();
    // Inverted: true only when the media settings file could not be written.
    return !m_media.MediaSettingCreate();
}

}  // namespace orbilo
