#pragma once

#include <string>

#include "common/file_descriptor.h"

namespace spinfolio::archive {

/// A compressed file opened for reading, or why it could not be: it is opened without waiting,
/// so that a pipe in its place cannot hang the call, and only a regular file is taken.
struct ArchiveSource {
  FileDescriptor fd;
  std::string failure;  // the reason, in the call's language, when fd is not valid
};
ArchiveSource OpenArchiveSource(const std::string& path, int languageIndex);

/// Whether the file starts with the two bytes of a zlib stream: the deflate method and a check
/// value. Tells a damaged stream from a file that never was one.
bool StartsLikeZlibStream(int fd);

}  // namespace spinfolio::archive
