// The background picture library through its entry point, loaded as the program loads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "outside/backdrop_bitmap.h"
#include "platform/runtime_library.h"

namespace spinfolio::test {
namespace {

// A bitmap whose pixels live in a vector; it counts the resizes asked of it.
struct Canvas {
  SpinfolioBitmap bitmap{0, 0, 0, nullptr, this, &Resize};
  std::vector<std::uint32_t> pixels;
  int resizes = 0;
  bool refuse = false;     // the resize fails
  bool shortRows = false;  // the resize gives rows one pixel too short

  static int Resize(SpinfolioBitmap* self, int width, int height) {
    auto& canvas = *static_cast<Canvas*>(self->owner);
    ++canvas.resizes;
    if (canvas.refuse) return 0;
    canvas.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                         0x12345678u);
    self->width = width;
    self->height = height;
    self->stride = (width - (canvas.shortRows ? 1 : 0)) * 4;
    self->pixels = reinterpret_cast<unsigned char*>(canvas.pixels.data());
    return 1;
  }
};

class BackdropTest : public ::testing::Test {
 protected:
  int getPicture(SpinfolioBitmap* bitmap, int index) const { return getPicture_(bitmap, index); }

  RuntimeLibrary library_{BACKDROP_LIBRARY};
  int (*getPicture_)(SpinfolioBitmap*, int) = library_.entry<int(SpinfolioBitmap*, int)>("_GetPic");

  void SetUp() override { ASSERT_NE(getPicture_, nullptr); }
};

struct Target {
  int index;
  int width;
  int height;
};
// The window area each picture lies behind.
constexpr Target kTargets[] = {
    {1, 642, 389},  // a page of the main window
    {2, 742, 347},  // the file information window
    {3, 571, 387},  // the disc data editor
    {4, 494, 235},  // the reorder dialog
    {5, 400, 310},  // the read-filter dialog
};

TEST_F(BackdropTest, EachPictureHasTheSizeOfItsWindowAndEveryPixelIsPainted) {
  for (const Target& target : kTargets) {
    SCOPED_TRACE(target.index);
    Canvas canvas;
    EXPECT_NE(getPicture(&canvas.bitmap, target.index), 0);
    EXPECT_EQ(canvas.resizes, 1);
    ASSERT_EQ(canvas.bitmap.width, target.width);
    ASSERT_EQ(canvas.bitmap.height, target.height);
    // Opaque everywhere, none left as it was given, and more than one flat colour.
    EXPECT_TRUE(std::all_of(canvas.pixels.begin(), canvas.pixels.end(),
                            [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; }));
    const auto [darkest, lightest] =
        std::minmax_element(canvas.pixels.begin(), canvas.pixels.end());
    EXPECT_NE(*darkest, *lightest);
  }
}

TEST_F(BackdropTest, AnUnknownIndexANullBitmapOrAFailedResizeGiveNoPicture) {
  for (const int index : {0, 6, -1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(index);
    Canvas canvas;
    EXPECT_EQ(getPicture(&canvas.bitmap, index), 0);
    EXPECT_EQ(canvas.resizes, 0);
    EXPECT_EQ(canvas.bitmap.width, 0);
    EXPECT_EQ(canvas.bitmap.pixels, nullptr);
  }
  EXPECT_EQ(getPicture(nullptr, 1), 0);

  Canvas noResize;
  noResize.bitmap.resize = nullptr;
  EXPECT_EQ(getPicture(&noResize.bitmap, 1), 0);

  Canvas refused;
  refused.refuse = true;
  EXPECT_EQ(getPicture(&refused.bitmap, 1), 0);
  EXPECT_EQ(refused.resizes, 1);
  EXPECT_EQ(refused.bitmap.pixels, nullptr);

  // Rows too short for the picture: nothing is written into them.
  Canvas cramped;
  cramped.shortRows = true;
  EXPECT_EQ(getPicture(&cramped.bitmap, 4), 0);
  EXPECT_TRUE(std::all_of(cramped.pixels.begin(), cramped.pixels.end(),
                          [](std::uint32_t pixel) { return pixel == 0x12345678u; }));
}

// The WCAG relative luminance of an sRGB colour, and the contrast ratio of two luminances.
double Luminance(std::uint32_t argb) {
  const auto linear = [](std::uint32_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear((argb >> 16) & 0xFF) + 0.7152 * linear((argb >> 8) & 0xFF) +
         0.0722 * linear(argb & 0xFF);
}
double Contrast(double one, double other) {
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// Text stays easy to read on every pixel of every picture, not only under today's controls:
// black text on the light pictures, and on the file information window's dark one the white
// headings and the yellow values it writes.
TEST_F(BackdropTest, TextOverEveryPixelHasAContrastOfAtLeastSevenToOne) {
  const double black = Luminance(0xFF000000u);
  const double white = Luminance(0xFFFFFFFFu);
  const double yellow = Luminance(0xFFFFFF00u);
  for (const Target& target : kTargets) {
    SCOPED_TRACE(target.index);
    Canvas canvas;
    ASSERT_NE(getPicture(&canvas.bitmap, target.index), 0);
    std::vector<double> luminances(canvas.pixels.size());
    std::transform(canvas.pixels.begin(), canvas.pixels.end(), luminances.begin(), Luminance);
    const auto [darkest, lightest] = std::minmax_element(luminances.begin(), luminances.end());
    if (target.index == 2) {
      EXPECT_GE(Contrast(white, *lightest), 7.0);
      EXPECT_GE(Contrast(yellow, *lightest), 7.0);
    } else {
      EXPECT_GE(Contrast(black, *darkest), 7.0);
    }
  }
}

}  // namespace
}  // namespace spinfolio::test
