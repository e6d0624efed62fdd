/*
 * Thin wrappers over POSIX calls and std::filesystem for the catalog commands: the existence tests
 * swallow errors, and each changing call turns a failed system call into an error_code built from
 * errno, so callers decide what a failure means. Moves try a rename first and fall back to copying
 * through the fresh-file helpers.
 */
#include "common/file_ops.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/fresh_file.h"

namespace spinfolio {
namespace fs = std::filesystem;
namespace {

// Reads errno, so it must run right after the failing call, before anything else can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool FolderExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

bool PathExists(const fs::path& path) {
  struct stat info {};
  // lstat does not follow a final link, so a dangling link still counts as present.
  return ::lstat(path.c_str(), &info) == 0;
}

bool IsMarkedReadOnly(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}

std::error_code ClearAttributes(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return LastError();
  if (S_ISLNK(info.st_mode)) return {};  // links carry no permissions of their own
  // Example: a file of mode 0444 becomes 0644 and a folder of mode 0500 becomes 0700; the mask
  // given to chmod drops the file-type bits.
  mode_t wanted = info.st_mode | S_IWUSR;
  if (S_ISDIR(info.st_mode)) wanted |= S_IRUSR | S_IXUSR;  // an emptied folder must be listable
  if (wanted == info.st_mode) return {};
  return ::chmod(path.c_str(), wanted & 07777) == 0 ? std::error_code{} : LastError();
}

std::error_code DeleteFileAt(const fs::path& path) {
  return ::unlink(path.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code CopyFileTo(const fs::path& from, const fs::path& to, Replace replace) {
  if (replace == Replace::No && PathExists(to)) return std::make_error_code(std::errc::file_exists);
  return CopyToFreshFile(from, to);
}

std::error_code MoveFileTo(const fs::path& from, const fs::path& to, Replace replace) {
  if (replace == Replace::No && PathExists(to)) return std::make_error_code(std::errc::file_exists);
  if (::rename(from.c_str(), to.c_str()) == 0) return {};
  // EXDEV means the two paths lie on different file systems, the only case that falls back to
  // copying and then deleting the source.
  if (errno != EXDEV) return LastError();
  if (auto error = CopyFileTo(from, to, replace)) return error;
  return DeleteFileAt(from);
}

std::error_code MakeFolders(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // An error with a folder nonetheless standing at the path counts as success.
  if (error && FolderExists(path)) return {};
  return error;
}

std::vector<std::string> EntryNames(int folderFd) {
  std::vector<std::string> names;
  // A second descriptor for the listing: closedir closes the one it is given.
  DIR* dir = ::fdopendir(::dup(folderFd));
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

std::error_code RemoveFolder(const fs::path& path) {
  return ::rmdir(path.c_str()) == 0 ? std::error_code{} : LastError();
}

}  // namespace spinfolio
