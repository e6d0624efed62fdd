/*
 * Builds a two-batch rename plan: every changed index's files are parked first, then placed at
 * their new index. Only the changed index range is walked, with each file kind handled per index.
 */
#include "catalog/index_moves.h"

namespace spinfolio {

ChangePlan IndexMoves(const DiscRenumbering& renumbering, std::span<const IndexedFile> kinds) {
  ChangePlan plan;
  if (renumbering.changesNothing()) return plan;
  std::vector<FileRename> parking;
  std::vector<FileRename> placing;
  for (int index = renumbering.firstChanged(); index <= renumbering.lastChanged(); ++index) {
    const std::optional<int> target = renumbering.newIndex(index);
    // Indices inside the range that keep their place, such as those between two swapped discs, get
    // no renames.
    if (target == index) continue;
    for (const IndexedFile& kind : kinds) {
      parking.push_back({{kind.inPhotos, kind.name(index)}, kind.parked(index)});
      if (target) {
        placing.push_back({{kind.inPhotos, kind.parked(index)}, kind.name(*target)});
      } else {
        // The removed index has no target, so its parked files are listed to be dropped later.
        plan.dropped.push_back({kind.inPhotos, kind.parked(index)});
      }
    }
  }
  plan.batches.push_back(std::move(parking));
  if (!placing.empty()) plan.batches.push_back(std::move(placing));
  return plan;
}

}  // namespace spinfolio
