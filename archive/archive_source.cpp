/*
 * Opens an archive file for reading and checks whether its first bytes could begin a zlib stream.
 * A source that cannot be opened or is not a regular file comes back with no descriptor and a
 * reason.
 */
#include "archive/archive_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <array>

#include "archive/packhold_texts.h"

namespace spinfolio::archive {

ArchiveSource OpenArchiveSource(const std::string& path, int languageIndex) {
  ArchiveSource source{FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), {}};
  struct stat info {};
  // The descriptor is reset on either failure, so callers need check only fd.valid().
  if (!source.fd.valid() || ::fstat(source.fd.get(), &info) != 0) {
    source.failure = LastSystemError().message();
    source.fd = FileDescriptor();
  } else if (!S_ISREG(info.st_mode)) {
    source.failure = NotARegularFileReason(languageIndex);
    source.fd = FileDescriptor();
  }
  return source;
}

bool StartsLikeZlibStream(int fd) {
  std::array<unsigned char, 2> head{};
  if (::pread(fd, head.data(), head.size(), 0) != 2) return false;
  // For example, the bytes 78 9C pass: the low nibble of the first is 8, and 30876 is 31 times
  // 996.
  return (head[0] & 0x0F) == Z_DEFLATED && (head[0] * 256 + head[1]) % 31 == 0;
}

}  // namespace spinfolio::archive
