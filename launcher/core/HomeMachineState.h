// The home machine on removable media, and the drive types the add rule looks at.
#pragma once

namespace orbilo {

struct HomeMachineState {
    bool MachineFileMissing = false;
    bool HomeMachine = false;
    int BrowseDriveType = 0;
    int PickedDriveType = -1;
};

}  // namespace orbilo
