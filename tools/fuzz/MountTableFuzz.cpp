// Fuzzes the mount table parse of mountinfo text: any text gives entries without a crash, and
// the mount found for a path holds that path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/linux/MountTable.h"

using orbilo::platform::MountTable;

namespace {

bool Holds(const std::string& mountPoint, const std::string& path) {
    if (mountPoint == "/" || mountPoint == path) return true;
    return path.size() > mountPoint.size() && path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           path[mountPoint.size()] == '/';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const auto mounts = MountTable::Parse(input);
    for (const auto& mount : mounts) {
        if (mount.mountPoint.empty() || mount.mountPoint[0] != '/') continue;
        const std::string path = MountTable::NormalisePath(mount.mountPoint);
        FUZZ_CHECK(MountTable::NormalisePath(path) == path);
        const auto found = MountTable::FindMount(mounts, path + "/x");
        FUZZ_CHECK(found.has_value());
        FUZZ_CHECK(
            Holds(MountTable::NormalisePath(found->mountPoint), MountTable::NormalisePath(path + "/x")));
    }
    (void)MountTable::DecodeEscapes(input);
    return 0;
}
