/*
 * Each call into an external shared library goes through WithEntry, which loads the library from
 * the program's folder and looks up one entry point by name. It then calls that entry with the
 * request's fields turned into C strings and ints. The result tells the caller whether the library
 * was missing, the entry was missing, or the call ran. ArchiveStamp records a file's device,
 * inode, size and modification time so a caller can compare two stamps to tell whether the file at
 * a path was replaced.
 */
#include "catalog/archive_binding.h"

#include <sys/stat.h>

#include "common/file_ops.h"
#include "platform/runtime_library.h"

namespace spinfolio {
namespace {

extern "C" {
using SaveArchFunction = void(int closeCatalog, int level, const char* title,
                              const char* archivePath, const char* tempRoot,
                              const char* catalogFolderName, int languageIndex, int photosInside);
using OpenArchFunction = void(const char* archivePath, const char* tempRoot,
                              const char* catalogFolderName, int languageIndex);
using SprVerFunction = unsigned char(const char* shortName, const char* version,
                                     const char* product, int languageIndex);
}

// Loads the library, looks the entry up and hands it to the call; releases the library after.
template <typename Function, typename Call>
LibraryCall WithEntry(const std::string& programFolder, const char* libraryFile,
                      const char* entryName, Call&& call) {
  const RuntimeLibrary library(programFolder + libraryFile);
  // A library that will not load and one that loads but lacks the entry give different results, so
  // the caller can warn only about the first.
  if (!library.loaded()) return LibraryCall::LibraryMissing;
  auto* entry = library.entry<Function>(entryName);
  if (entry == nullptr) return LibraryCall::EntryMissing;
  call(entry);
  return LibraryCall::Done;
}

}  // namespace

ArchiveStamp ArchiveStamp::Of(const std::string& archivePath) {
  ArchiveStamp stamp;
  struct stat info {};
  // When stat fails the stamp stays all zero with exists false, so two stamps of a missing file
  // compare equal.
  if (::stat(archivePath.c_str(), &info) != 0) return stamp;
  stamp.exists_ = true;
  stamp.device_ = info.st_dev;
  stamp.inode_ = info.st_ino;
  stamp.size_ = info.st_size;
  // Seconds and nanoseconds are joined into one count, for example 5 s and 250 ns give 5000000250.
  stamp.modified_ = std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
  return stamp;
}

LibraryCall CallSaveArch(const std::string& programFolder, const SaveArchiveRequest& request) {
  return WithEntry<SaveArchFunction>(
      programFolder, kPackholdLibrary, "_SaveArch", [&request](SaveArchFunction* saveArch) {
        // The C signature takes ints, so the two flags go in as 1 or 0.
        saveArch(request.closeCatalog ? 1 : 0, request.level, request.title.c_str(),
                 request.archivePath.c_str(), request.tempRoot.c_str(),
                 request.catalogFolderName.c_str(), request.languageIndex,
                 request.photosInside ? 1 : 0);
      });
}

LibraryCall CallOpenArch(const std::string& programFolder, const OpenArchiveRequest& request) {
  return WithEntry<OpenArchFunction>(
      programFolder, kPackholdLibrary, "_OpenArch", [&request](OpenArchFunction* openArch) {
        openArch(request.archivePath.c_str(), request.tempRoot.c_str(),
                 request.catalogFolderName.c_str(), request.languageIndex);
      });
}

VersionCheck CallVersionCheck(const std::string& programFolder, Language language) {
  VersionCheck result;
  result.call = WithEntry<SprVerFunction>(
      programFolder, kVersionCheckLibrary, "_SprVer", [&](SprVerFunction* sprVer) {
        // Any nonzero byte from the library counts as a newer version.
        result.newVersion = sprVer("spinfolio", "3.9.2", "Spinfolio", IndexOf(language)) != 0;
      });
  return result;
}

bool LibraryPresent(const std::string& programFolder, const char* libraryFile) {
  // Only the file's existence is checked, not whether it loads.
  return FileExists(programFolder + libraryFile);
}

}  // namespace spinfolio
