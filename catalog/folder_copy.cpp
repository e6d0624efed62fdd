/*
 * Copies and removes folder entries through open folder descriptors with the *at system calls, so
 * entries are never reached by path. CopyEntryAt sorts an entry without following links: links go
 * to CopyLinkAt and regular files to CopyFileAt. CopyFileAt streams the bytes through CopyBytes,
 * carries over mode and times, syncs, and removes its half-made copy on any failure. ListEntriesAt
 * and RemoveEntriesAt let a caller list a folder, copy each name, then remove the originals.
 */
#include "catalog/folder_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

#include "common/file_descriptor.h"

namespace spinfolio {
namespace {

std::error_code CopyLinkAt(int fromFolder, int toFolder, const std::string& name,
                           const struct stat& info) {
  // The buffer is one byte more than the recorded link size, so a target that fills it whole shows
  // the link grew.
  std::vector<char> target(static_cast<std::size_t>(info.st_size) + 1);
  const ssize_t length = ::readlinkat(fromFolder, name.c_str(), target.data(), target.size());
  if (length < 0) return LastSystemError();
  // A link that grew since it was looked at is refused rather than cut short.
  if (static_cast<std::size_t>(length) >= target.size()) {
    return std::make_error_code(std::errc::resource_unavailable_try_again);
  }
  // readlinkat writes no terminator, so one is set before symlinkat reads the text.
  target[static_cast<std::size_t>(length)] = '\0';
  return ::symlinkat(target.data(), toFolder, name.c_str()) == 0 ? std::error_code{}
                                                                 : LastSystemError();
}

std::error_code CopyBytes(int from, int to) {
  std::array<char, 64 * 1024> buffer{};
  for (;;) {
    // A negative count is a read error and zero is the end of the file; anything else is written
    // whole before the next read.
    const ssize_t count = ReadFully(from, buffer.data(), buffer.size());
    if (count < 0) return LastSystemError();
    if (count == 0) return {};
    if (!WriteFully(to, buffer.data(), static_cast<std::size_t>(count))) return LastSystemError();
  }
}

std::error_code CopyFileAt(int fromFolder, int toFolder, const std::string& name) {
  // O_NOFOLLOW makes the open fail on a link put in after the fstatat in CopyEntryAt, and fstat
  // checks again that the opened entry is a regular file.
  const FileDescriptor from(::openat(fromFolder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!from.valid()) return LastSystemError();
  struct stat info {};
  if (::fstat(from.get(), &info) != 0) return LastSystemError();
  if (!S_ISREG(info.st_mode)) return std::make_error_code(std::errc::not_supported);
  // O_EXCL refuses a name that already exists, so nothing there is written over. The mode 0600
  // holds only until fchmod sets the source's mode.
  FileDescriptor to(
      ::openat(toFolder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!to.valid()) return LastSystemError();
  const timespec times[2] = {info.st_atim, info.st_mtim};
  std::error_code error = CopyBytes(from.get(), to.get());
  if (!error && ::fchmod(to.get(), info.st_mode & 07777) != 0) error = LastSystemError();
  // The times are set after the last write, since writing would change the modification time
  // again.
  if (!error && ::futimens(to.get(), times) != 0) error = LastSystemError();
  // The old file goes once every copy is there: the copy must have reached the disk.
  if (!error && ::fsync(to.get()) != 0) error = LastSystemError();
  // A failed close counts as the error only when nothing failed before it.
  if (const std::error_code closing = to.close(); !error) error = closing;
  // The half-written copy is removed, so a later attempt can create the name again under O_EXCL.
  if (error) ::unlinkat(toFolder, name.c_str(), 0);
  return error;
}

}  // namespace

std::error_code CopyEntryAt(int fromFolder, int toFolder, const std::string& name) {
  struct stat info {};
  if (::fstatat(fromFolder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return LastSystemError();
  }
  if (S_ISLNK(info.st_mode)) return CopyLinkAt(fromFolder, toFolder, name, info);
  if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(info.st_mode)) return std::make_error_code(std::errc::not_supported);
  return CopyFileAt(fromFolder, toFolder, name);
}

std::error_code ListEntriesAt(int folder, std::vector<std::string>& names) {
  names.clear();
  // A second descriptor for the listing: closedir closes the one it is given.
  const int listing = ::dup(folder);
  if (listing < 0) return LastSystemError();
  DIR* dir = ::fdopendir(listing);
  if (dir == nullptr) {
    const std::error_code error = LastSystemError();
    ::close(listing);
    return error;
  }
  ::rewinddir(dir);
  std::error_code error;
  for (;;) {
    // errno is cleared so that a null from readdir can tell the end of the listing from a failure.
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) {
      if (errno != 0) error = LastSystemError();
      break;
    }
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return error;
}

std::pair<std::string, std::error_code> RemoveEntriesAt(int folder,
                                                        const std::vector<std::string>& names) {
  std::pair<std::string, std::error_code> firstFailure;
  for (const std::string& name : names) {
    // Removal goes on past a failure, and only the first failure is reported.
    if (::unlinkat(folder, name.c_str(), 0) != 0 && !firstFailure.second) {
      firstFailure = {name, LastSystemError()};
    }
  }
  return firstFailure;
}

}  // namespace spinfolio
