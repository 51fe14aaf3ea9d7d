// The user's name and picture as this computer's per-user settings store holds them.
#pragma once

#include <string>

#include "core/UserSettings.h"

namespace orbilo {

class FileSystem;
class MessageSink;
class SettingsStore;

// The folder part of a path, with its separator; empty when the path has no separator.
std::string FolderOf(const std::string& path, char separator);

class PerUserSettings {
  public:
    PerUserSettings(UserSettings& user, SettingsStore& settings, FileSystem& fileSystem,
                    MessageSink& messages)
        : m_user(user), m_settings(settings), m_fileSystem(fileSystem), m_messages(messages) {}

    // NickName from the store into the user settings; empty (after the bug report) when the store fails.
    std::string ProgSettingGet();
    // UserPic and PicCaption from the store into the user settings. Only a picture file that exists is
    // kept, with its caption, file name and folder; otherwise all four are empty. Returns UserPic.
    std::string ProgUserPicGet();

  private:
    UserSettings& m_user;
    SettingsStore& m_settings;
    FileSystem& m_fileSystem;
    MessageSink& m_messages;
};

}  // namespace orbilo
