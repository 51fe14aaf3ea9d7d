// How long the Add To List box takes to read a folder of 1,000, 10,000 and 100,000 files on the
// real Linux file system, programs only and every file, against a bare readdir of the same
// folder in the same run (the least any listing must pay).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/linux/LinuxFileSystem.h"

namespace orbilo {
namespace {

namespace fs = std::filesystem;

// One folder per size for the whole run, removed at exit. A quarter of the files are programs
// (execute bit), a tenth carry ".bin", the rest are documents; one entry in fifty is a folder
// and one in a hundred is hidden.
class ListingFolders {
  public:
    static ListingFolders& Get() {
        static ListingFolders folders;
        return folders;
    }
    ListingFolders(const ListingFolders&) = delete;
    ListingFolders& operator=(const ListingFolders&) = delete;
    ~ListingFolders() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    const std::string& Folder(int entries) {
        auto found = m_folders.find(entries);
        if (found != m_folders.end()) return found->second;
        const fs::path folder = m_root / ("entries-" + std::to_string(entries));
        fs::create_directories(folder);
        char name[64];
        for (int i = 0; i < entries; ++i) {
            if (i % 50 == 0) {
                std::snprintf(name, sizeof name, "Folder %d", i);
                fs::create_directory(folder / name);
                continue;
            }
            const char* pattern =
                i % 100 == 1 ? ".hidden%d" : (i % 10 == 2 ? "tool%d.bin" : "Document %d.txt");
            if (i % 4 == 3) pattern = "program-%d";
            std::snprintf(name, sizeof name, pattern, i);
            const fs::path file = folder / name;
            std::ofstream(file) << 'x';
            if (i % 4 == 3) fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
        }
        return m_folders.emplace(entries, folder.string()).first->second;
    }

  private:
    ListingFolders() {
        const char* base = std::getenv("ORBILO_BENCH_DIR");
        m_root = fs::path(base != nullptr ? base : fs::temp_directory_path().string()) /
                 ("orbilo-listing-bench-" + std::to_string(::getpid()));
        fs::create_directories(m_root);
    }
    fs::path m_root;
    std::map<int, std::string> m_folders;
};

void BM_ListFolder(benchmark::State& state, FileFilter filter) {
    const std::string& folder = ListingFolders::Get().Folder(static_cast<int>(state.range(0)));
    platform::LinuxFileSystem fileSystem;
    std::size_t shown = 0;
    for (auto _ : state) {
        const FolderListing listing = fileSystem.ListFolder(folder, filter);
        if (listing.status != ListingStatus::Read) throw std::runtime_error("the folder was not read");
        shown = listing.files.size() + listing.folders.size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = static_cast<double>(shown);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ListPrograms(benchmark::State& state) {
    BM_ListFolder(state, FileFilter::Programs);
}

void BM_ListEveryFile(benchmark::State& state) {
    BM_ListFolder(state, FileFilter::All);
}

// The reference: the names as readdir gives them, nothing examined, nothing sorted.
void BM_BareReaddir(benchmark::State& state) {
    const std::string& folder = ListingFolders::Get().Folder(static_cast<int>(state.range(0)));
    std::size_t names = 0;
    for (auto _ : state) {
        DIR* entries = ::opendir(folder.c_str());
        if (entries == nullptr) throw std::runtime_error("cannot open the folder");
        names = 0;
        while (const dirent* entry = ::readdir(entries)) {
            std::string name(entry->d_name);
            benchmark::DoNotOptimize(name);
            ++names;
        }
        ::closedir(entries);
    }
    state.counters["shown"] = static_cast<double>(names);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_BareReaddir)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListPrograms)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListEveryFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orbilo
