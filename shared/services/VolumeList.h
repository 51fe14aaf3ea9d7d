// The volumes a user browses in a drive list: on Windows the drive letters, on Linux the root,
// the home folder's volume and the mounts under /media, /run/media and /mnt.
#pragma once

#include <string>
#include <vector>

namespace orbilo {

struct Volume {
    std::string name;  // what the drive list shows
    std::string root;  // the folder it opens, without a trailing separator except for "/"
    int typeCode = 0;  // drive type code 0 to 5
};

class VolumeList {
  public:
    virtual ~VolumeList() = default;
    // Throws ServiceError when the system's table of volumes cannot be read.
    virtual std::vector<Volume> BrowsableVolumes() = 0;
};

}  // namespace orbilo
