#include "common/empty_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/file_descriptor.h"

namespace spinfolio {
namespace {

// Folder texts end in "/", which would make the system resolve a link in the last place.
std::string WithoutTrailingSlash(const std::filesystem::path& folder) {
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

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
  // A second descriptor for the listing: closedir closes the one it is given.
  DIR* dir = ::fdopendir(::dup(folderFd));
  if (dir == nullptr) return;
  // The names are collected first: deleting while the listing is open may skip entries.
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  for (const auto& name : names) {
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
  const FileDescriptor fd = OpenFolderAt(AT_FDCWD, WithoutTrailingSlash(folder).c_str());
  if (fd.valid()) EmptyOpenFolder(fd.get());
}

void RemoveFolderTree(const std::filesystem::path& folder) {
  const std::string path = WithoutTrailingSlash(folder);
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
