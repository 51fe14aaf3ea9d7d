// The autostart entry: written atomically, read back without trusting it.
#include "platform/linux/XdgAutostart.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/linux/AtomicFile.h"
#include "platform/linux/BoundedRead.h"
#include "platform/linux/DesktopEntry.h"
#include "platform/linux/SystemError.h"
#include "platform/linux/XdgPaths.h"

namespace orbilo::platform {
namespace {

// An autostart entry is a handful of lines; anything bigger is not ours to read whole.
constexpr std::size_t kMaxEntryBytes = 256u * 1024u;

}  // namespace

std::string XdgAutostart::EntryPath() const {
    return ConfigHome() + "/autostart/" + m_entryName + ".desktop";
}

std::optional<std::string> XdgAutostart::RegisteredProgram() {
    const std::string path = EntryPath();
    const auto text = ReadFileIfPresent(path, kMaxEntryBytes);
    if (!text) return std::nullopt;
    // Hidden=true is how the autostart convention marks an entry as deleted.
    const auto hidden = DesktopEntryValue(*text, "Hidden");
    if (hidden && *hidden == "true") return std::nullopt;
    const auto exec = DesktopEntryValue(*text, "Exec");
    if (!exec) throw ServiceError("the autostart entry has no command: " + path);
    const std::string command = UnescapeDesktopString(*exec);
    // An entry someone else wrote may carry arguments; then the whole command is what it starts.
    const auto words = SplitExecValue(command);
    return words && words->size() == 1 ? words->front() : command;
}

void XdgAutostart::Register(const std::string& executable) {
    if (executable.empty()) throw ServiceError("an autostart entry needs a program to start");
    std::string text = "[Desktop Entry]\nType=Application\n";
    text += "Name=" + EscapeDesktopString(m_entryName) + "\n";
    text += "Exec=" + EscapeDesktopString(QuoteExecArgument(executable)) + "\n";
    const auto cut = executable.find_last_of('/');
    if (cut != std::string::npos) text += "Path=" + EscapeDesktopString(executable.substr(0, cut + 1)) + "\n";
    text += "Terminal=false\nX-GNOME-Autostart-enabled=true\n";
    const std::string path = EntryPath();
    const std::string folder = path.substr(0, path.find_last_of('/'));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw SystemError("cannot create the autostart folder " + folder, error.value());
    WriteFileAtomically(path, text);
}

void XdgAutostart::Remove() {
    const std::string path = EntryPath();
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw SystemError("cannot remove " + path, errno);
}

}  // namespace orbilo::platform
