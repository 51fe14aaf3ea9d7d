#include "window/FolderListing.h"

#include <algorithm>
#include <cctype>

#include "services/FileSystem.h"

namespace orbilo::help {

namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
bool Digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

int NaturalCompare(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (Digit(a[i]) && Digit(b[j])) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < a.size() && Digit(a[ei])) ++ei;
            while (ej < b.size() && Digit(b[ej])) ++ej;
            std::size_t si = i;
            std::size_t sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
            const int digits = a.compare(si, ei - si, b, sj, ej - sj);
            if (digits != 0) return digits < 0 ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        const char ca = Lower(a[i]);
        const char cb = Lower(b[j]);
        if (ca != cb) return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool Hidden(const std::string& name) {
    return name.empty() || name.front() == '.';
}

}  // namespace

bool NaturalLess(const std::string& a, const std::string& b) {
    const int natural = NaturalCompare(a, b);
    return natural != 0 ? natural < 0 : a < b;
}

std::string JoinPath(const std::string& folder, const std::string& name, char separator) {
    if (!folder.empty() && folder.back() == separator) return folder + name;
    return folder + separator + name;
}

std::vector<FolderRow> FolderRows(FileSystem& files, const std::string& folder, std::size_t& currentRow) {
    const char separator = files.Separator();
    std::vector<FolderRow> rows;
    // Ancestors: every prefix that ends before a separator.
    std::string root = folder.substr(0, folder.find(separator) + 1);
    if (root.empty()) root = folder;
    rows.push_back({root, root, 0});
    std::size_t at = root.size();
    while (at < folder.size()) {
        std::size_t next = folder.find(separator, at);
        if (next == std::string::npos) next = folder.size();
        if (next > at) {
            rows.push_back(
                {folder.substr(at, next - at), folder.substr(0, next), static_cast<int>(rows.size())});
        }
        at = next + 1;
    }
    currentRow = rows.size() - 1;
    const int depth = static_cast<int>(rows.size());
    std::vector<std::string> names;
    for (const std::string& name : files.FolderNames(folder)) {
        if (Hidden(name)) continue;
        const std::string path = JoinPath(folder, name, separator);
        const EntryKind kind = files.Examine(path);
        if (kind == EntryKind::Folder || (kind == EntryKind::Link && files.FolderExists(path)))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    for (const std::string& name : names) rows.push_back({name, JoinPath(folder, name, separator), depth});
    return rows;
}

std::vector<std::string> FilesIn(FileSystem& files, const std::string& folder, bool programsOnly) {
    std::vector<std::string> names;
    const char separator = files.Separator();
    for (const std::string& name : files.FolderNames(folder)) {
        if (Hidden(name)) continue;
        const std::string path = JoinPath(folder, name, separator);
        const EntryKind kind = files.Examine(path);
        const bool file = kind == EntryKind::File || (kind == EntryKind::Link && files.FileExists(path));
        if (!file) continue;
        if (programsOnly && !files.IsProgramFile(path)) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

}  // namespace orbilo::help
