#pragma once

#include <sys/types.h>

#include <string>

#include "common/file_descriptor.h"

namespace spinfolio {

/// A new file open for writing at path, made without following a link: a file or link that
/// stands at the path is removed first and the file is created exclusively, so that a link
/// planted there cannot redirect the write. Invalid, with errno telling why, when it cannot be
/// made (a folder at the path, a folder that cannot be written, a full disk).
FileDescriptor CreateFreshFile(const std::string& path, mode_t mode = 0666);

/// CreateFreshFile for a name in an open folder (or a path, given AT_FDCWD), so that a folder
/// replaced meanwhile cannot redirect the file.
FileDescriptor CreateFreshFileAt(int folderFd, const std::string& name, mode_t mode = 0666);

/// An empty file made as CreateFreshFile makes it, created and closed; the system's reason of a
/// failure.
std::error_code CreateFreshEmptyFile(const std::string& path);

/// Copies the bytes of the file from into a fresh file at to (made as CreateFreshFile makes it);
/// a copy that fails part way is removed. The system's reason of a failure.
std::error_code CopyToFreshFile(const std::string& from, const std::string& to);

}  // namespace spinfolio
