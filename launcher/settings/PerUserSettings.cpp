/*
 * Reads the user's name and picture from the per-user settings store into the shared UserSettings.
 * The two reads are independent. Each catches the store's or file system's ServiceError, reports
 * it under its own name and returns what it has left in UserSettings. FolderOf splits a stored
 * picture path into the folder part kept beside the file name.
 */
#include "settings/PerUserSettings.h"

#include "core/MessageSink.h"
#include "format/MakerInfo.h"
#include "format/SettingsKeys.h"
#include "services/FileSystem.h"
#include "services/ServiceError.h"
#include "services/SettingsStore.h"

namespace orbilo {

// Example with '\\': "C:\\Pics\\me.png" gives "C:\\Pics\\". The cut + 1 keeps the separator, and a
// path that already ends in one comes back whole.
std::string FolderOf(const std::string& path, char separator) {
    const auto cut = path.find_last_of(separator);
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string PerUserSettings::ProgSettingGet() {
    try {
        m_user.NickName = m_settings.GetSetting(kSettingsApplication, kUserSection, kNickNameKey);
    } catch (const ServiceError&) {
        // The failed read never assigned, so an earlier NickName would otherwise be returned.
        m_user.NickName.clear();
        m_messages.ReportBug("ProgSettingGet");
    }
    return m_user.NickName;
}

std::string PerUserSettings::ProgUserPicGet() {
    UserSettings& user = m_user;
    // Done before any read, so no earlier picture outlives a store miss or a missing file.
    user.ForgetPicture();
    try {
        const std::string picture = m_settings.GetSetting(kSettingsApplication, kUserSection, kUserPicKey);
        // An empty picture setting ends here, before the caption is even read.
        if (picture.empty()) return {};
        const std::string caption = m_settings.GetSetting(kSettingsApplication, kUserSection, kPicCaptionKey);
        // A caption without its picture would label an empty frame.
        if (!m_fileSystem.FileExists(picture)) return {};
        user.UserPic = picture;
        user.PicCaption = caption;
        user.UserPicFileName = m_fileSystem.GetFileName(picture);
        user.UserPicFolder = FolderOf(picture, m_fileSystem.Separator());
    } catch (const ServiceError&) {
        m_messages.ReportBug("ProgUserPicGet");
    }
    return user.UserPic;
}

}  // namespace orbilo
