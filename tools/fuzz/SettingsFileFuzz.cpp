// Fuzzes the settings file read over the in-memory file system: any content either reads whole
// or falls back to the defaults, and a whole read written back reads as the very same values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FakeAutostart.h"
#include "FakeFileSystem.h"
#include "FuzzCheck.h"
#include "core/MessageSink.h"
#include "core/Options.h"
#include "settings/SettingsFile.h"
#include "settings/StartupRegistration.h"

using namespace orbilo;

namespace {

// No message is ever expected of a read; one would only be answered OK.
class SilentMessages : public MessageSink {
  public:
    MessageAnswer Show(MessageId) override { return MessageAnswer::Ok; }
    MessageAnswer ShowPlain(const std::string&, PlainEnding) override { return MessageAnswer::Ok; }
    void ReportBug(const std::string&) override {}
    bool EndRequested() const override { return false; }
};

// Holds one settings file in the in-memory file system at files.settings. Members are built in
// declaration order, so registration and settingsFile are declared last because they take
// references to the members above them.
struct World {
    explicit World(const std::string& content) {
        app.programName = "Orbilo";
        app.executableSuffix = ".bin";
        location.StartFolder = "/home/ann/apps/";
        location.ProgramFolder = "/home/ann/apps/";
        files.settings = "/data/Orbilo/Set.Korrin";
        fileSystem.AddDrive("/", 2, "/");
        fileSystem.AddFolder("/data/Orbilo");
        fileSystem.AddFile(files.settings, content);
    }
    // Returns true only when the file reads whole; the values land in state and options.
    bool Read() { return settingsFile.Read(); }

    AppIdentity app;
    Location location;
    DataFiles files;
    OptionState options;
    SettingsFileState state;
    test::FakeFileSystem fileSystem;
    test::FakeAutostart autostart;
    SilentMessages messages;
    StartupRegistration registration{app, location, options, autostart, messages};
    SettingsFile settingsFile{location, files, options, state, fileSystem, registration};
};

// Compares the read flag, the list and machine counts, the window position and the remembered
// folder one by one; options are compared apart, by the caller.
bool Same(const SettingsFileState& a, const SettingsFileState& b) {
    return a.readWhole == b.readWhole && a.ListFileLast == b.ListFileLast &&
           a.ListFoldLast == b.ListFoldLast && a.ListProgLast == b.ListProgLast &&
           a.ListWebLast == b.ListWebLast && a.MachineFileLast == b.MachineFileLast &&
           a.MachineFoldLast == b.MachineFoldLast && a.MachineProgLast == b.MachineProgLast &&
           a.Top == b.Top && a.Left == b.Left && a.RememberedFolder == b.RememberedFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World first(std::string(reinterpret_cast<const char*>(data), size));
    const bool whole = first.Read();
    // Read's result and the readWhole flag it stores must agree in both cases.
    FUZZ_CHECK(whole == first.state.readWhole);
    if (!whole) {
        // A file that does not read whole leaves every compared value at its default-constructed
        // value.
        FUZZ_CHECK(Same(first.state, SettingsFileState{}));
        return 0;
    }
    FUZZ_CHECK(first.settingsFile.Write());
    // A fresh World reads only the bytes the first one wrote, so no state is carried over from the
    // first read.
    World second(first.fileSystem.Content(first.files.settings));
    FUZZ_CHECK(second.Read());
    // The options come from the same file, so they must round-trip along with the state.
    FUZZ_CHECK(Same(first.state, second.state) && first.options.Options == second.options.Options);
    return 0;
}
