#pragma once

#include <span>
#include <string>

#include "catalog/change_journal.h"
#include "catalog/disc_renumbering.h"

namespace spinfolio {

/// A kind of file that each index has (a disc's content list, a category's member file), with
/// the temporary name that holds it while the indices change.
struct IndexedFile {
  std::string (*name)(int index);
  std::string (*parked)(int index);
  bool inPhotos = false;
};

/// The renames that carry every file of the kinds to its new index: all files whose index
/// changes are first parked under their temporary names, then put at their new index, so no file
/// is ever renamed over another's. The files of an index that leaves stay parked and are dropped
/// once the change holds.
ChangePlan IndexMoves(const DiscRenumbering& renumbering, std::span<const IndexedFile> kinds);

}  // namespace spinfolio
