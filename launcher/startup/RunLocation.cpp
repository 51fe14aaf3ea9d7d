/*
 * Fills the shared Location and DataFiles in start-up order. FixStartLocation takes StartFolder,
 * the drive root and the drive letter from the current directory. StartDriveType classifies the
 * drive and shows a message when it cannot be examined. SetDataPaths needs ProgramFolder and
 * RemovableMode to be set already; it builds the data folder and each data file path from them.
 */
#include "startup/RunLocation.h"

#include "core/MessageId.h"
#include "core/MessageSink.h"
#include "format/AsciiCase.h"
#include "format/DriveClassification.h"
#include "services/FileSystem.h"
#include "services/ServiceError.h"

namespace orbilo {

// Adds the separator only when it is missing. With '\' as the separator, "C:\Apps" and "C:\Apps\"
// both become "C:\Apps\", and an empty folder becomes the separator alone.
std::string RunLocation::WithSeparator(std::string folder) const {
    if (folder.empty() || folder.back() != m_fileSystem.Separator()) folder += m_fileSystem.Separator();
    return folder;
}

void RunLocation::FixStartLocation(const std::string& currentDirectory) {
    Location& location = m_location;
    location.StartFolder = WithSeparator(currentDirectory);
    // Cleared before the try, so a throw leaves every field not yet reached empty. DriveRoot can
    // be set while the two letters stay empty.
    location.DriveRoot.clear();
    location.MediaDriveLetter.clear();
    location.MediaDriveLetterUpper.clear();
    try {
        location.DriveRoot = DriveRootOf(m_fileSystem, location.StartFolder);
        location.MediaDriveLetter =
            m_fileSystem.GetDrive(m_fileSystem.GetDriveName(location.StartFolder)).letter;
        location.MediaDriveLetterUpper = AsciiUppered(location.MediaDriveLetter);
    } catch (const ServiceError&) {
        // The drive classification that follows examines the drive again and tells the user.
    }
}

std::optional<DriveType> RunLocation::StartDriveType(const std::string& path) {
    const auto code = ExamineDriveType(m_fileSystem, path);
    if (!code) {
        m_messages.Show(MessageId::MessageNeedSriptRuntime);
        return std::nullopt;
    }
    // The examined code maps straight onto DriveType by a cast.
    return static_cast<DriveType>(*code);
}

void RunLocation::SetDataPaths() {
    Location& location = m_location;
    const char separator = m_fileSystem.Separator();
    // DataFolder has no trailing separator; the path lambda adds one. With ProgramFolder
    // "E:\Apps\" and programName "Orbilo", the settings file is "E:\Apps\Orbilo\Set" followed by
    // kDataFileExtension.
    location.DataFolder = location.ProgramFolder + m_app.programName;
    const auto path = [&](const char* name) {
        return location.DataFolder + separator + name + kDataFileExtension;
    };

    DataFiles files;
    files.settings = path("Set");
    files.listFile = path("ListFile");
    files.listFold = path("ListFold");
    files.listProg = path("ListProg");
    files.listWeb = path("ListWeb");
    // Only removable mode gets the media settings and home machine paths. In fixed mode those
    // members keep their defaults, and MakerFolder is cleared.
    if (location.RemovableMode) {
        files.mediaSettings = path("MediaSet");
        files.machine = path("Machine");
        files.machineFile = path("MachineFile");
        files.machineFold = path("MachineFold");
        files.machineProg = path("MachineProg");
        location.MakerFolder = location.DriveRoot + "Korrin" + separator;
    } else {
        location.MakerFolder.clear();
    }
    // Assigned as a whole, so a later call replaces every path of an earlier one, including the
    // removable-only paths.
    m_files = files;
}

}  // namespace orbilo
