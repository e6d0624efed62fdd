#include "common/empty_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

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

}  // namespace spinfolio
