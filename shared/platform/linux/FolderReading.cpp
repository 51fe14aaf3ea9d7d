/*
 * Lists a folder's subfolders and files for display, leaving out dot-names and the names in the
 * folder's ".hidden" file. Entries are sorted by the d_type that readdir reports where it is
 * certain. Links, untyped entries and (under the programs filter) regular files without the suffix
 * are collected and classified by stat instead, on two threads when there are many. Both lists are
 * sorted naturally at the end. ListingWithin runs any such read on a detached thread that shares a
 * reference-counted job with the caller. The caller waits on a condition variable, so a volume
 * that hangs costs at most the wait and gives NotAnswering.
 */
#include "platform/linux/FolderReading.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "format/NaturalOrder.h"

namespace orbilo::platform {
namespace {

// The suite's own executables carry ".bin" (execute bits do not survive on a FAT stick).
bool HasProgramSuffix(std::string_view name) {
    constexpr std::string_view kSuffix = ".bin";
    // Strictly longer than the suffix, so the bare name ".bin" is no program.
    return name.size() > kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix;
}

bool IsProgramMode(mode_t mode) {
    // Any one of the three execute bits is enough.
    return (mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

void SortNaturally(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
}

// File managers also hide the names listed in the folder's ".hidden" file.
std::vector<std::string> HiddenNames(int folderFd) {
    // 1 MiB; a longer ".hidden" is used only up to the last whole chunk that fits.
    constexpr std::size_t kMaxBytes = 1024u * 1024u;
    std::vector<std::string> names;
    // O_NOFOLLOW: a symbolic link named ".hidden" fails to open, and then nothing is hidden.
    const int fd = ::openat(folderFd, ".hidden", O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return names;
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // End of file, a read error or a chunk that would pass the cap all stop the reading; what
        // was read so far is still used.
        if (got <= 0 || content.size() + static_cast<std::size_t>(got) > kMaxBytes) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        // Empty lines are skipped; the name is taken verbatim, with nothing trimmed.
        if (end > start) names.emplace_back(content, start, end - start);
        start = end + 1;
    }
    // Sorted so that the loop below can use binary_search.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

FolderListing ReadFolder(const std::string& folder, FileFilter filter) {
    FolderListing listing;
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        listing.status = ListingStatus::Unreadable;
        return listing;
    }
    // On success the DIR owns folderFd, and closedir closes it; only a failed fdopendir leaves it
    // to close here.
    DIR* entries = ::fdopendir(folderFd);
    if (entries == nullptr) {
        ::close(folderFd);
        listing.status = ListingStatus::Unreadable;
        return listing;
    }
    const std::vector<std::string> hidden = HiddenNames(folderFd);
    // Names whose kind or mode only a stat tells: links, file systems that give no type, and
    // regular files when only programs are wanted.
    std::vector<std::string> examine;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name(entry->d_name);
        // Hidden entries (and "." and "..") stay hidden, as in a file manager.
        if (name.empty() || name.front() == '.') continue;
        if (!hidden.empty() && std::binary_search(hidden.begin(), hidden.end(), name)) continue;
        // DT_DIR is taken at its word; other kinds (FIFOs, sockets, devices) are dropped without a
        // stat.
        const unsigned char type = entry->d_type;
        if (type == DT_DIR) {
            listing.folders.emplace_back(name);
        } else if (type == DT_REG && (filter == FileFilter::All || HasProgramSuffix(name))) {
            listing.files.emplace_back(name);
        } else if (type == DT_REG || type == DT_LNK || type == DT_UNKNOWN) {
            examine.emplace_back(name);
        }
    }
    // A stat each is most of the time of a large folder of programs: two threads share them.
    std::vector<unsigned char> kinds(examine.size(), 0);  // 0 skip, 1 folder, 2 file
    const auto classify = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            struct stat info {};
            // The stat follows links, so a link to a folder lists as a folder. A broken link or a
            // name removed meanwhile fails and is skipped.
            if (::fstatat(folderFd, examine[i].c_str(), &info, 0) != 0) continue;
            if (S_ISDIR(info.st_mode)) {
                kinds[i] = 1;
            } else if (S_ISREG(info.st_mode) && (filter == FileFilter::All || HasProgramSuffix(examine[i]) ||
                                                 IsProgramMode(info.st_mode))) {
                kinds[i] = 2;
            }
        }
    };
    constexpr std::size_t kShareFrom = 4096;
    // For 5000 names the helper examines 2500 to 4999 and this thread 0 to 2499; below 4096 one
    // thread does all.
    const std::size_t half = examine.size() / 2;
    bool shared = false;
    if (examine.size() >= kShareFrom) {
        try {
            std::thread helper(classify, half, examine.size());
            classify(0, half);
            helper.join();
            shared = true;
        } catch (const std::system_error&) {
            shared = false;
        }
    }
    if (!shared) classify(0, examine.size());
    // Stat-classified names go after the ones typed by readdir; the sorts below fix the order.
    for (std::size_t i = 0; i < examine.size(); ++i) {
        if (kinds[i] == 1) listing.folders.push_back(std::move(examine[i]));
        if (kinds[i] == 2) listing.files.push_back(std::move(examine[i]));
    }
    ::closedir(entries);
    SortNaturally(listing.folders);
    SortNaturally(listing.files);
    return listing;
}

FolderListing ReadFolderWithin(const std::string& folder, FileFilter filter, std::chrono::milliseconds wait) {
    // The folder is copied into the closure, which may outlive this call.
    return ListingWithin([folder, filter] { return ReadFolder(folder, filter); }, wait);
}

FolderListing ListingWithin(std::function<FolderListing()> read, std::chrono::milliseconds wait) {
    struct Job {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        FolderListing listing;
    };
    // The detached thread holds its own reference, so the job outlives a caller that gave up
    // waiting.
    auto job = std::make_shared<Job>();
    try {
        std::thread([job, read] {
            FolderListing listing = read();
            // The lock is taken only once the read is done, so a slow read never holds up the
            // waiting caller.
            const std::lock_guard<std::mutex> lock(job->mutex);
            job->listing = std::move(listing);
            job->finished = true;
            job->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: better a wait on this one than no list at all.
        return read();
    }
    std::unique_lock<std::mutex> lock(job->mutex);
    // The predicate also covers a thread that finished before the wait began.
    if (!job->done.wait_for(lock, wait, [&job] { return job->finished; })) {
        FolderListing late;
        late.status = ListingStatus::NotAnswering;
        return late;
    }
    return std::move(job->listing);
}

}  // namespace orbilo::platform
