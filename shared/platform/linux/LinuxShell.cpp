// Starting, opening, special folders and launchers.
#include "platform/linux/LinuxShell.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <chrono>
#include <string_view>

#include "format/AsciiCase.h"
#include "platform/linux/AtomicFile.h"
#include "platform/linux/BoundedRead.h"
#include "platform/linux/CapturedProcess.h"
#include "platform/linux/DesktopEntry.h"
#include "platform/linux/DetachedProcess.h"
#include "platform/linux/SettingsPanels.h"
#include "platform/linux/SplitCommandLine.h"
#include "platform/linux/XdgPaths.h"
#include "services/ServiceError.h"

namespace orbilo::platform {
namespace {

constexpr std::size_t kMaxSmallFileBytes = 256u * 1024u;

// The results of a telephony request.
constexpr int kDialPlaced = 0;
constexpr int kDialFailed = -1;
constexpr int kDialNoApplication = -2;
constexpr int kDialInvalidNumber = -4;

// xdg-mime answers with one desktop file name. On some desktops it starts further tools, so it
// gets a few seconds, but a hung one must not freeze the program.
constexpr std::size_t kHandlerQueryMaxBytes = 4096;
constexpr auto kHandlerQueryTimeout = std::chrono::seconds(3);

std::string_view FirstLineTrimmed(std::string_view text) {
    text = text.substr(0, text.find('\n'));
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "scheme:" as in RFC 3986: a letter, then letters, digits, '+', '-' or '.'.
bool HasUrlScheme(std::string_view target) {
    const auto colon = target.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiLetter(target.front())) return false;
    return std::all_of(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    });
}

bool IsLocalPath(std::string_view target) {
    return target.front() == '/' || !HasUrlScheme(target);
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Opens by association; the target is xdg-open's one argument, exactly as given.
void OpenWithDesktop(const std::string& target) {
    if (target.empty()) throw ServiceError("nothing to open");
    if (IsLocalPath(target) && !PathExists(target)) throw ServiceError("no such file or folder: " + target);
    StartDetached({"xdg-open", target});
}

std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// One XDG user dir from user-dirs.dirs, whose values are "$HOME/..." or absolute paths.
std::string UserDir(std::string_view variable) {
    const std::string home = HomeFolder();
    std::optional<std::string> text;
    try {
        text = ReadFileIfPresent(ConfigHome() + "/user-dirs.dirs", kMaxSmallFileBytes);
    } catch (const ServiceError&) {
        // An unreadable file is treated like a missing one: the defaults below.
    }
    std::optional<std::string> configured;
    std::size_t start = 0;
    while (text && start < text->size()) {
        const auto end = std::min(text->find('\n', start), text->size());
        std::string_view line = std::string_view(*text).substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (line.size() <= variable.size() || line.substr(0, variable.size()) != variable ||
            line[variable.size()] != '=') {
            continue;
        }
        std::string_view raw = line.substr(variable.size() + 1);
        std::string value;
        if (!raw.empty() && raw.front() == '"') {
            for (std::size_t i = 1; i < raw.size() && raw[i] != '"'; ++i) {
                if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
                value += raw[i];
            }
        } else {
            value = std::string(raw);
        }
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
            configured = home + value.substr(5);
        } else if (!value.empty() && value.front() == '/') {
            configured = value;
        }
    }
    if (configured) return WithoutTrailingSeparators(*configured);
    // As xdg-user-dir answers for an unset entry: the desktop is ~/Desktop, the others home.
    return variable == "XDG_DESKTOP_DIR" ? home + "/Desktop" : home;
}

// The base-directory conventions want their per-user folders private; xdg-user-dirs makes the
// user dirs (Desktop, Documents …) readable by others.
constexpr unsigned kPrivateFolderMode = 0700;
constexpr unsigned kUserDirMode = 0755;

// Windows always has the per-user special folders, so a folder command for one never fails
// for want of it; here a fresh account lacks most of them until some program makes them. A
// folder that cannot be made is left to the opening, which then reports the failure.
std::string MadePrivateFolder(std::string folder) {
    try {
        CreateUserFolder(folder, kPrivateFolderMode);
    } catch (const ServiceError&) {
    }
    return folder;
}

// A user dir is made only inside an existing home folder: one configured elsewhere may stand on
// a medium that is not mounted now, and a folder made there would land on the mount point.
std::string MadeUserDir(std::string folder) {
    try {
        const std::string home = WithoutTrailingSeparators(HomeFolder());
        struct stat info {};
        if (folder.size() > home.size() && folder.compare(0, home.size(), home) == 0 &&
            (home == "/" || folder[home.size()] == '/') && ::stat(home.c_str(), &info) == 0 &&
            S_ISDIR(info.st_mode)) {
            CreateUserFolder(folder, kUserDirMode);
        }
    } catch (const ServiceError&) {
    }
    return folder;
}

// "C:\Orbilo\Orbilo.exe, 0" picks an icon by index; a launcher's Icon names a file or theme icon.
std::string WithoutIconIndex(std::string icon) {
    const auto comma = icon.find_last_of(',');
    if (comma == std::string::npos) return icon;
    std::string_view index = std::string_view(icon).substr(comma + 1);
    while (!index.empty() && index.front() == ' ') index.remove_prefix(1);
    if (!index.empty() && index.front() == '-') index.remove_prefix(1);
    if (index.empty() ||
        !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return icon;
    }
    icon.erase(comma);
    return icon;
}

std::string FileStem(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// Shortcuts are asked for by name; here they are desktop entries.
std::string DesktopEntryPath(const std::string& path) {
    constexpr std::string_view kSuffix = ".desktop";
    if (path.size() > kSuffix.size() &&
        path.compare(path.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
        return path;
    }
    return path + std::string(kSuffix);
}

// An executable carries no icon here: its icon is the picture beside it with the same name
// (Orbilo.png beside Orbilo.bin), else the theme's icon for programs. Any other file stays.
std::string DesktopIcon(const std::string& icon) {
    if (icon.empty()) return icon;
    struct stat info {};
    const bool program = ::stat(icon.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                         (icon.ends_with(".bin") || (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0);
    const bool named = icon.ends_with(".bin") || icon.ends_with(".exe");
    if (!program && !named) return icon;
    const auto slash = icon.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : icon.substr(0, slash + 1);
    for (const char* extension : {".png", ".svg"}) {
        const std::string picture = folder + FileStem(icon) + extension;
        if (::stat(picture.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return picture;
    }
    return "application-x-executable";
}

// "CTRL+SHIFT+L" as KDE writes it, "Ctrl+Shift+L".
std::string KdeShortcut(const std::string& hotkey) {
    std::string result;
    std::size_t from = 0;
    while (from <= hotkey.size()) {
        const auto plus = std::min(hotkey.find('+', from), hotkey.size());
        std::string key = hotkey.substr(from, plus - from);
        while (!key.empty() && key.front() == ' ') key.erase(0, 1);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        if (key.empty()) return {};
        for (std::size_t i = 1; i < key.size(); ++i) {
            key[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[i])));
        }
        key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        if (!result.empty()) result += '+';
        result += key;
        from = plus + 1;
    }
    return result;
}

}  // namespace

void LinuxShell::StartCommandLine(const std::string& commandLine) {
    // A Launch List program is stored as its bare path, which may hold spaces
    // ("/opt/My Tools/tool"). When the whole line names a program file, it is that program,
    // as Windows finds "C:\Program Files\x.exe" in an unquoted line.
    struct stat info {};
    if (commandLine.find('/') != std::string::npos && ::stat(commandLine.c_str(), &info) == 0 &&
        S_ISREG(info.st_mode) && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) {
        StartDetached({commandLine});
        return;
    }
    const auto words = SplitCommandLine(commandLine);
    if (words.empty()) throw ServiceError("the command line names no program");
    StartDetached(words);
}

void LinuxShell::Run(const std::string& target) {
    OpenWithDesktop(target);
}

bool LinuxShell::OpenLink(const std::string& link) {
    try {
        OpenWithDesktop(link);
        return true;
    } catch (const ServiceError&) {
        return false;
    }
}

// The Windows command line names applets by their .cpl files and means nothing here; the key
// alone decides.
void LinuxShell::OpenPanelApplet(const std::string& key, const std::string& /*windowsCommandLine*/) {
    StartDetached(SettingsPanelCommand(key, CurrentDesktopFacts()));
}

// There is no assisted-telephony service on Linux: a registered tel: handler (a softphone, a
// paired telephone) is the dialing application, and xdg-open hands it the number. The requesting
// application has no place in that hand-over.
int LinuxShell::Dial(const std::string& number, const std::string& /*requestingApplication*/) {
    if (number.empty()) return kDialInvalidNumber;
    const auto query = RunAndCapture({"xdg-mime", "query", "default", "x-scheme-handler/tel"},
                                     kHandlerQueryMaxBytes, kHandlerQueryTimeout);
    switch (query.outcome) {
        case CapturedOutput::Outcome::NotStarted:
            return kDialNoApplication;
        case CapturedOutput::Outcome::TimedOut:
        case CapturedOutput::Outcome::TooMuchOutput:
            // Whether a dialer exists is unknown, and claiming there is none would mislead.
            return kDialFailed;
        case CapturedOutput::Outcome::Exited:
            break;
    }
    if (query.exitStatus != 0 || FirstLineTrimmed(query.output).empty()) return kDialNoApplication;
    try {
        StartDetached({"xdg-open", "tel:" + number});
    } catch (const ServiceError&) {
        return kDialFailed;
    }
    return kDialPlaced;
}

std::string LinuxShell::SpecialFolder(const std::string& name) {
    // Names without a Linux equivalent answer empty text: AllUsersDesktop (no desktop shared by
    // all users), Favorites, NetHood, PrintHood, SendTo, and Recent, whose Linux counterpart is
    // the file recently-used.xbel, not a folder one could open.
    static constexpr std::array<std::string_view, 6> kWithoutEquivalent = {
        "AllUsersDesktop", "Favorites", "NetHood", "PrintHood", "Recent", "SendTo"};
    if (std::any_of(kWithoutEquivalent.begin(), kWithoutEquivalent.end(),
                    [&name](std::string_view known) { return EqualsAsciiCaseBlind(name, known); })) {
        return {};
    }
    if (EqualsAsciiCaseBlind(name, "Desktop")) return MadeUserDir(UserDir("XDG_DESKTOP_DIR"));
    if (EqualsAsciiCaseBlind(name, "MyDocuments")) return MadeUserDir(UserDir("XDG_DOCUMENTS_DIR"));
    if (EqualsAsciiCaseBlind(name, "Templates")) return MadeUserDir(UserDir("XDG_TEMPLATES_DIR"));
    if (EqualsAsciiCaseBlind(name, "Startup")) return MadePrivateFolder(ConfigHome() + "/autostart");
    // The freedesktop menus are built from .desktop files; there is no folder tree of menus.
    if (EqualsAsciiCaseBlind(name, "Programs") || EqualsAsciiCaseBlind(name, "StartMenu")) {
        return MadePrivateFolder(DataHome() + "/applications");
    }
    if (EqualsAsciiCaseBlind(name, "Fonts")) return MadePrivateFolder(DataHome() + "/fonts");
    // The folders shared by all users belong to the system and are never made here.
    if (EqualsAsciiCaseBlind(name, "AllUsersPrograms") || EqualsAsciiCaseBlind(name, "AllUsersStartMenu")) {
        return "/usr/share/applications";
    }
    if (EqualsAsciiCaseBlind(name, "AllUsersStartup")) return "/etc/xdg/autostart";
    return {};
}

// A shortcut is a desktop entry: the executable in its folder, under its own name, with the
// program's icon. The window style has no place in one.
void LinuxShell::CreateShortcut(const ShortcutInfo& shortcut) {
    if (shortcut.shortcutPath.empty()) throw ServiceError("the shortcut has no file name");
    if (shortcut.targetPath.empty()) throw ServiceError("the shortcut has no target");
    const std::string path = DesktopEntryPath(shortcut.shortcutPath);
    std::string name = FileStem(path);
    if (name.empty()) name = shortcut.description;
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + EscapeDesktopString(name) + "\n";
    if (!shortcut.description.empty()) text += "Comment=" + EscapeDesktopString(shortcut.description) + "\n";
    text += "Exec=" + EscapeDesktopString(QuoteExecArgument(shortcut.targetPath)) + "\n";
    if (!shortcut.workingDirectory.empty()) {
        text += "Path=" + EscapeDesktopString(shortcut.workingDirectory) + "\n";
    }
    const std::string icon = DesktopIcon(WithoutIconIndex(shortcut.iconLocation));
    if (!icon.empty()) text += "Icon=" + EscapeDesktopString(icon) + "\n";
    text += "Terminal=false\n";
    // The form in which desktops that take a global shortcut from the entry itself read it.
    const std::string hotkey = KdeShortcut(shortcut.hotkey);
    if (!hotkey.empty()) text += "X-KDE-Shortcuts=" + EscapeDesktopString(hotkey) + "\n";
    // GNOME and others start a launcher on the desktop only when it is executable.
    WriteFileAtomically(path, text, AtomicWriteOptions{true});
    // and, on GNOME's desktop, only once it is marked trusted. Where GIO cannot mark it (no gio,
    // no metadata store) the entry is made all the same; a double-click then asks first.
    RunAndCapture({"gio", "set", path, "metadata::trusted", "true"}, kHandlerQueryMaxBytes,
                  kHandlerQueryTimeout);
}

}  // namespace orbilo::platform
