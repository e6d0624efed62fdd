#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace spinfolio::backdrop {

/// A colour, each channel from 0 to 255.
struct Colour {
  float red = 0;
  float green = 0;
  float blue = 0;
};

/// The colour `share` of the way from `from` to `to`.
constexpr Colour Mix(Colour from, Colour to, float share) {
  return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
          from.blue + (to.blue - from.blue) * share};
}

struct Point {
  float x = 0;
  float y = 0;
};

/// Where a pixel lies from the centre of a round shape: its distance and the cosine and sine of
/// twice its angle, which light that falls across a disc follows.
struct Spot {
  float distance = 0;
  float cosine2 = 1;
  float sine2 = 0;
};

/// One pixel being painted, its channels held as floats until it is stored.
class Pixel {
 public:
  explicit Pixel(std::uint32_t argb)
      : colour_{static_cast<float>((argb >> 16) & 0xFF), static_cast<float>((argb >> 8) & 0xFF),
                static_cast<float>(argb & 0xFF)} {}

  /// Lays `colour` over the pixel with the given opacity (0 to 1).
  void over(Colour colour, float opacity) {
    if (opacity <= 0) return;
    colour_ = Mix(colour_, colour, std::min(opacity, 1.0f));
  }

  /// The opaque pixel; `offset` (−0.5 to 0.5) dithers the rounding.
  std::uint32_t argb(float offset = 0) const {
    const auto channel = [offset](float value) {
      return static_cast<std::uint32_t>(std::clamp(value + 0.5f + offset, 0.0f, 255.0f));
    };
    return 0xFF000000u | channel(colour_.red) << 16 | channel(colour_.green) << 8 |
           channel(colour_.blue);
  }

 private:
  Colour colour_;
};

/// The share of a pixel at `distance` from a centre that lies inside `radius`: a one-pixel
/// soft edge in place of a jagged one.
inline float Inside(float distance, float radius) {
  return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

/// Paints soft shapes into rows of 0xAARRGGBB pixels that someone else owns. Every shape is
/// clipped to the picture and laid over what is already there.
class Raster {
 public:
  Raster(unsigned char* pixels, int width, int height, int stride)
      : pixels_(pixels), width_(width), height_(height), stride_(stride) {}

  int width() const { return width_; }
  int height() const { return height_; }

  /// Fills every pixel with the colours running from `from` at `start` to `to` at `end`, each
  /// held beyond its end. The rounding is dithered so that a gentle gradient shows no bands.
  void fillGradient(Point start, Colour from, Point end, Colour to);

  /// Calls `shade(spot, pixel)` for every pixel within `radius` (plus its soft edge) of `centre`.
  template <typename Shade>
  void shadeCircle(Point centre, float radius, Shade&& shade) {
    const int left = std::max(0, static_cast<int>(std::floor(centre.x - radius - 1)));
    const int right = std::min(width_ - 1, static_cast<int>(std::ceil(centre.x + radius + 1)));
    const int top = std::max(0, static_cast<int>(std::floor(centre.y - radius - 1)));
    const int bottom = std::min(height_ - 1, static_cast<int>(std::ceil(centre.y + radius + 1)));
    const float reach = (radius + 1) * (radius + 1);
    for (int y = top; y <= bottom; ++y) {
      const float dy = static_cast<float>(y) + 0.5f - centre.y;
      for (int x = left; x <= right; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - centre.x;
        const float square = dx * dx + dy * dy;
        if (square > reach) continue;
        Spot spot{std::sqrt(square), 1, 0};
        if (square > 0) {
          spot.cosine2 = (dx * dx - dy * dy) / square;
          spot.sine2 = 2 * dx * dy / square;
        }
        Pixel pixel(load(x, y));
        shade(spot, pixel);
        store(x, y, pixel.argb());
      }
    }
  }

 private:
  std::uint32_t load(int x, int y) const {
    std::uint32_t argb;
    std::memcpy(&argb, address(x, y), sizeof argb);
    return argb;
  }
  void store(int x, int y, std::uint32_t argb) { std::memcpy(address(x, y), &argb, sizeof argb); }
  unsigned char* address(int x, int y) const {
    return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_ + static_cast<std::ptrdiff_t>(x) * 4;
  }

  unsigned char* pixels_;
  int width_;
  int height_;
  int stride_;
};

}  // namespace spinfolio::backdrop
