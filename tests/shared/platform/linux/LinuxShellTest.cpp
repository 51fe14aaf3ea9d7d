// The shell service with a recording xdg-open and recording programs on PATH, and the files it
// writes for launchers and special folders.
#include "platform/linux/LinuxShell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "services/ServiceError.h"
#include "support/TestEnvironment.h"

namespace orbilo::platform {
namespace {

namespace fs = std::filesystem;
using test::PermissionBits;
using test::ReadText;
using test::WriteText;
using Words = std::vector<std::string>;

// How long a test waits for a started program to write its record before giving up.
constexpr auto kRecordPatience = std::chrono::seconds(20);

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
  public:
    // Putting values back in reverse order means a variable set twice ends with the value it had
    // before the first Set.
    ~ScopedEnvironment() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            const auto& [name, value] = *it;
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        // An unset variable is saved as nullopt, so the destructor unsets it rather than leaving
        // it set to an empty string.
        m_saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// A script that writes its arguments, NUL-terminated, to a record file (renamed into place, so
// a complete record appears at once) and its session id beside it. It finds its own tools
// whatever PATH a test gives the program under test.
void WriteRecorder(const std::string& scriptPath, const std::string& recordPath) {
    // The session id is field 6 of the script's /proc stat line; the arguments go to a .part file
    // that is then moved onto the record name.
    WriteText(scriptPath,
              "#!/bin/sh\n"
              "PATH=/usr/bin:/bin\n"
              "cut -d' ' -f6 /proc/$$/stat > '" +
                  recordPath +
                  ".sid'\n"
                  // One printf per argument: a single printf would record no arguments as one empty one.
                  "for a; do printf '%s\\0' \"$a\"; done > '" +
                  recordPath + ".part' && mv '" + recordPath + ".part' '" + recordPath + "'\n");
    // Owner read, write and execute, so the script can be run.
    fs::permissions(scriptPath, fs::perms::owner_all);
}

// The started program runs on its own; poll for its record for a bounded time.
std::optional<Words> WaitForRecord(const std::string& recordPath) {
    const auto deadline = std::chrono::steady_clock::now() + kRecordPatience;
    // Testing for the name is enough: the record appears only through the final mv, so it is
    // complete once it exists.
    while (!fs::exists(recordPath)) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string text = ReadText(recordPath);
    // Removed, so the next wait in the same test sees only the next record.
    fs::remove(recordPath);
    Words words;
    std::size_t start = 0;
    // Every argument ends with a NUL: "a", NUL, NUL reads as "a" and one empty word, while an
    // empty record reads as no words.
    while (start < text.size()) {
        const auto end = text.find('\0', start);
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

class LinuxShellTest : public ::testing::Test {
  protected:
    // The recording xdg-open sits in a bin folder put first on PATH, and XDG_CONFIG_HOME points
    // into the test folder.
    void SetUp() override {
        m_folder = orbilo::test::MakeTempFolder("shell");
        m_bin = m_folder + "/bin";
        m_record = m_folder + "/record";
        fs::create_directories(m_bin);
        WriteRecorder(m_bin + "/xdg-open", m_record);
        const char* path = std::getenv("PATH");
        // Prepending m_bin lets its xdg-open be found before any installed one.
        m_environment.Set("PATH", m_bin + ":" + (path != nullptr ? path : "/usr/bin:/bin"));
        m_environment.Set("XDG_CONFIG_HOME", m_folder + "/config");
    }

    std::string m_folder;
    std::string m_bin;
    std::string m_record;
    ScopedEnvironment m_environment;
    // Declared after m_environment, so the shell is destroyed before the environment is restored.
    LinuxShell m_shell;
};

TEST_F(LinuxShellTest, RunHandsTheTargetToXdgOpenAsOneUntouchedArgument) {
    const std::string document = m_folder + "/My Notes & Plans?.txt";
    WriteText(document, "x");
    // Spaces, quotes, ampersands, a question mark and a newline: each target must reach xdg-open
    // as exactly one argument.
    const std::string targets[] = {
        "https://www.korrin.example/a b?x=1&y='2'\"q\"",
        "mailto:bugs@korrin.example?subject=Orbilo - Found Bug&body=line 1\nline 2",
        document,
        m_folder,
    };
    for (const auto& target : targets) {
        m_shell.Run(target);
        EXPECT_EQ(WaitForRecord(m_record), Words{target}) << target;
    }
    // OpenLink returns true when the link was handed on.
    EXPECT_TRUE(m_shell.OpenLink("mailto:ideas@korrin.example?subject=Orbilo - Suggestions"));
    EXPECT_EQ(WaitForRecord(m_record), Words{"mailto:ideas@korrin.example?subject=Orbilo - Suggestions"});
}

TEST_F(LinuxShellTest, AMissingLocalPathOrAMissingXdgOpenIsAFailure) {
    // " http://..." has no scheme (nothing is trimmed): it is a relative path, and none exists.
    for (const std::string& target : {m_folder + "/missing.txt", std::string("relative/missing"),
                                      std::string(" http://leading.space.example"), std::string()}) {
        EXPECT_THROW(m_shell.Run(target), ServiceError) << target;
        // OpenLink reports the same failures as false instead of throwing.
        EXPECT_FALSE(m_shell.OpenLink(target)) << target;
    }
    fs::create_directories(m_folder + "/empty-bin");
    // PATH now holds only an empty folder, so no xdg-open can be found.
    m_environment.Set("PATH", m_folder + "/empty-bin");
    EXPECT_THROW(m_shell.Run("https://www.korrin.example/"), ServiceError);
    EXPECT_FALSE(m_shell.OpenLink("mailto:bugs@korrin.example"));
}

TEST_F(LinuxShellTest, StartCommandLineGivesTheProgramExactlyItsArgumentsInItsOwnSession) {
    const std::string tools = m_folder + "/My Tools";
    fs::create_directories(tools);
    WriteRecorder(tools + "/recorder", m_record);
    // Double quotes around a path with a space, single quotes keeping $HOME literal, a
    // backslash-escaped space, a quoted ampersand and an empty pair of quotes give five arguments.
    m_shell.StartCommandLine("\"" + tools + "/recorder\" \"two words\" 'single $HOME' back\\ slash '&' \"\"");
    EXPECT_EQ(WaitForRecord(m_record), (Words{"two words", "single $HOME", "back slash", "&", ""}));
    // A session id different from the test's shows the program was started in a session of its
    // own.
    EXPECT_NE(std::stol(ReadText(m_record + ".sid")), static_cast<long>(::getsid(0)));

    m_environment.Set("PATH", tools + ":/usr/bin:/bin");  // found through PATH
    // The name alone is looked up on PATH, and "a?b" is passed as written, not matched against
    // files.
    m_shell.StartCommandLine("recorder a?b");
    EXPECT_EQ(WaitForRecord(m_record), Words{"a?b"});

    // A Launch List program is its bare path, spaces and all: the whole line is the program.
    m_shell.StartCommandLine(tools + "/recorder");
    // A line that is just the program's path gives it no arguments.
    EXPECT_EQ(WaitForRecord(m_record), Words{});
}

TEST_F(LinuxShellTest, AProgramThatCannotStartIsAFailure) {
    WriteText(m_folder + "/not-executable", "#!/bin/sh\n");
    // Empty and blank lines, a missing path, a name not on PATH, a file without execute bits and
    // an unterminated quote each throw.
    for (const std::string& line : {std::string(), std::string("   "), std::string("/no/such/program"),
                                    std::string("orbilo-no-such-program --flag"),
                                    m_folder + "/not-executable", std::string("\"unterminated")}) {
        EXPECT_THROW(m_shell.StartCommandLine(line), ServiceError) << line;
    }
}

TEST_F(LinuxShellTest, SpecialFoldersAreXdgUserDirsAndFreedesktopPlaces) {
    const std::string home = m_folder + "/home";
    m_environment.Set("HOME", home);
    m_environment.Set("XDG_DATA_HOME", home + "/.local/share");
    // $HOME is expanded, a trailing slash is dropped, the comment line is skipped, and the
    // misspelled key does not count as the templates folder.
    WriteText(m_folder + "/config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\n"
              "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
              "XDG_DOCUMENTS_DIR=\"/data/My Documents/\"\n"
              "XDG_TEMPLATESX_DIR=\"$HOME/not this one\"\n");
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"AllUsersDesktop", ""},
        {"AllUsersStartMenu", "/usr/share/applications"},
        {"AllUsersPrograms", "/usr/share/applications"},
        {"AllUsersStartup", "/etc/xdg/autostart"},
        {"Desktop", home + "/Schreibtisch"},
        {"Favorites", ""},
        {"Fonts", home + "/.local/share/fonts"},
        {"MyDocuments", "/data/My Documents"},
        {"NetHood", ""},
        {"PrintHood", ""},
        {"Programs", home + "/.local/share/applications"},
        {"Recent", ""},
        {"SendTo", ""},
        {"StartMenu", home + "/.local/share/applications"},
        {"Startup", m_folder + "/config/autostart"},
        {"Templates", home},  // not configured: home, as xdg-user-dir answers
        {"sendto", ""},
        {"DESKTOP", home + "/Schreibtisch"},
        {"NoSuchFolder", ""},
    };
    // Names are matched ignoring case; names with no Linux counterpart and unknown names give an
    // empty path.
    for (const auto& c : cases) EXPECT_EQ(m_shell.SpecialFolder(c.name), c.path) << c.name;

    fs::remove(m_folder + "/config/user-dirs.dirs");
    // Without user-dirs.dirs, Desktop falls back to HOME/Desktop and MyDocuments to HOME itself.
    EXPECT_EQ(m_shell.SpecialFolder("Desktop"), home + "/Desktop");
    EXPECT_EQ(m_shell.SpecialFolder("MyDocuments"), home);
}

// Linux passes no single argument longer than MAX_ARG_STRLEN (32 pages, 128 KiB) to a program.
// Up to that a target reaches xdg-open whole; beyond it the start fails, and says so, rather
// than handing on a cut one.
TEST_F(LinuxShellTest, LongTargetsReachTheProgramWholeOrFailToStart) {
    // The prefix is 23 characters, so the URL is 40021 characters in all, well under the limit.
    const std::string longUrl = "https://example.org/?q=" + std::string(40021 - 23, 'a');
    m_shell.Run(longUrl);
    EXPECT_EQ(WaitForRecord(m_record), Words{longUrl});
    // The same URL through a command line, with xdg-open found on PATH.
    m_shell.StartCommandLine("xdg-open " + longUrl);
    EXPECT_EQ(WaitForRecord(m_record), Words{longUrl});

    // 23 + 131072 = 131095 characters, over the 131072-byte limit for one argument.
    const std::string tooLong = "https://example.org/?q=" + std::string(128 * 1024, 'a');
    EXPECT_THROW(m_shell.Run(tooLong), ServiceError);
    EXPECT_THROW(m_shell.StartCommandLine("xdg-open " + tooLong), ServiceError);
    EXPECT_FALSE(m_shell.OpenLink(tooLong));
    // No record file: nothing was started with a shortened target.
    EXPECT_FALSE(fs::exists(m_record));
}

// A fresh account has none of these folders; a folder command must still open them.
TEST_F(LinuxShellTest, MissingPerUserSpecialFoldersAreMadeThenOpened) {
    // A fixed umask of 022 makes the modes below predictable; it is put back after the checks.
    const mode_t previousMask = ::umask(022);
    const std::string home = m_folder + "/home";
    const std::string data = m_folder + "/data/share";  // neither it nor its parent exists
    fs::create_directories(home);
    fs::create_directories(m_folder + "/config/autostart");
    // 0740, which the Startup case expects to find unchanged.
    fs::permissions(m_folder + "/config/autostart", fs::perms::owner_all | fs::perms::group_read);
    m_environment.Set("HOME", home);
    m_environment.Set("XDG_DATA_HOME", data);
    // Documents lies under HOME and may be made; Templates lies outside HOME and must not be.
    WriteText(m_folder + "/config/user-dirs.dirs",
              "XDG_DOCUMENTS_DIR=\"$HOME/Papers/Current\"\n"
              "XDG_TEMPLATES_DIR=\"" +
                  m_folder + "/unmounted/Templates\"\n");
    const struct {
        const char* name;
        std::string path;
        unsigned mode;  // 0: not made
    } cases[] = {
        {"Fonts", data + "/fonts", 0700},
        {"Programs", data + "/applications", 0700},
        {"StartMenu", data + "/applications", 0700},
        {"Startup", m_folder + "/config/autostart", 0740},  // there already: left as it is
        {"Desktop", home + "/Desktop", 0755},
        {"MyDocuments", home + "/Papers/Current", 0755},
        {"Templates", m_folder + "/unmounted/Templates", 0},  // outside home: never made
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_shell.SpecialFolder(c.name), c.path) << c.name;
        if (c.mode == 0) {
            EXPECT_FALSE(fs::exists(c.path)) << c.name;
        } else {
            ASSERT_TRUE(fs::is_directory(c.path)) << c.name;
            EXPECT_EQ(PermissionBits(c.path), c.mode) << c.name;
        }
    }
    // The parents the conventions name are private too.
    EXPECT_EQ(PermissionBits(m_folder + "/data"), 0700u);
    // Papers, made under home as a parent of Documents, gets 0755 under the umask of 022.
    EXPECT_EQ(PermissionBits(home + "/Papers"), 0755u);
    ::umask(previousMask);

