// The browsable volumes from the kernel's mount table, pseudo file systems left out.
#pragma once

#include "platform/linux/MountTable.h"
#include "services/VolumeList.h"

namespace orbilo::platform {

class LinuxVolumeList : public VolumeList {
  public:
    explicit LinuxVolumeList(MountTable mounts = MountTable(), std::string home = {});
    std::vector<Volume> BrowsableVolumes() override;

    // Whether a mount is one a user browses: "/", the home folder's mount, and real file systems
    // under /media, /run/media and /mnt.
    static bool Browsable(const MountEntry& mount, const std::string& homeMount);

  private:
    MountTable m_mounts;
    std::string m_home;
};

}  // namespace orbilo::platform
