// Fuzzes the Launch List load over the in-memory file system: the input is the Web list file
// (whose items are never tested for existence), read with or without a count. Whatever it holds,
// the load ends, and a save and a second load give the user the same items again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FakeFileSystem.h"
#include "FuzzCheck.h"
#include "core/Context.h"
#include "format/FileCommit.h"
#include "launchlist/LaunchListStore.h"

using namespace orbilo;

namespace {

const std::string kWebFile = "/data/Orbilo/ListWeb.Korrin";

Context MakeContext(int webLast) {
    Context ctx;
    ctx.location.MediaDriveLetter = "/";
    ctx.location.DataFolder = "/data/Orbilo";
    ctx.files.listProg = "/data/Orbilo/ListProg.Korrin";
    ctx.files.listFile = "/data/Orbilo/ListFile.Korrin";
    ctx.files.listFold = "/data/Orbilo/ListFold.Korrin";
    ctx.files.listWeb = kWebFile;
    // A count below -1 stands for a settings file that could not be read: every file to its end.
    ctx.settingsFile.readWhole = webLast >= -1;
    ctx.settingsFile.ListWebLast = webLast;
    return ctx;
}

LaunchGroup Load(test::FakeFileSystem& fileSystem, int webLast, int* savedLast) {
    Context ctx = MakeContext(webLast);
    LaunchListStore store(ctx.location, ctx.files, ctx.home, ctx.settingsFile, ctx.launchList, fileSystem);
    store.Load();
    const LaunchGroup loaded = ctx.launchList[Group::Web];
    if (savedLast != nullptr) {
        store.SaveCounts(0, 0);
        *savedLast = ctx.settingsFile.ListWebLast;
        // The list files go through the same one commit as the exit save.
        std::vector<CommitFile> files;
        for (PlannedListFile& planned : store.TakePlannedFiles()) {
            files.push_back(
                {fileSystem.GetFileName(planned.path), std::move(planned.content), std::move(planned.tail)});
        }
        if (FileCommit(fileSystem, ctx.location.DataFolder).Commit(files).committed) store.Committed();
    }
    return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the count: -2 (none), -1 (empty) and 0 to 253.
    const int webLast = static_cast<int>(data[0]) - 2;
    test::FakeFileSystem fileSystem;
    fileSystem.AddDrive("/", 2, "/");
    fileSystem.AddFolder("/data/Orbilo");
    fileSystem.AddFile(kWebFile, std::string(reinterpret_cast<const char*>(data + 1), size - 1));

    int savedLast = -1;
    const LaunchGroup first = Load(fileSystem, webLast, &savedLast);
    FUZZ_CHECK(first.Count() <= static_cast<int>(size));
    const LaunchGroup second = Load(fileSystem, savedLast, nullptr);
    FUZZ_CHECK(second == first);
    return 0;
}
