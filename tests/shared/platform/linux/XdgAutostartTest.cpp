// The autostart entry that starts the launcher with the desktop session: its exact bytes, the
// quoting of any executable path, and entries that are marked deleted or written by others.
#include "platform/linux/XdgAutostart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "TestFiles.h"
#include "format/SettingsKeys.h"
#include "services/ServiceError.h"
#include "support/TestEnvironment.h"

namespace orbilo::platform {
namespace {

namespace fs = std::filesystem;
using test::FolderNames;
using test::ReadText;
using test::WriteText;

class XdgAutostartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_config = orbilo::test::MakeTempFolder("config");
        const char* previous = std::getenv("XDG_CONFIG_HOME");
        m_savedConfig = previous != nullptr ? previous : "";
        setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
    }
    void TearDown() override { setenv("XDG_CONFIG_HOME", m_savedConfig.c_str(), 1); }

    std::string Folder() const { return m_config + "/autostart"; }
    std::string Entry() const { return Folder() + "/KorrinsLauncher.desktop"; }

    std::string m_config;
    std::string m_savedConfig;
    XdgAutostart m_autostart{kStartupValueName};
};

TEST_F(XdgAutostartTest, TheRegistrationIsAnAutostartEntry) {
    EXPECT_EQ(m_autostart.RegisteredProgram(), std::nullopt);
    m_autostart.Register("/opt/My Apps/Orbilo/Orbilo.bin");
    EXPECT_EQ(m_autostart.EntryPath(), Entry());
    EXPECT_EQ(ReadText(Entry()),
              "[Desktop Entry]\nType=Application\nName=KorrinsLauncher\n"
              "Exec=\"/opt/My Apps/Orbilo/Orbilo.bin\"\nPath=/opt/My Apps/Orbilo/\n"
              "Terminal=false\nX-GNOME-Autostart-enabled=true\n");
    EXPECT_EQ(m_autostart.RegisteredProgram(), "/opt/My Apps/Orbilo/Orbilo.bin");

    m_autostart.Remove();
    EXPECT_FALSE(fs::exists(Entry()));
    EXPECT_EQ(m_autostart.RegisteredProgram(), std::nullopt);
    // Nothing left to remove is no failure, and removing creates nothing.
    EXPECT_NO_THROW(m_autostart.Remove());
    EXPECT_TRUE(FolderNames(Folder()).empty());

    EXPECT_THROW(m_autostart.Register(""), ServiceError);
    EXPECT_FALSE(fs::exists(Entry()));
}

TEST_F(XdgAutostartTest, AnyExecutablePathSurvivesTheExecQuoting) {
    const std::string values[] = {
        "/opt/Orbilo/Orbilo.bin",
        "/opt/100% \"quoted\" $HOME `cmd` back\\slash/Orbilo.bin",
        "/opt/tab\there;and&more (x)/Orbilo.bin",
    };
    for (const auto& value : values) {
        m_autostart.Register(value);
        EXPECT_EQ(m_autostart.RegisteredProgram(), value);
    }
    // The quoting of the entry itself, as the Desktop Entry rules give it: the quote, the dollar
    // sign, the grave accent and the backslash escaped inside double quotes, '%' doubled, and the
    // whole value then string-escaped (every backslash doubled).
    m_autostart.Register("/opt/a\"b$c`d\\e%f");
    EXPECT_NE(ReadText(Entry()).find("Exec=\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f\"\n"), std::string::npos);
}

TEST_F(XdgAutostartTest, EntriesMarkedDeletedOrWrittenByOthers) {
    struct Row {
        const char* what;
        const char* text;
        std::optional<std::string> program;
    };
    const Row rows[] = {
        {"marked deleted", "[Desktop Entry]\nType=Application\nExec=/opt/x\nHidden=true\n", std::nullopt},
        {"with arguments: the whole command", "[Desktop Entry]\nExec=/opt/x --quiet\n", "/opt/x --quiet"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WriteText(Entry(), row.text);
        EXPECT_EQ(m_autostart.RegisteredProgram(), row.program);
    }

    WriteText(Entry(), "[Desktop Entry]\nType=Application\n");
    EXPECT_THROW(m_autostart.RegisteredProgram(), ServiceError);

    // Registering replaces any of them whole, and leaves no temporary file beside the entry.
    m_autostart.Register("/opt/Orbilo/Orbilo.bin");
    EXPECT_EQ(m_autostart.RegisteredProgram(), "/opt/Orbilo/Orbilo.bin");
    EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{"KorrinsLauncher.desktop"});
}

TEST_F(XdgAutostartTest, AnEntryThatCannotBeRemovedIsAFailure) {
    fs::create_directories(Entry() + "/inside");
    EXPECT_THROW(m_autostart.Remove(), ServiceError);
    EXPECT_TRUE(fs::exists(Entry() + "/inside"));
}

}  // namespace
}  // namespace orbilo::platform
