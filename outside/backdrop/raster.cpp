/*
 * Fills the raster with a linear two-colour gradient by projecting each pixel centre onto the line
 * from start to end, and dithers the stored value with a 4 × 4 matrix so the rounding shows no
 * bands.
 */
#include "outside/backdrop/raster.h"

namespace spinfolio::backdrop {
namespace {

// A 4 × 4 ordered-dither matrix, as offsets from −0.5 to 0.5.
constexpr float kDither[4][4] = {{-0.47f, 0.03f, -0.34f, 0.16f},
                                 {0.28f, -0.22f, 0.41f, -0.09f},
                                 {-0.28f, 0.22f, -0.41f, 0.09f},
                                 {0.47f, -0.03f, 0.34f, -0.16f}};

}  // namespace

void Raster::fillGradient(Point start, Colour from, Point end, Colour to) {
  const float alongX = end.x - start.x;
  const float alongY = end.y - start.y;
  // This is the squared length, so dividing the dot product by it gives the share directly. With
  // start (0,0) and end (10,0), column 4 (centre 4.5) gets 45 / 100 = 0.45. When start and end
  // coincide, the share is 0 and every pixel takes the from colour.
  const float length = alongX * alongX + alongY * alongY;
  for (int y = 0; y < height_; ++y) {
    const float py = static_cast<float>(y) + 0.5f - start.y;
    for (int x = 0; x < width_; ++x) {
      const float px = static_cast<float>(x) + 0.5f - start.x;
      const float share =
          length > 0 ? std::clamp((px * alongX + py * alongY) / length, 0.0f, 1.0f) : 0.0f;
      Pixel pixel(0);
      pixel.over(Mix(from, to, share), 1);
      // x & 3 and y & 3 pick the matrix cell, so the dither pattern repeats every 4 pixels in each
      // direction.
      store(x, y, pixel.argb(kDither[y & 3][x & 3]));
    }
  }
}

}  // namespace spinfolio::backdrop
