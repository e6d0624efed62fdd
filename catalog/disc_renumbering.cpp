/*
 * Maps each old disc index to its new one for a removal, a swap or a move. From that one map it
 * also derives a chooser's new selection and the reordered per-disc list. The constructor fixes
 * the changed range once, so callers can limit their work to firstChanged() through lastChanged().
 */
#include "catalog/disc_renumbering.h"

#include <algorithm>

namespace spinfolio {

// For a removal the changed range runs to the end of the list, since every disc after the removed
// one moves down; removing disc 2 of 6 gives first 2 and last 5.
DiscRenumbering::DiscRenumbering(Kind kind, int a, int b, int count)
    : kind_(kind),
      a_(a),
      b_(b),
      count_(count),
      first_(std::min(a, b)),
      last_(kind == Kind::Removal ? count - 1 : std::max(a, b)) {}

DiscRenumbering DiscRenumbering::Removal(int disc, int discCount) {
  return {Kind::Removal, disc, disc, discCount};
}

DiscRenumbering DiscRenumbering::Swap(int a, int b, int discCount) {
  return {Kind::Swap, a, b, discCount};
}

DiscRenumbering DiscRenumbering::Move(int from, int to, int discCount) {
  return {Kind::Move, from, to, discCount};
}

std::optional<int> DiscRenumbering::newIndex(int disc) const {
  if (disc < 0 || disc >= count_) return std::nullopt;
  switch (kind_) {
    case Kind::Removal:
      if (disc == a_) return std::nullopt;
      return disc > a_ ? disc - 1 : disc;
    case Kind::Swap:
      if (disc == a_) return b_;
      if (disc == b_) return a_;
      return disc;
    case Kind::Move:
      if (disc == a_) return b_;
      // A move down the list: for Move(1, 4) discs 2 to 4 shift to 1 to 3, and disc 1 lands at 4.
      if (a_ < b_ && a_ < disc && disc <= b_) return disc - 1;
      if (b_ < a_ && b_ <= disc && disc < a_) return disc + 1;
      return disc;
  }
  return disc;
}

int DiscRenumbering::chosenAfter(int chosen) const {
  if (chosen < 0 || countAfter() == 0) return -1;
  if (const std::optional<int> index = newIndex(chosen)) return *index;
  // Only the removed disc reaches this line. The disc after it takes its index, clamped to the new
  // last; removing disc 4 of 5 chooses 3.
  return std::min(chosen, countAfter() - 1);
}

Lines DiscRenumbering::reordered(const Lines& perDisc) const {
  // perDisc is read at every old index, so it needs countBefore() lines.
  Lines result(static_cast<std::size_t>(countAfter()));
  for (int disc = 0; disc < count_; ++disc) {
    if (const std::optional<int> index = newIndex(disc)) {
      result[static_cast<std::size_t>(*index)] = perDisc[static_cast<std::size_t>(disc)];
    }
  }
  return result;
}

}  // namespace spinfolio
