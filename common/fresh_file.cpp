/*
 * Creates output files so that no link or earlier file at the target can redirect the write:
 * whatever non-folder stands there is unlinked, then the file is opened with O_CREAT, O_EXCL and
 * O_NOFOLLOW relative to a folder descriptor. The copy and empty-file helpers build on that and
 * turn errno into error codes.
 */
#include "common/fresh_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>

namespace spinfolio {

FileDescriptor CreateFreshFile(const std::string& path, mode_t mode) {
  return CreateFreshFileAt(AT_FDCWD, path, mode);
}

FileDescriptor CreateFreshFileAt(int folderFd, const std::string& name, mode_t mode) {
  // Another process may put something back between the removal and the creation; a second
  // round settles a harmless race, and O_EXCL refuses anything that is still there.
  for (int attempt = 0; attempt < 2; ++attempt) {
    struct stat info {};
    if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return FileDescriptor();
      }
      // ENOENT means the entry vanished after fstatat saw it, which leaves the name free all the
      // same.
      if (::unlinkat(folderFd, name.c_str(), 0) != 0 && errno != ENOENT) return FileDescriptor();
    }
    FileDescriptor fd(::openat(folderFd, name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    // Only EEXIST, something made at the name after the unlink, earns the second round.
    if (fd.valid() || errno != EEXIST) return fd;
  }
  return FileDescriptor();
}

std::error_code CreateFreshEmptyFile(const std::string& path) {
  FileDescriptor file = CreateFreshFile(path);
  return file.valid() ? file.close() : LastSystemError();
}

std::error_code CopyToFreshFile(const std::string& from, const std::string& to) {
  // O_NONBLOCK keeps the open from waiting when the source is a FIFO.
  const FileDescriptor in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!in.valid()) return LastSystemError();
  FileDescriptor out = CreateFreshFile(to);
  if (!out.valid()) return LastSystemError();
  const auto fail = [&to](std::error_code error) {
    ::unlink(to.c_str());
    return error;
  };
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t got = ReadFully(in.get(), buffer.data(), buffer.size());
    if (got < 0) return fail(LastSystemError());
    if (got == 0) break;
    if (!WriteFully(out.get(), buffer.data(), static_cast<std::size_t>(got))) {
      return fail(LastSystemError());
    }
  }
  // An error from closing counts as a failure too, and the copy is removed.
  if (auto error = out.close()) return fail(error);
  return {};
}

}  // namespace spinfolio
