// The real folders and files the imitated Add To List box shows: a folder's ancestors and
// subfolders, and its files by pattern, hidden (dot) entries left out, in case-blind natural order.
#pragma once

#include <string>
#include <vector>

namespace orbilo {
class FileSystem;
}

namespace orbilo::help {

struct FolderRow {
    std::string label;  // the folder's own name ("/" for the root)
    std::string path;
    int depth = 0;
};

// "file10" after "file9"; letter case ignored, then the plain order decides.
bool NaturalLess(const std::string& a, const std::string& b);

// The ancestors of the folder from the root down, the folder itself, then its subfolders.
// Throws when the folder cannot be read.
std::vector<FolderRow> FolderRows(FileSystem& files, const std::string& folder, std::size_t& currentRow);
// The files of the folder: program files only, or every file. Throws when it cannot be read.
std::vector<std::string> FilesIn(FileSystem& files, const std::string& folder, bool programsOnly);
// folder + separator + name, with no doubled separator at the root.
std::string JoinPath(const std::string& folder, const std::string& name, char separator);

}  // namespace orbilo::help
