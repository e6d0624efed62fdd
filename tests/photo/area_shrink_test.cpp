// Shrinking by area averaging, against a plain reference that weighs every source pixel by the
// area it shares with the target pixel.

#include "photo/area_shrink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace spinfolio::test {
namespace {

struct Picture {
  int width;
  int height;
  std::ptrdiff_t stride;  // in bytes, at least width * 4
  std::vector<unsigned char> bytes;

  Picture(int w, int h, std::ptrdiff_t padding = 0)
      : width(w), height(h), stride(w * 4 + padding), bytes(stride * h) {}
  SourcePixels source() const { return {bytes.data(), stride, width, height}; }
  TargetPixels target() { return {bytes.data(), stride, width, height}; }
  unsigned char at(int x, int y, int byte) const { return bytes[y * stride + x * 4 + byte]; }
};

Picture Random(int width, int height, std::ptrdiff_t padding, unsigned seed) {
  Picture picture(width, height, padding);
  std::mt19937 random(seed);
  for (auto& byte : picture.bytes) byte = static_cast<unsigned char>(random());
  return picture;
}

// The length two ranges [a, a + la) and [b, b + lb) share.
double Overlap(double a, double la, double b, double lb) {
  return std::max(0.0, std::min(a + la, b + lb) - std::max(a, b));
}

// Each target pixel covers source.width / target.width by source.height / target.height source
// pixels; its value is their mean weighted by the area each shares with it.
double Reference(const Picture& source, int targetWidth, int targetHeight, int x, int y, int byte) {
  const double spanX = static_cast<double>(source.width) / targetWidth;
  const double spanY = static_cast<double>(source.height) / targetHeight;
  // Source pixels outside the target pixel's span weigh nothing: only the ones it touches are
  // summed.
  const auto first = [](double at) { return static_cast<int>(std::floor(at)); };
  const auto last = [](double at, int size) {
    return std::min(size, static_cast<int>(std::ceil(at)));
  };
  double total = 0;
  for (int sy = first(y * spanY); sy < last((y + 1) * spanY, source.height); ++sy) {
    const double wy = Overlap(sy, 1, y * spanY, spanY);
    for (int sx = first(x * spanX); sx < last((x + 1) * spanX, source.width); ++sx) {
      total += wy * Overlap(sx, 1, x * spanX, spanX) * source.at(sx, sy, byte);
    }
  }
  return total / (spanX * spanY);
}

struct Sizes {
  int sourceWidth, sourceHeight, targetWidth, targetHeight;
};

TEST(AreaShrink, MatchesThePlainAreaMeanWithinOneLevel) {
  const Sizes cases[] = {
      {750, 500, 169, 112},  // a photo's eighth into the photo box
      {7, 5, 3, 2},          // spans that split pixels
      {10, 10, 10, 10},      // same size: a copy
      {33, 17, 32, 16},      // barely smaller
      {9, 1, 1, 1},          // one row into one pixel
      {1000, 3, 1, 1},       // a thousand columns into one
      {5, 5, 1, 5},          // only the width shrinks
      {21, 4, 20, 3},        // rows of 84 bytes: not whole blocks of 16
  };
  unsigned seed = 1;
  for (const Sizes& size : cases) {
    for (const std::ptrdiff_t padding : {0, 12}) {
      const Picture source = Random(size.sourceWidth, size.sourceHeight, padding, seed++);
      Picture target(size.targetWidth, size.targetHeight, padding);
      ASSERT_TRUE(ShrinkByAreaAverage(source.source(), target.target()));
      double worst = 0;
      for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
          for (int byte = 0; byte < 4; ++byte) {
            const double expected = Reference(source, target.width, target.height, x, y, byte);
            worst = std::max(worst, std::abs(target.at(x, y, byte) - expected));
          }
        }
      }
      EXPECT_LE(worst, 1.0) << size.sourceWidth << "x" << size.sourceHeight << " -> "
                            << size.targetWidth << "x" << size.targetHeight << " padding "
                            << padding;
    }
  }
}

TEST(AreaShrink, PlainColourStaysExact) {
  Picture source(750, 500);
  for (std::size_t i = 0; i < source.bytes.size(); i += 4) {
    source.bytes[i] = 0;
    source.bytes[i + 1] = 1;
    source.bytes[i + 2] = 254;
    source.bytes[i + 3] = 255;
  }
  Picture target(169, 112);
  ASSERT_TRUE(ShrinkByAreaAverage(source.source(), target.target()));
  for (std::size_t i = 0; i < target.bytes.size(); i += 4) {
    ASSERT_EQ(target.bytes[i], 0) << i;
    ASSERT_EQ(target.bytes[i + 1], 1) << i;
    ASSERT_EQ(target.bytes[i + 2], 254) << i;
    ASSERT_EQ(target.bytes[i + 3], 255) << i;
  }
}

TEST(AreaShrink, RefusesATargetLargerOrEmptyAndWritesNothing) {
  const Picture source = Random(8, 6, 0, 7);
  const Sizes refused[] = {{8, 6, 9, 6}, {8, 6, 8, 7}, {8, 6, 0, 3}, {8, 6, 4, 0}};
  for (const Sizes& size : refused) {
    Picture target(std::max(size.targetWidth, 1), std::max(size.targetHeight, 1));
    const std::vector<unsigned char> before = target.bytes;
    EXPECT_FALSE(ShrinkByAreaAverage(
        source.source(), {target.bytes.data(), target.stride, size.targetWidth, size.targetHeight}))
        << size.targetWidth << "x" << size.targetHeight;
    EXPECT_EQ(target.bytes, before);
  }
  Picture target(4, 3);
  EXPECT_FALSE(ShrinkByAreaAverage({nullptr, 32, 8, 6}, target.target()));
  EXPECT_FALSE(ShrinkByAreaAverage(source.source(), {nullptr, 16, 4, 3}));
}

}  // namespace
}  // namespace spinfolio::test
