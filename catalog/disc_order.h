#pragma once

#include <optional>
#include <string>

#include "catalog/catalog_location.h"
#include "catalog/disc_renumbering.h"
#include "common/file_ops.h"
#include "common/text_file.h"

namespace spinfolio {

// Removing and reordering filed discs on the catalog files, without windows. Each disc's files
// (content list "cd<N>", description "op<N>", photo "cd<N>.jpg") follow the disc to its new index,
// the disc list "plyty" is rewritten in the new order and every category member file "k<N>" is
// renumbered, so that every index still names the disc on that line of "plyty".

/// The outcome of a change to the disc list.
struct DiscListChange {
  std::optional<Lines> discList;  // "plyty" as written; nullopt when nothing was changed
  /// What went wrong. Without a disc list nothing was changed: every file already moved or
  /// written was put back. With one the change is complete and only its clean-up failed.
  std::optional<FileFailure> failure;
};

/// Carries out the renumbering on the catalog files, as one journaled change
/// (catalog/change_journal.h). It is refused before any file changes when "plyty" cannot be read
/// or does not hold countBefore() lines, or when a temporary name ("cdt<N>", "opt<N>",
/// "cdt<N>.jpg") left by an interrupted change cannot be removed. A rename, a member file or
/// "plyty" that fails undoes what was done, as does the next start after a kill. A member line
/// that is not a disc index below the old disc count is dropped, as is the removed disc's. A
/// rewritten file keeps its old self as "<name>.undo" (a hard link) until the change holds, so
/// taking the change back needs no room on the disk.
DiscListChange RenumberDiscs(const CatalogLocation& location, const DiscRenumbering& renumbering,
                             int categoryCount);

/// The temporary names that hold a disc's files while discs are renumbered.
std::string ParkedContentFileName(int disc);      // "cdt<N>", in the catalog folder
std::string ParkedDescriptionFileName(int disc);  // "opt<N>", in the catalog folder
std::string ParkedPhotoFileName(int disc);        // "cdt<N>.jpg", in the photo folder

}  // namespace spinfolio
