// Whole-file reading that never trusts the file: only regular files, never more than a cap,
// and a FIFO or device planted under a data file's name cannot block the program.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>

#include "services/FileSystem.h"

namespace orbilo::platform {

// Which file a stat(2) answer describes, and how it looked.
FileStamp StampOf(const struct stat& info);

// The file's bytes. Throws ServiceError when it is missing, not a regular file, unreadable or
// larger than maxBytes. With noFollow a symbolic link at the path is refused, not followed.
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes, bool noFollow = false);

// At most maxBytes from the start of a regular file, never through a symbolic link at the path,
// with whether that is the whole file and the file's stamp as it was opened.
FileHead ReadFileHeadNoFollow(const std::string& path, std::size_t maxBytes);

// As ReadWholeFile, but a missing file (or a missing folder on the way) gives nullopt.
std::optional<std::string> ReadFileIfPresent(const std::string& path, std::size_t maxBytes);

}  // namespace orbilo::platform
