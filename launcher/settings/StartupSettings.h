// The user's settings as the start-up reads them, once per run: from the per-user store on a
// fixed disk, from the media (or, at its first start there, from this computer) on removable media.
#pragma once

#include "core/AppIdentity.h"
#include "core/Location.h"
#include "core/UserSettings.h"
#include "settings/MediaSettings.h"
#include "settings/PerUserSettings.h"
#include "settings/ProgFiles.h"

namespace orbilo {

class FileSystem;
class MessageSink;
class SettingsStore;

class StartupSettings {
  public:
    StartupSettings(const AppIdentity& app, const Location& location, const DataFiles& files,
                    UserSettings& user, FileSystem& fileSystem, SettingsStore& settings,
                    MessageSink& messages);

    // Fixed mode: NickName, the data folder created when missing, then UserPic and PicCaption.
    // Returns FirstStart, which it also sets: true exactly when no NickName was stored yet (the
    // name prompt that follows always stores one, whichever button the user presses).
    bool OnRestSettingsRead();
    // Removable mode: the settings from the media, or at the first start on this media from this
    // computer, written to the media. Sets FirstStart when the media settings file is missing.
    // True when that file could not be created: the start must stop with
    // "MessageMediaCreateError".
    [[nodiscard]] bool OnMoveSettingsRead();

  private:
    void CreateDataFolder();

    const AppIdentity& m_app;
    const Location& m_location;
    const DataFiles& m_files;
    UserSettings& m_user;
    ProgFiles m_progFiles;
    PerUserSettings m_perUser;
    MediaSettings m_media;
};

}  // namespace orbilo
