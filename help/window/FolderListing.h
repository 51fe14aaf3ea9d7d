// The real folders and files the imitated Add To List box shows: a folder's ancestors and
// subfolders, and its files by pattern, as the launcher's own box lists them (hidden entries left
// out, in a file manager's order, a volume that does not answer given up on).
#pragma once

#include <string>
#include <vector>

#include "format/FolderPath.h"

namespace orbilo {
class FileSystem;
}

namespace orbilo::help {

struct FolderRow {
    std::string label;  // the folder's own name ("/" for the root)
    std::string path;
    int depth = 0;
};

struct FolderView {
    std::vector<FolderRow> rows;  // the ancestors from the root down, the folder, its subfolders
    std::size_t currentRow = 0;   // the folder's own row
    std::vector<std::string> files;
};

// The folder's rows and its files: program files only, or every file. Throws ServiceError when
// the folder cannot be read or its volume does not answer.
FolderView ReadFolderView(FileSystem& files, const std::string& folder, bool programsOnly);

}  // namespace orbilo::help
