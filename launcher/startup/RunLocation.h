// Where the launcher runs from and where its data lives: the start folder and its drive, the
// classification of that drive, and the data folder with the paths of every data file.
#pragma once

#include <optional>
#include <string>

#include "core/AppIdentity.h"
#include "core/Location.h"
#include "services/FileSystem.h"

namespace orbilo {

class FileSystem;
class MessageSink;

class RunLocation {
  public:
    RunLocation(const AppIdentity& app, Location& location, DataFiles& files, FileSystem& fileSystem,
                MessageSink& messages)
        : m_app(app), m_location(location), m_files(files), m_fileSystem(fileSystem), m_messages(messages) {}

    // StartFolder from the current directory, then DriveRoot and MediaDriveLetter. A drive that
    // cannot be examined leaves DriveRoot and MediaDriveLetter empty; the classification
    // reports it.
    void FixStartLocation(const std::string& currentDirectory);

    // The type of the drive holding the path. When the drive cannot be examined, shows
    // MessageNeedSriptRuntime (which ends the program) and answers nothing.
    std::optional<DriveType> StartDriveType(const std::string& path);

    // DataFolder from ProgramFolder, and the data file paths of the run mode (and MakerFolder
    // in removable mode).
    void SetDataPaths();

  private:
    std::string WithSeparator(std::string folder) const;

    const AppIdentity& m_app;
    Location& m_location;
    DataFiles& m_files;
    FileSystem& m_fileSystem;
    MessageSink& m_messages;
};

}  // namespace orbilo
