// Where the program runs from and where its data lives. Folders end with the separator,
// DataFolder excepted.
#pragma once

#include <string>

namespace orbilo {

inline constexpr const char* kDataFileExtension = ".Korrin";

struct Location {
    std::string WindowsFolder;
    std::string StartFolder;
    std::string DriveRoot;
    std::string MediaDriveLetter;
    std::string MediaDriveLetterUpper;
    bool RemovableMode = false;
    std::string ProgramFolder;
    std::string ProgramFolderUpper;
    std::string DataFolder;
    std::string MakerFolder;  // removable mode only
};

// Full paths of the data files of the run mode; empty for files the mode does not have.
struct DataFiles {
    std::string settings;       // Set.Korrin
    std::string mediaSettings;  // MediaSet.Korrin
    std::string listFile;
    std::string listFold;
    std::string listProg;
    std::string listWeb;
    std::string machine;  // Machine.Korrin
    std::string machineFile;
    std::string machineFold;
    std::string machineProg;
};

}  // namespace orbilo
