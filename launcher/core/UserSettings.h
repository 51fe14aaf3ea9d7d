// The user as the program addresses them: the name, the picture, and whether this is their
// first start.
#pragma once

#include <string>

namespace orbilo {

struct UserSettings {
    std::string NickName;
    std::string UserPic;  // full path; empty when none or when the file does not exist
    std::string PicCaption;
    std::string UserPicFileName;  // name and extension of UserPic
    std::string UserPicFolder;    // folder of UserPic, with its separator
    // No name was ever stored for this user (fixed disk), or the medium is new to them.
    bool FirstStart = false;

    void ForgetPicture() {
        UserPic.clear();
        PicCaption.clear();
        UserPicFileName.clear();
        UserPicFolder.clear();
    }
};

}  // namespace orbilo
