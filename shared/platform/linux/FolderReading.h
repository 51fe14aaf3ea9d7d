// Reading a folder for the Add To List box: its subfolders and files by name, hidden ones left
// out, in a file manager's order, and never waiting on a volume that does not answer.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "services/FileSystem.h"

namespace orbilo::platform {

// Reads the folder on the calling thread, however long the volume takes.
FolderListing ReadFolder(const std::string& folder, FileFilter filter);

// Reads the folder on a thread of its own and waits at most `wait` for it. A volume that does
// not answer in time gives NotAnswering; its thread is left to finish (or hang) on its own and
// drops what it read.
FolderListing ReadFolderWithin(const std::string& folder, FileFilter filter, std::chrono::milliseconds wait);

// The bound itself: runs `read` on a thread of its own and waits at most `wait` for its answer.
FolderListing ListingWithin(std::function<FolderListing()> read, std::chrono::milliseconds wait);

}  // namespace orbilo::platform