    // The folder just made is handed to xdg-open like any other.
    m_shell.OpenFolder(m_shell.SpecialFolder("Fonts"));
    EXPECT_EQ(WaitForRecord(m_record), Words{data + "/fonts"});
}

TEST_F(LinuxShellTest, ASpecialFolderThatCannotBeMadeFailsToOpen) {
    // A regular file where a folder is needed, so nothing below it can be created.
    WriteText(m_folder + "/blocker", "a file where a folder should be");
    m_environment.Set("XDG_DATA_HOME", m_folder + "/blocker/share");
    const std::string fonts = m_shell.SpecialFolder("Fonts");
    // The path is still named even though it cannot be made.
    EXPECT_EQ(fonts, m_folder + "/blocker/share/fonts");
    EXPECT_THROW(m_shell.OpenFolder(fonts), ServiceError);
    // The failed open started no xdg-open.
    EXPECT_FALSE(fs::exists(m_record));
}

TEST_F(LinuxShellTest, CreateShortcutWritesATrustedExecutableDesktopEntry) {
    const std::string gioRecord = m_folder + "/gio.record";
    // gio records into its own file, apart from xdg-open's.
    WriteRecorder(m_bin + "/gio", gioRecord);
    const std::string program = m_folder + "/My Apps/Orbilo/";
    fs::create_directories(program);
    WriteText(program + "Orbilo.bin", "");
    WriteText(program + "Orbilo.png", "");
    fs::create_directories(m_folder + "/Desktop");
    const std::string entry = m_folder + "/Desktop/Orbilo.desktop";
    // An entry already at that name, which the new launcher replaces.
    WriteText(entry, "an older launcher");

    ShortcutInfo shortcut;
    // No .desktop suffix on the name: it is added once, and the check at the end shows it is not
    // doubled.
    shortcut.shortcutPath = m_folder + "/Desktop/Orbilo";
    shortcut.targetPath = program + "Orbilo.bin";
    shortcut.workingDirectory = program;
    // An icon location of a program path and an index; the entry uses the .png beside the program
    // with the same stem.
    shortcut.iconLocation = program + "Orbilo.bin, 0";
    shortcut.description = "Orbilo";
    shortcut.hotkey = "CTRL+SHIFT+L";
    m_shell.CreateShortcut(shortcut);

    // Exec wraps the target in double quotes, Path keeps the trailing slash, and the hotkey is
    // spelled Ctrl+Shift+L.
    EXPECT_EQ(ReadText(entry), "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Orbilo\nComment=Orbilo\n"
                               "Exec=\"" + program + "Orbilo.bin\"\nPath=" + program + "\nIcon=" + program +
                                   "Orbilo.png\nTerminal=false\nX-KDE-Shortcuts=Ctrl+Shift+L\n");
    // Execute bits for owner, group and others.
    EXPECT_EQ(PermissionBits(entry) & 0111, 0111u);
    // The entry is marked through gio with metadata::trusted set to true.
    EXPECT_EQ(WaitForRecord(gioRecord), (Words{"set", entry, "metadata::trusted", "true"}));
    EXPECT_FALSE(fs::exists(m_folder + "/Desktop/Orbilo.desktop.desktop"));
}

TEST_F(LinuxShellTest, AShortcutIconFallsBackToTheThemesProgramIconAndGioIsOptional) {
    // Only the recording xdg-open on PATH: no gio to mark the entry trusted.
    m_environment.Set("PATH", m_bin);
    ShortcutInfo shortcut;
    shortcut.shortcutPath = m_folder + "/Orbilo.desktop";
    shortcut.targetPath = "/opt/Orbilo/Orbilo.bin";
    // A target in a folder this test does not create, so no matching .png is found and the theme's
    // icon name is used.
    shortcut.iconLocation = "/opt/Orbilo/Orbilo.bin, 0";
    m_shell.CreateShortcut(shortcut);
    const std::string text = ReadText(m_folder + "/Orbilo.desktop");
    EXPECT_NE(text.find("\nIcon=application-x-executable\n"), std::string::npos) << text;
    // With no hotkey the entry has no X-KDE-Shortcuts line.
    EXPECT_EQ(text.find("X-KDE-Shortcuts"), std::string::npos) << text;

    shortcut.targetPath = "";
    // An empty target and a shortcut in a missing folder both throw.
    EXPECT_THROW(m_shell.CreateShortcut(shortcut), ServiceError);
    shortcut.targetPath = "/opt/Orbilo/Orbilo.bin";
    shortcut.shortcutPath = m_folder + "/no such folder/Orbilo";
    EXPECT_THROW(m_shell.CreateShortcut(shortcut), ServiceError);
}

// The settings programs and the software centres, each recording into its own file, alone on
// PATH so that nothing installed on the machine can answer instead.
class SettingsPanelShellTest : public LinuxShellTest {
  protected:
    // Each settings program and software centre records into its own file; PATH holds only m_bin.
    void SetUp() override {
        LinuxShellTest::SetUp();
        for (const char* program :
             {"gnome-control-center", "systemsettings", "gnome-software", "plasma-discover"}) {
            WriteRecorder(m_bin + "/" + program, Record(program));
        }
        m_environment.Set("PATH", m_bin);
    }
    std::string Record(const std::string& program) const { return m_folder + "/" + program + ".record"; }
};

TEST_F(SettingsPanelShellTest, AnAppletOpensTheDesktopsSettingsPanel) {
    const std::string windowsLine = "rundll32.exe shell32.dll,Control_RunDLL timedate.cpl";
    // XDG_CURRENT_DESKTOP may list several desktops separated by colons; GNOME among them picks
    // the GNOME programs.
    m_environment.Set("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    m_shell.OpenPanelApplet("datetime", windowsLine);
    EXPECT_EQ(WaitForRecord(Record("gnome-control-center")), Words{"datetime"});
    m_shell.OpenPanelApplet("controlpanel", "rundll32.exe shell32.dll,Control_RunDLL");
    // The whole control panel opens the settings program with no arguments.
    EXPECT_EQ(WaitForRecord(Record("gnome-control-center")), Words{});
    m_shell.OpenPanelApplet("addremove", "rundll32.exe shell32.dll,Control_RunDLL appwiz.cpl");
    EXPECT_EQ(WaitForRecord(Record("gnome-software")), Words{"--mode=installed"});

    m_environment.Set("XDG_CURRENT_DESKTOP", "KDE");
    m_shell.OpenPanelApplet("datetime", windowsLine);
    EXPECT_EQ(WaitForRecord(Record("systemsettings")), Words{"kcm_clock"});
    m_shell.OpenPanelApplet("addremove", "rundll32.exe shell32.dll,Control_RunDLL appwiz.cpl");
    // Under KDE the software centre gets --mode and Installed as two separate arguments.
    EXPECT_EQ(WaitForRecord(Record("plasma-discover")), (Words{"--mode", "Installed"}));
}

TEST_F(SettingsPanelShellTest, AnAppletWithoutEquivalentOrWithoutSettingsProgramFails) {
    m_environment.Set("XDG_CURRENT_DESKTOP", "GNOME");
    // Applets with no counterpart, and one with an empty command line, throw.
    EXPECT_THROW(
        m_shell.OpenPanelApplet("addnewhardware", "rundll32.exe shell32.dll,Control_RunDLL sysdm.cpl @1"),
        ServiceError);
    EXPECT_THROW(m_shell.OpenPanelApplet("joystick", "rundll32.exe shell32.dll,Control_RunDLL joy.cpl"),
                 ServiceError);
    EXPECT_THROW(m_shell.OpenPanelApplet("fonts", ""), ServiceError);

    // A file that cannot be run and a folder under the programs' names are not the programs: the
    // next one that can run is taken, and with none left the applet fails.
    const std::string datetime = "rundll32.exe shell32.dll,Control_RunDLL timedate.cpl";
    fs::remove(m_bin + "/gnome-control-center");
    // A script without execute bits, and a folder under the name systemsettings5: neither can be
    // run.
    WriteText(m_bin + "/gnome-control-center", "#!/bin/sh\n");
    fs::create_directories(m_bin + "/systemsettings5");
    m_shell.OpenPanelApplet("datetime", datetime);
    // Even with GNOME as the desktop, systemsettings is taken once GNOME's settings program cannot
    // run.
    EXPECT_EQ(WaitForRecord(Record("systemsettings")), Words{"kcm_clock"});

    fs::remove(m_bin + "/systemsettings");
    for (const char* desktop : {"GNOME", "KDE", ""}) {
        m_environment.Set("XDG_CURRENT_DESKTOP", desktop);
        // With no runnable settings program left, every desktop value fails, the empty one
        // included.
        EXPECT_THROW(m_shell.OpenPanelApplet("datetime", datetime), ServiceError) << desktop;
    }
}

// A stand-in xdg-mime that records its arguments, then runs the given shell lines.
class DialTest : public LinuxShellTest {
  protected:
    void SetUp() override {
        LinuxShellTest::SetUp();
        // Only m_bin is on PATH, so xdg-mime and xdg-open are the scripts written here.
        m_environment.Set("PATH", m_bin);
    }
    void WriteXdgMime(const std::string& body) {
        WriteText(m_bin + "/xdg-mime",
                  "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s\\0' \"$@\" > '" + Query() + "'\n" + body + "\n");
        fs::permissions(m_bin + "/xdg-mime", fs::perms::owner_all);
    }
    std::string Query() const { return m_folder + "/query"; }
    const std::string m_number = "+1 555 0100";
};

TEST_F(DialTest, ARegisteredTelHandlerGetsTheNumberThroughXdgOpen) {
    WriteXdgMime("echo org.gnome.Calls.desktop");
    EXPECT_EQ(m_shell.Dial(m_number, "Orbilo"), 0);
    EXPECT_EQ(WaitForRecord(m_record), Words{"tel:+1 555 0100"});
    // 35 bytes: "query", "default" and "x-scheme-handler/tel", each followed by a NUL.
    EXPECT_EQ(ReadText(Query()), std::string("query\0default\0x-scheme-handler/tel\0", 35));

    fs::remove(m_bin + "/xdg-open");
    // A handler exists but xdg-open is gone: -1.
    EXPECT_EQ(m_shell.Dial(m_number, "Orbilo"), -1);
}

TEST_F(DialTest, AnEmptyNumberIsInvalidAndNoHandlerMeansNoDialer) {
    WriteXdgMime("echo org.gnome.Calls.desktop");
    EXPECT_EQ(m_shell.Dial("", "Orbilo"), -4);
    // An empty number gives -4 before xdg-mime is ever run.
    EXPECT_FALSE(fs::exists(Query()));  // nothing was asked for an empty number

    const struct {
        const char* body;
        int code;
    } cases[] = {
        {"true", -2},
        {"printf ' \\n'", -2},
        {"exit 1", -2},
        {"echo org.gnome.Calls.desktop; exit 3", -2},
        // Whether a dialer exists is unknown: a hung query, or one that floods its output.
        {"exec sleep 60", -1},
        {"while :; do echo org.gnome.Calls.desktop; done", -1},
    };
    for (const auto& c : cases) {
        // Each case rewrites xdg-mime with its own body before dialing.
        WriteXdgMime(c.body);
        EXPECT_EQ(m_shell.Dial(m_number, "Orbilo"), c.code) << c.body;
    }
    fs::remove(m_bin + "/xdg-mime");
    // Without xdg-mime the answer is -2, the same as an empty answer.
    EXPECT_EQ(m_shell.Dial(m_number, "Orbilo"), -2);
}

}  // namespace
}  // namespace orbilo::platform
