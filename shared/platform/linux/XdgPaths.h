// The per-user folders of the freedesktop base-directory conventions, read from the environment
// at each call so that a changed HOME or XDG variable (tests, sessions) is honoured.
#pragma once

#include <string>

namespace orbilo::platform {

// $HOME, else the password database's home folder. Throws ServiceError when neither gives one.
std::string HomeFolder();
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string ConfigHome();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string DataHome();

// Makes a per-user folder when it is missing, with the missing folders above it, each with the
// given permission bits (less the umask); 0700 is what the base-directory conventions ask for
// the folders they name. An existing folder is left as it is. Throws ServiceError when a part
// of the path is not a folder or cannot be made.
void CreateUserFolder(const std::string& folder, unsigned mode);

}  // namespace orbilo::platform
