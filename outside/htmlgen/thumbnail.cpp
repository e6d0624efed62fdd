/*
 * Sizes and shrinks packed RGB pictures, three bytes a pixel, for thumbnails. FitInto chooses a
 * size inside a square box with the proportions kept; Shrunk then makes each target pixel the mean
 * of the block of source pixels that Covered assigns to it, taking rows and columns separately.
 */
#include "outside/htmlgen/thumbnail.h"

#include <algorithm>

namespace spinfolio::htmlgen {
namespace {

// The source span [from, to) that target position i of n covers out of a length of `whole`.
struct SourceSpan {
  int from;
  int to;
};

// Edges are i * whole / n, floored in 64-bit arithmetic, and a span holds at least one source
// pixel. With whole 10 and n 4, i = 1 covers [2, 5) and i = 3 covers [7, 10).
SourceSpan Covered(int i, int n, int whole) {
  const auto edge = [n, whole](int at) {
    return static_cast<int>(static_cast<long long>(at) * whole / n);
  };
  return {edge(i), std::max(edge(i + 1), edge(i) + 1)};
}

}  // namespace

PictureSize FitInto(PictureSize size, int box) {
  // A size already inside the box is returned as it is, so nothing is enlarged.
  if (size.width <= box && size.height <= box) return size;
  const auto scaled = [box](int side, int longest) {
    return std::max(1,
                    static_cast<int>((static_cast<long long>(side) * box + longest / 2) / longest));
  };
  // The longest side becomes the box and the other is rounded to nearest: 4000 × 3000 into 160
  // gives 160 × 120, while 4000 × 10 gives 160 × 1 by the floor of one.
  const int longest = std::max(size.width, size.height);
  return {scaled(size.width, longest), scaled(size.height, longest)};
}

RgbPicture Shrunk(const RgbPicture& picture, PictureSize size) {
  // The clamp keeps the target within the source, so each span is non-empty and count is never
  // zero.
  size.width = std::clamp(size.width, 1, picture.width);
  size.height = std::clamp(size.height, 1, picture.height);
  RgbPicture shrunk{size.width, size.height, {}};
  shrunk.rgb.reserve(static_cast<std::size_t>(size.width) * 3 *
                     static_cast<std::size_t>(size.height));
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
  for (int y = 0; y < size.height; ++y) {
    const SourceSpan rows = Covered(y, size.height, picture.height);
    for (int x = 0; x < size.width; ++x) {
      const SourceSpan columns = Covered(x, size.width, picture.width);
      unsigned long sums[3] = {0, 0, 0};
      for (int sy = rows.from; sy < rows.to; ++sy) {
        const unsigned char* pixel = picture.rgb.data() + static_cast<std::size_t>(sy) * stride +
                                     static_cast<std::size_t>(columns.from) * 3;
        for (int sx = columns.from; sx < columns.to; ++sx, pixel += 3) {
          sums[0] += pixel[0];
          sums[1] += pixel[1];
          sums[2] += pixel[2];
        }
      }
      const auto count = static_cast<unsigned long>(rows.to - rows.from) *
                         static_cast<unsigned long>(columns.to - columns.from);
      for (const unsigned long sum : sums) {
        // Adding half the count rounds the mean to nearest.
        shrunk.rgb.push_back(static_cast<unsigned char>((sum + count / 2) / count));
      }
    }
  }
  return shrunk;
}

}  // namespace spinfolio::htmlgen
