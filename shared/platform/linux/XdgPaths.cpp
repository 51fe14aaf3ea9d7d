// HOME and the XDG base folders.
#include "platform/linux/XdgPaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/linux/SystemError.h"
#include "services/ServiceError.h"

namespace orbilo::platform {
namespace {

// The base-directory conventions ignore relative values.
std::string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

// Symbolic links are followed, so a link that points at a folder counts as a folder here.
bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string HomeFolder() {
    std::string home = AbsoluteVariable("HOME");
    if (!home.empty()) return home;
    // getpwuid_r writes the entry's strings into this caller-owned buffer; a nonzero result,
    // including one for a buffer too small, falls through to the throw below.
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // found stays null when the password database has no entry for this uid, and a relative home
    // folder is refused just as a relative HOME is.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    throw ServiceError("the user's home folder is unknown");
}

std::string ConfigHome() {
    std::string folder = AbsoluteVariable("XDG_CONFIG_HOME");
    // An empty result means the variable is unset or relative, so HomeFolder decides, and it may
    // throw.
    return folder.empty() ? HomeFolder() + "/.config" : folder;
}

std::string DataHome() {
    std::string folder = AbsoluteVariable("XDG_DATA_HOME");
    return folder.empty() ? HomeFolder() + "/.local/share" : folder;
}

void CreateUserFolder(const std::string& folder, unsigned mode) {
    if (folder.empty() || folder.front() != '/') throw ServiceError("not an absolute folder: " + folder);
    if (IsFolder(folder)) return;
    // Top down, so each folder is made by us with our bits; one made meanwhile by another
    // program (EEXIST) is as good.
    std::size_t end = 0;
    // Trace for "/a/b": end becomes 2, giving "/a"; then find returns npos, and substr(0, npos)
    // gives the whole "/a/b", which also ends the loop.
    do {
        end = folder.find('/', end + 1);
        const std::string part = folder.substr(0, end);
        // Skips the empty or slash-ended prefixes that doubled or trailing slashes produce, such
        // as "/a/" from "/a//b".
        if (part.empty() || part.back() == '/') continue;
        if (::mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
            throw SystemError("cannot make the folder " + part, errno);
        }
    } while (end != std::string::npos);
    // EEXIST also passes for a plain file at a name, so only this final check catches a file where
    // the folder should be.
    if (!IsFolder(folder)) throw ServiceError("not a folder: " + folder);
}

}  // namespace orbilo::platform
