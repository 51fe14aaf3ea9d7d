// The home machine on removable media, and the drive types the add rule looks at.
#pragma once

#include <optional>

#include "services/FileSystem.h"

namespace orbilo {

struct HomeMachineState {
    bool MachineFileMissing = false;
    bool HomeMachine = false;
    // The drive of the folder the Add To List box browses, and of the program picked with the
    // mouse (nothing until one is picked; the add rule prefers it and then forgets it).
    DriveType BrowseDriveType = DriveType::Unknown;
    std::optional<DriveType> PickedDriveType;
};

}  // namespace orbilo
