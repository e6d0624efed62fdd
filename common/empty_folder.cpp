#include "common/empty_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/catalog_names.h"
#include "common/file_descriptor.h"
#include "common/file_ops.h"
#include "common/path_text.h"

namespace spinfolio {
namespace {

// Opens a folder below parent for emptying, without following a link in its place. The owner is
// first given the read, search and write rights that emptying needs.
FileDescriptor OpenFolderAt(int parent, const char* name) {
  struct stat info {};
  if (::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode)) {
    return FileDescriptor();
  }
  const mode_t wanted = info.st_mode | S_IRWXU;
  if (wanted != info.st_mode) {
    // When this fails the opening or the deletions below fail and say nothing more.
    [[maybe_unused]] const int changed = ::fchmodat(parent, name, wanted & 07777, 0);
  }
  return FileDescriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Empties the open folder. Every step goes through the folder's descriptor, so a folder moved
// or replaced by a link meanwhile cannot redirect the deletions.
void EmptyOpenFolder(int folderFd) {
  for (const auto& name : EntryNames(folderFd)) {
    struct stat info {};
    if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      const FileDescriptor child = OpenFolderAt(folderFd, name.c_str());
      if (child.valid()) EmptyOpenFolder(child.get());
      ::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR);
    } else {
      // Deleting needs write permission on the folder only; the entry's own mode does not matter.
      ::unlinkat(folderFd, name.c_str(), 0);
    }
  }
}

}  // namespace

void EmptyFolder(const std::filesystem::path& folder) {
  const FileDescriptor fd = OpenFolderAt(AT_FDCWD, WithoutTrailingSlash(folder.string()).c_str());
  if (fd.valid()) EmptyOpenFolder(fd.get());
}

void RemoveFolderTree(const std::filesystem::path& folder) {
  const std::string path = WithoutTrailingSlash(folder.string());
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return;
  if (S_ISLNK(info.st_mode)) {
    ::unlink(path.c_str());
    return;
  }
  if (!S_ISDIR(info.st_mode)) return;
  EmptyFolder(path);
  ::rmdir(path.c_str());
}

int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (PathExists(to)) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.c_str(), to.c_str());
}

std::error_code RemoveCatalogFolder(const std::string& folder) {
  const std::string path = WithoutTrailingSlash(folder);
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0)
    return errno == ENOENT ? std::error_code{} : LastSystemError();
  if (!S_ISDIR(info.st_mode)) {
    RemoveFolderTree(path);
    return {};
  }
  const std::string parent = FolderPart(path);
  const std::string removed = parent + kRemovedFolderPrefix + FileNamePart(path);
  // Far more than could pile up: each is removed by the start after it.
  constexpr int kMostNames = 1000;
  for (int number = 1; number <= kMostNames; ++number) {
    const std::string target = number == 1 ? removed : removed + "_" + std::to_string(number);
    if (RenameNoReplace(path, target) == 0) {
      RemoveFolderTree(target);
      return {};
    }
    if (errno != EEXIST && errno != ENOTEMPTY) return LastSystemError();
  }
  return std::make_error_code(std::errc::file_exists);
}

}  // namespace spinfolio
