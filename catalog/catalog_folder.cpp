#include "catalog/catalog_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "catalog/change_journal.h"
#include "catalog/folder_copy.h"
#include "common/catalog_names.h"
#include "common/empty_folder.h"
#include "common/file_ops.h"
#include "common/fresh_file.h"
#include "common/path_text.h"
#include "common/text_file.h"

namespace spinfolio {
namespace {

constexpr char kFolderPrefix[] = "spinfoliotemp_";
constexpr char kKeptSuffix[] = "-kept";
// Far more than one user's runs could leave in one minute.
constexpr int kMostNames = 10000;

// The name with the number: the first one plain, the later ones with the suffix and the count.
std::string NumberedName(const std::string& base, const std::string& separator, int number) {
  return number == 1 ? base : base + separator + std::to_string(number);
}

FileDescriptor OpenFolderNoFollow(const std::string& path) {
  return FileDescriptor(
      ::open(WithoutTrailingSlash(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool IsRunMark(const std::string& name) {
  return name == kUnpackPendingFile || name == kArchiveNoteFile;
}

// The path, links resolved, lies in the folder or is the folder itself; false when either
// cannot be resolved.
bool LiesWithin(const std::string& path, const std::string& folder) {
  std::error_code pathError;
  std::error_code folderError;
  const std::string inner =
      std::filesystem::weakly_canonical(WithoutTrailingSlash(path), pathError).string();
  const std::string outer =
      std::filesystem::weakly_canonical(WithoutTrailingSlash(folder), folderError).string();
  return !pathError && !folderError &&
         WithTrailingSlash(inner).starts_with(WithTrailingSlash(outer));
}

bool SameFolder(const std::string& a, const std::string& b) {
  struct stat aInfo {};
  struct stat bInfo {};
  return ::stat(a.c_str(), &aInfo) == 0 && ::stat(b.c_str(), &bInfo) == 0 &&
         aInfo.st_dev == bInfo.st_dev && aInfo.st_ino == bInfo.st_ino;
}

// A catalog folder whose removal was cut short, unless a running copy is still removing it.
void RemoveUnheldFolder(int rootFd, const std::string& tempRoot, const std::string& name) {
  struct stat info {};
  if (::fstatat(rootFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode) ||
      info.st_uid != ::geteuid()) {
    return;
  }
  const FileDescriptor folder(
      ::openat(rootFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.valid() || ::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) return;
  RemoveFolderTree(tempRoot + name);
}

}  // namespace

std::error_code CatalogFolder::create(const std::string& tempRoot, const std::string& baseName) {
  if (const std::error_code error = MakeFolders(tempRoot)) return error;
  const std::string base = WithoutTrailingSlash(baseName);
  for (int number = 1; number <= kMostNames; ++number) {
    const std::string name = NumberedName(base, "_", number) + "/";
    if (::mkdir((tempRoot + name).c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      return LastSystemError();
    }
    tempRoot_ = tempRoot;
    name_ = name;
    if (!lock(path())) return LastSystemError();
    return {};
  }
  return std::make_error_code(std::errc::file_exists);
}

bool CatalogFolder::adopt(const std::string& tempRoot, const std::string& name) {
  if (!lock(tempRoot + name)) return false;
  tempRoot_ = tempRoot;
  name_ = name;
  return true;
}

bool CatalogFolder::lock(const std::string& path) {
  FileDescriptor fd = OpenFolderNoFollow(path);
  if (!fd.valid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return false;
  lock_ = std::move(fd);
  return true;
}

bool CatalogFolder::exists() const { return !name_.empty() && FolderExists(path()); }

std::error_code CatalogFolder::markUnpackPending() const {
  return CreateFreshEmptyFile(path() + kUnpackPendingFile);
}

bool CatalogFolder::unpackedWhole() const {
  return exists() && !PathExists(path() + kUnpackPendingFile);
}

void CatalogFolder::noteArchive(const std::string& archivePath) const {
  if (exists()) WriteLines(path() + kArchiveNoteFile, {archivePath});
}

FolderMove CatalogFolder::moveTo(const std::string& newTempRoot) {
  const std::string from = WithoutTrailingSlash(path());
  if (LiesWithin(newTempRoot, from)) {
    return {false, {newTempRoot, std::make_error_code(std::errc::invalid_argument)}};
  }
  if (const std::error_code error = MakeFolders(newTempRoot)) {
    return {false, {newTempRoot, error}};
  }
  // The same folder under another text (a link, a doubled "/"): only the text changes.
  if (SameFolder(tempRoot_, newTempRoot)) {
    tempRoot_ = newTempRoot;
    return {true, {}};
  }
  // Within one file system the folder is renamed whole: it keeps its inode, and with it the lock.
  const std::string base = WithoutTrailingSlash(name_);
  for (int number = 1; number <= kMostNames; ++number) {
    const std::string name = NumberedName(base, "_", number);
    if (RenameNoReplace(from, newTempRoot + name) == 0) {
      tempRoot_ = newTempRoot;
      name_ = name + "/";
      return {true, {}};
    }
    if (errno == EXDEV) return copyTo(newTempRoot);
    if (errno != EEXIST && errno != ENOTEMPTY) return {false, {from, LastSystemError()}};
  }
  return {false, {newTempRoot + base, std::make_error_code(std::errc::file_exists)}};
}

// Across file systems: a new folder of this kind, held from the start, receives a copy of every
// entry; only when all are there does it become the run's folder and the old one is emptied.
FolderMove CatalogFolder::copyTo(const std::string& newTempRoot) {
  const std::string from = path();
  const FileDescriptor source = OpenFolderNoFollow(from);
  std::vector<std::string> names;
  if (!source.valid()) return {false, {WithoutTrailingSlash(from), LastSystemError()}};
  if (const std::error_code error = ListEntriesAt(source.get(), names)) {
    return {false, {WithoutTrailingSlash(from), error}};
  }
  CatalogFolder target;
  if (const std::error_code error = target.create(newTempRoot, name_)) {
    return {false, {newTempRoot + WithoutTrailingSlash(name_), error}};
  }
  const FileDescriptor copies = OpenFolderNoFollow(target.path());
  FileFailure failure;
  if (!copies.valid()) failure = {WithoutTrailingSlash(target.path()), LastSystemError()};
  std::vector<std::string> copied;
  for (const std::string& name : names) {
    if (failure.reason) break;
    if (const std::error_code error = CopyEntryAt(source.get(), copies.get(), name)) {
      failure = {from + name, error};
    } else {
      copied.push_back(name);
    }
  }
  if (!failure.reason && ::fsync(copies.get()) != 0) {
    failure = {WithoutTrailingSlash(target.path()), LastSystemError()};
  }
  if (failure.reason) {
    // The copies go again and the new folder with them; the old one was never touched.
    if (copies.valid()) RemoveEntriesAt(copies.get(), copied);
    ::rmdir(WithoutTrailingSlash(target.path()).c_str());
    return {false, failure};
  }

  std::swap(*this, target);
  // target now stands for the old folder, still held while it is emptied.
  FolderMove move{true, {}};
  if (const auto [name, error] = RemoveEntriesAt(source.get(), names); error) {
    move.failure = {from + name, error};
  } else if (::rmdir(WithoutTrailingSlash(from).c_str()) != 0) {
    move.failure = {WithoutTrailingSlash(from), LastSystemError()};
  }
  // What is left of it duplicates the new folder: it must never be offered back as a leftover.
  if (move.failure.reason) KeepAside(target.tempRoot_, target.name_);
  return move;
}

std::vector<LeftoverCatalog> FindLeftoverCatalogs(const std::string& tempRoot) {
  std::vector<LeftoverCatalog> leftovers;
  // The temp root itself may well be a link the user made; the folders in it may not.
  const FileDescriptor root(::open(tempRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!root.valid()) return leftovers;
  for (const std::string& name : EntryNames(root.get())) {
    if (name.starts_with(kRemovedFolderPrefix)) {
      RemoveUnheldFolder(root.get(), tempRoot, name);
      continue;
    }
    if (!name.starts_with(kFolderPrefix) || name.find(kKeptSuffix) != std::string::npos) continue;
    struct stat info {};
    // Only real folders of this user: another user's folder in a shared /tmp is none of ours.
    if (::fstatat(root.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
      continue;
    }
    const FileDescriptor folder(
        ::openat(root.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // A running copy holds its folder locked.
    if (!folder.valid() || ::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) continue;

    const std::vector<std::string> entries = EntryNames(folder.get());
    if (std::all_of(entries.begin(), entries.end(), IsRunMark)) {
      for (const std::string& entry : entries) ::unlinkat(folder.get(), entry.c_str(), 0);
      ::unlinkat(root.get(), name.c_str(), AT_REMOVEDIR);
      continue;
    }
    const std::string path = tempRoot + name + "/";
    // A command the run was killed in is taken back (or finished) while the folder is held, so
    // that what is offered, kept aside or opened is a whole catalog. A journal that cannot be
    // settled now stays for the next attempt.
    SettleInterruptedChange(path);
    LeftoverCatalog leftover;
    leftover.name = name + "/";
    leftover.lastChange = info.st_mtim.tv_sec;
    for (const std::string& entry : entries) {
      struct stat entryInfo {};
      if (::fstatat(folder.get(), entry.c_str(), &entryInfo, AT_SYMLINK_NOFOLLOW) == 0) {
        leftover.lastChange = std::max(leftover.lastChange, entryInfo.st_mtim.tv_sec);
      }
    }
    leftover.discCount = static_cast<int>(ReadLinesOrEmpty(path + kDiscListFile).size());
    leftover.unpackedWhole = !PathExists(path + kUnpackPendingFile);
    const Lines note = ReadLinesOrEmpty(path + kArchiveNoteFile);
    if (!note.empty()) leftover.archivePath = note.front();
    leftovers.push_back(std::move(leftover));
  }
  std::sort(leftovers.begin(), leftovers.end(),
            [](const LeftoverCatalog& a, const LeftoverCatalog& b) {
              return a.lastChange != b.lastChange ? a.lastChange > b.lastChange : a.name > b.name;
            });
  return leftovers;
}

KeptFolder KeepAside(const std::string& tempRoot, const std::string& name) {
  const std::string from = tempRoot + WithoutTrailingSlash(name);
  const std::string base = WithoutTrailingSlash(name) + kKeptSuffix;
  for (int number = 1; number <= kMostNames; ++number) {
    const std::string kept = NumberedName(base, "", number);
    if (RenameNoReplace(from, tempRoot + kept) == 0) return {kept + "/", {}};
    if (errno != EEXIST && errno != ENOTEMPTY) return {{}, LastSystemError()};
  }
  return {{}, std::make_error_code(std::errc::file_exists)};
}

}  // namespace spinfolio
