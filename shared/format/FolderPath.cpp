/*
 * Splits a folder path into its root and then each named folder below it. Each step's full path is
 * built with JoinPath, which adds a separator only where the path so far lacks one.
 */
#include "format/FolderPath.h"

namespace orbilo {

std::vector<FolderStep> FolderChain(std::string_view folder, char separator) {
    std::vector<FolderStep> chain;
    const std::size_t first = folder.find(separator);
    // The root ends just after the first separator: "E:\a" gives "E:\", "/a" gives "/", and "abc",
    // having none, is wholly root.
    const std::size_t rootEnd = first == std::string_view::npos ? folder.size() : first + 1;
    std::string path(folder.substr(0, rootEnd));
    chain.push_back({path, path});
    std::size_t start = rootEnd;
    while (start < folder.size()) {
        std::size_t end = folder.find(separator, start);
        if (end == std::string_view::npos) end = folder.size();
        if (end > start) {
            const std::string_view name = folder.substr(start, end - start);
            path = JoinPath(path, name, separator);
            chain.push_back({std::string(name), path});
        }
        start = end + 1;
    }
    return chain;
}

std::string JoinPath(std::string_view folder, std::string_view name, char separator) {
    std::string joined(folder);
    if (joined.empty() || joined.back() != separator) joined += separator;
    joined += name;
    return joined;
}

}  // namespace orbilo
