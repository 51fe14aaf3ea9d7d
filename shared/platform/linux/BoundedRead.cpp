// Bounded, non-blocking whole-file reads for data files, settings and kernel tables.
#include "platform/linux/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/linux/SystemError.h"

namespace orbilo::platform {
namespace {

class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

  private:
    int m_fd;
};

// Opens a regular file for reading; -1 for a missing file when missingIsAbsent is set.
int OpenRegular(const std::string& path, bool missingIsAbsent, bool noFollow, struct stat& info) {
    if (path.empty()) throw ServiceError("cannot read a file without a name");
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (noFollow ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        const int error = errno;
        if (missingIsAbsent && (error == ENOENT || error == ENOTDIR)) return -1;
        if (noFollow && error == ELOOP) throw ServiceError(path + " is a symbolic link, not a regular file");
        throw SystemError("cannot open " + path, error);
    }
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        throw SystemError("cannot examine " + path, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw ServiceError("not a regular file: " + path);
    }
    return fd;
}

// Reads up to maxBytes; true when the end of the file was reached within them.
bool ReadUpTo(int fd, const std::string& path, std::size_t maxBytes, std::size_t sizeHint,
              std::string& bytes) {
    // Files under /proc report a size of 0, and any file may grow while it is read: read until
    // the end, but never past the cap.
    bytes.reserve(std::min(sizeHint, maxBytes));
    char buffer[65536];
    for (;;) {
        const std::size_t room = maxBytes - bytes.size();
        // One byte past the cap tells a file of exactly maxBytes from a longer one.
        const std::size_t want = std::min(sizeof buffer, room + 1);
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw SystemError("cannot read " + path, errno);
        }
        if (got == 0) return true;
        const auto count = static_cast<std::size_t>(got);
        if (count > room) {
            bytes.append(buffer, room);
            return false;
        }
        bytes.append(buffer, count);
    }
}

// nullopt only for a missing file when missingIsAbsent is set.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, bool missingIsAbsent,
                                bool noFollow) {
    struct stat info {};
    const int fd = OpenRegular(path, missingIsAbsent, noFollow, info);
    if (fd < 0) return std::nullopt;
    Descriptor file(fd);
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        throw ServiceError("file too large: " + path);
    }
    std::string bytes;
    if (!ReadUpTo(file.Get(), path, maxBytes, static_cast<std::size_t>(info.st_size), bytes)) {
        throw ServiceError("file too large: " + path);
    }
    return bytes;
}

}  // namespace

FileStamp StampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes, bool noFollow) {
    return *Read(path, maxBytes, false, noFollow);
}

std::optional<std::string> ReadFileIfPresent(const std::string& path, std::size_t maxBytes) {
    return Read(path, maxBytes, true, false);
}

FileHead ReadFileHeadNoFollow(const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    Descriptor file(OpenRegular(path, false, true, info));
    FileHead head;
    head.stamp = StampOf(info);
    head.whole = ReadUpTo(file.Get(), path, maxBytes, static_cast<std::size_t>(info.st_size), head.bytes);
    return head;
}

}  // namespace orbilo::platform
