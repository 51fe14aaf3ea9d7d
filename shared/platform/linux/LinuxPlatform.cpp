// Bundles the Linux services for the program's logic.
#include "platform/linux/LinuxPlatform.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace orbilo::platform {

void KeepLargeBlocksMapped() {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

void GiveBackFreeMemory() {
    malloc_trim(0);
}

void YieldToTheWindowThread() {
    // On Linux a thread has a nice value of its own; failing to lower it changes nothing else.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5);
}

Services LinuxPlatform::GetServices() {
    return Services{m_fileSystem, m_shell,  m_autostart,  m_settings,
                    m_system,     m_beacon, m_management, m_clock};
}

}  // namespace orbilo::platform
