#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "archive/archive_progress.h"
#include "archive/packhold_texts.h"

namespace spinfolio::archive {

// Unpacking the two older layouts of a catalog into the catalog folder, photos included (they
// are moved to the photo folder once the whole catalog is unpacked):
//   "spinfolio.sfz"  one zlib stream: 40 bytes not used | 33-byte field holding L in decimal,
//                    zero-terminated | L bytes of index, a line "<n>name</n><r>size</r>" per
//                    member | the members' bytes in index order
//   "data1.z"        one zlib stream of index lines, a member's name, then its size in decimal;
//                    every name starts with "plyty\" when the first one does
//   "data2.z"        one zlib stream of the members' bytes in index order
// Nothing read from the files sizes an allocation: the index goes through a scratch file in the
// catalog folder, removed in every case, and the members through the stream's buffer.

inline constexpr char kSingleFileCatalog[] = "spinfolio.sfz";
inline constexpr char kIndexFile[] = "data1.z";
inline constexpr char kDataFile[] = "data2.z";

/// Why an older catalog could not be unpacked whole.
struct LegacyFailure {
  enum class Kind { Damaged, Unreadable, WriteFailed };
  Kind kind = Kind::Damaged;
  std::string file;  // the older file, or for WriteFailed the file that could not be made
  Damage damage = Damage::StreamDamaged;  // Damaged
  std::string reason;                     // Unreadable, WriteFailed: the system's reason
};

/// The failure of a file that could not be made or written.
LegacyFailure WriteFailure(const std::string& file, const std::error_code& reason);

/// Unpacks "spinfolio.sfz" into the catalog folder; what stopped it, if anything.
std::optional<LegacyFailure> UnpackSingleFileCatalog(const std::string& source,
                                                     const std::string& catalogFolder,
                                                     ArchiveProgress& progress, int languageIndex);

/// Unpacks "data1.z" and "data2.z" into the catalog folder; what stopped it, if anything.
std::optional<LegacyFailure> UnpackTwoFileCatalog(const std::string& indexSource,
                                                  const std::string& dataSource,
                                                  const std::string& catalogFolder,
                                                  ArchiveProgress& progress, int languageIndex);

}  // namespace spinfolio::archive
