// The settings file's values: read once at start, written once at exit.
#pragma once

#include <string>

namespace orbilo {

struct SettingsFileState {
    bool readWhole = false;  // false: the file was missing or damaged and the defaults hold
    int ListFileLast = -1;
    int ListFoldLast = -1;
    int ListProgLast = -1;
    int ListWebLast = -1;
    int MachineFileLast = -1;
    int MachineFoldLast = -1;
    int MachineProgLast = -1;
    int Top = 0;                          // main window, twips
    int Left = 0;                         // main window, twips
    std::string RememberedFolder;         // line 8 as read
    std::string RememberedFolderToWrite;  // line 8 as it will be written
};

}  // namespace orbilo
