// A folder's path taken apart the way both programs' folder lists show it: the root first, then
// each folder down to the folder itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbilo {

struct FolderStep {
    std::string name;  // the root as it is written ("/", "E:\"), else one folder's own name
    std::string path;  // the whole path down to it, without a trailing separator but at the root
};

// The root and every folder down to `folder` itself; doubled separators count once. A path with
// no separator at all is its own root.
std::vector<FolderStep> FolderChain(std::string_view folder, char separator);

// folder + separator + name, without doubling a separator that ends the folder (the root).
std::string JoinPath(std::string_view folder, std::string_view name, char separator);

}  // namespace orbilo
