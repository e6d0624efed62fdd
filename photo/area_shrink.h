#pragma once

#include <cstddef>

namespace spinfolio {

/// Rows of 4-byte pixels to read: the first byte of the first row, the distance between rows and
/// the size in pixels.
struct SourcePixels {
  const unsigned char* first = nullptr;
  std::ptrdiff_t stride = 0;
  int width = 0;
  int height = 0;
};

/// Rows of 4-byte pixels to write, as SourcePixels.
struct TargetPixels {
  unsigned char* first = nullptr;
  std::ptrdiff_t stride = 0;
  int width = 0;
  int height = 0;
};

/// Shrinks a picture of 4-byte pixels by area averaging: every target pixel is the mean of the
/// source area it covers, a partly covered source pixel counting by its share, each of the four
/// bytes on its own. The target must be no larger than the source on either side and not empty;
/// otherwise nothing is written and the answer is false.
bool ShrinkByAreaAverage(const SourcePixels& source, const TargetPixels& target);

}  // namespace spinfolio
