#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "catalog/catalog_location.h"
#include "common/file_ops.h"
#include "common/packed_lines.h"
#include "common/text_file.h"
#include "photo/jpeg_codec.h"

namespace spinfolio {

// The catalog rules of filing a read disc and of changing a filed disc's data, without windows.

/// False when the name would break a disc list line: a line break (CR or LF) or any tag text of
/// the catalog format ("<n>", "</n>", "<p>", "<k>", "</k>", "<f>", "<z>", "<pr>", "<m>", "<r>",
/// "</r>").
bool IsDiscNameSafe(const std::string& name);

/// True when the name is not empty, safe, and no disc list line other than the one at
/// exceptIndex holds "<n>" + name + "</n>" (exact, case-sensitive). exceptIndex -1 checks all.
bool IsDiscNameValid(const Lines& discList, const std::string& name, int exceptIndex);
/// The same against the disc list file "plyty" of the catalog folder.
bool IsDiscNameValid(const std::string& catalogFolder, const std::string& name, int exceptIndex);

/// What the editor holds for a disc. Texts are in the catalog's code page.
struct DiscData {
  std::string name;
  bool lent = false;
  std::string borrower;
  int type = 0;             // 0 not set, 1 movies, 2 photos, 3 programs, 4 music
  Lines description;        // empty: no description
  bool hasPhoto = false;    // the photo box shows a picture
  std::string photoSource;  // the file the picture came from (native path)
};

/// The disc entry: [type tag] "<n>" name "</n>" ["<p>" ["<k>" borrower "</k>"]].
std::string BuildDiscEntry(const DiscData& disc);

/// Puts the chosen picture at the target, replacing any file there: a ".jpg"/".jpeg" source is
/// copied byte for byte, any other is written as JPEG from the picture; the target is left
/// writable by its owner.
std::error_code StorePhoto(const std::string& source, const RgbPicture& picture,
                           const std::filesystem::path& target);

/// A write that failed: the file and the system's reason.
using FilingFailure = FileFailure;

/// Files a new disc under index `index` (the number of discs filed): its photo, description,
/// content list, then its entry appended to "plyty", as one journaled change: a file an earlier
/// filing left under the index goes first, and a content list, description or "plyty" that
/// cannot be written takes the new files back. An index other than the number of lines of
/// "plyty" is refused before any file changes. discList receives the disc list lines written.
std::optional<FilingFailure> FileNewDisc(const CatalogLocation& location, int index,
                                         const DiscData& disc, const RgbPicture& picture,
                                         const PackedLines& content, Lines& discList);

/// Rewrites a filed disc's photo, description and entry in place; its content list is not
/// touched. discList receives the disc list lines written.
std::optional<FilingFailure> ChangeDisc(const CatalogLocation& location, int index,
                                        const DiscData& disc, const RgbPicture& picture,
                                        Lines& discList);

}  // namespace spinfolio
