#pragma once

#include <cstdint>
#include <string>

#include "common/archive_requests.h"
#include "common/language.h"

namespace spinfolio {

// The program's side of the archive library and of the version-check library: each request
// loads the library from the program's folder, calls one entry point and releases it at once.

inline constexpr char kPackholdLibrary[] = "libpackhold.so";
inline constexpr char kVersionCheckLibrary[] = "libvercheck.so";
inline constexpr char kBackdropLibrary[] = "libbackdrop.so";
inline constexpr char kHtmlgenLibrary[] = "libhtmlgen.so";

/// The library lies in the program's folder.
bool LibraryPresent(const std::string& programFolder, const char* libraryFile);

/// The signature every archive is written with.
inline constexpr char kArchiveTitle[] = "Spinfolio";

enum class LibraryCall {
  Done,            // the entry point was called
  LibraryMissing,  // the library file could not be loaded: the caller warns
  EntryMissing,    // the library lacks the entry point: nothing is reported
};

/// Which file stands at an archive path, as it stands. A save writes a new file and renames it
/// over the archive, so a stamp that differs after a save call shows that the archive was
/// replaced; one that differs before a save shows that something else wrote the archive.
class ArchiveStamp {
 public:
  static ArchiveStamp Of(const std::string& archivePath);

  bool exists() const { return exists_; }
  bool operator==(const ArchiveStamp&) const = default;

 private:
  bool exists_ = false;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  std::int64_t size_ = 0;
  std::int64_t modified_ = 0;  // nanoseconds
};

/// Packs the catalog folder into the archive (_SaveArch).
LibraryCall CallSaveArch(const std::string& programFolder, const SaveArchiveRequest& request);

/// Unpacks the archive into the catalog folder (_OpenArch).
LibraryCall CallOpenArch(const std::string& programFolder, const OpenArchiveRequest& request);

struct VersionCheck {
  LibraryCall call = LibraryCall::LibraryMissing;
  bool newVersion = false;  // true ends the program before the catalog is opened
};

/// Asks the version-check library (_SprVer) with the program's name, version and product.
VersionCheck CallVersionCheck(const std::string& programFolder, Language language);

}  // namespace spinfolio
