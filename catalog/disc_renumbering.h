#pragma once

#include <optional>

#include "common/text_file.h"

namespace spinfolio {

/// Which index each disc takes when a disc is removed, two discs swap places or one disc moves to
/// another position. The one rule serves the disc files, the disc list, the category member files
/// and the choosers that follow a disc.
class DiscRenumbering {
 public:
  /// Disc `disc` leaves; the discs after it move down by one.
  static DiscRenumbering Removal(int disc, int discCount);
  /// Discs a and b exchange their places.
  static DiscRenumbering Swap(int a, int b, int discCount);
  /// Disc `from` goes to position `to`; the discs in between shift by one towards `from`.
  static DiscRenumbering Move(int from, int to, int discCount);

  /// The disc's index afterwards; nullopt for the removed disc and for indices outside the list.
  std::optional<int> newIndex(int disc) const;
  /// The disc a chooser shows afterwards when it showed `chosen` before: the same disc at its new
  /// index, or for the removed disc the one that took its place (the new last when it was last).
  /// -1 when nothing was chosen or no disc remains.
  int chosenAfter(int chosen) const;
  /// True when no disc changes its index.
  bool changesNothing() const { return first_ == last_ && kind_ != Kind::Removal; }

  int countBefore() const { return count_; }
  int countAfter() const { return kind_ == Kind::Removal ? count_ - 1 : count_; }
  /// The lowest and the highest index whose disc moves or leaves; every other disc stays.
  int firstChanged() const { return first_; }
  int lastChanged() const { return last_; }

  /// The lines of a list with one line per disc, in the new order.
  Lines reordered(const Lines& perDisc) const;

 private:
  enum class Kind { Removal, Swap, Move };
  DiscRenumbering(Kind kind, int a, int b, int count);

  Kind kind_;
  int a_;  // the removed disc, a swapped disc, or the moved disc's old index
  int b_;  // the other swapped disc, or the moved disc's new index
  int count_;
  int first_;
  int last_;
};

}  // namespace spinfolio
