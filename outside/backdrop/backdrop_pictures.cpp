// The five background pictures: quiet gradients in the program's blues with soft discs. The
// pictures behind black text stay light everywhere; the one behind the file information window,
// which writes white and yellow, stays dark everywhere.

#include "outside/backdrop/backdrop_pictures.h"

#include <array>
#include <numbers>

namespace spinfolio::backdrop {
namespace {

constexpr std::array<PictureSize, 5> kSizes{{
    {642, 389},  // 1: a page of the main window, drawn from its top-left corner
    {742, 347},  // 2: the file information window, stretched to its height
    {571, 387},  // 3: the disc data editor
    {494, 235},  // 4: the disc reorder dialog
    {400, 310},  // 5: the read-filter dialog, stretched
}};

/// The colours a disc is laid over its background with.
struct DiscColours {
  Colour face;   // the disc's face and hub
  Colour track;  // the faint tracks of the data area
  Colour sheen;  // light falling across the data area
  Colour tint;   // the weaker, second light
  Colour rim;    // the edges of the disc and of its hole
};

constexpr DiscColours kLightDisc{
    {255, 255, 255}, {96, 128, 200}, {196, 238, 255}, {226, 210, 255}, {255, 255, 255}};
constexpr DiscColours kDarkDisc{
    {48, 88, 156}, {0, 12, 40}, {44, 100, 168}, {70, 72, 150}, {60, 102, 168}};

struct Disc {
  Point centre;
  float radius = 0;
  float strength = 1;    // how much the disc stands out, 0 to 1
  float lightAngle = 0;  // radians; where the light falls across it
};

/// 1 on the circle of radius `at`, falling to 0 at `width` on either side.
float Ring(float distance, float at, float width) {
  return std::max(0.0f, 1 - std::abs(distance - at) / width);
}

void PaintDisc(Raster& raster, const Disc& disc, const DiscColours& colours) {
  const float hole = disc.radius * 0.15f;
  const float hub = disc.radius * 0.34f;
  const float trackPitch = std::max(3.0f, disc.radius / 22);
  const float lightCos = std::cos(2 * disc.lightAngle);
  const float lightSin = std::sin(2 * disc.lightAngle);
  const float tintCos = std::cos(2 * disc.lightAngle + 1.2f);
  const float tintSin = std::sin(2 * disc.lightAngle + 1.2f);
  raster.shadeCircle(disc.centre, disc.radius, [&](const Spot& spot, Pixel& pixel) {
    const float distance = spot.distance;
    const float body = Inside(distance, disc.radius) * (1 - Inside(distance, hole));
    if (body <= 0) return;
    const float strength = disc.strength * body;
    pixel.over(colours.face, 0.16f * strength);
    pixel.over(colours.face, 0.14f * strength * Inside(distance, hub));
    const float data = 1 - Inside(distance, hub + 3);
    if (data > 0) {
      const float track =
          0.5f + 0.5f * std::cos(distance / trackPitch * 2 * std::numbers::pi_v<float>);
      pixel.over(colours.track, 0.05f * strength * data * track * track);
      // Light falls across a disc in two opposite fans: cos 2(θ − angle), sharpened.
      const auto fan = [&spot](float cosine, float sine) {
        const float facing = std::max(0.0f, spot.cosine2 * cosine + spot.sine2 * sine);
        const float square = facing * facing;
        return square * square * facing;
      };
      pixel.over(colours.sheen, 0.34f * strength * data * fan(lightCos, lightSin));
      pixel.over(colours.tint, 0.18f * strength * data * fan(tintCos, tintSin));
    }
    const float rims =
        std::max(Ring(distance, disc.radius - 1, 1.5f), Ring(distance, hole + 1, 1.2f));
    pixel.over(colours.rim, 0.42f * disc.strength * rims);
  });
}

/// A soft round light, strongest at its centre.
void PaintGlow(Raster& raster, Point centre, float radius, Colour colour, float opacity) {
  raster.shadeCircle(centre, radius, [&](const Spot& spot, Pixel& pixel) {
    const float falloff = std::max(0.0f, 1 - spot.distance / radius);
    pixel.over(colour, opacity * falloff * falloff);
  });
}

constexpr Colour kWhite{255, 255, 255};

void PaintPage(Raster& raster) {
  raster.fillGradient({0, 0}, {230, 238, 252}, {642, 389}, {170, 194, 238});
  PaintGlow(raster, {120, 40}, 340, kWhite, 0.35f);
  PaintDisc(raster, {{585, 330}, 215, 1.0f, -0.6f}, kLightDisc);
  PaintDisc(raster, {{90, 345}, 92, 0.55f, 0.9f}, kLightDisc);
}

void PaintFileInformation(Raster& raster) {
  raster.fillGradient({0, 0}, {16, 52, 108}, {0, 347}, {5, 24, 62});
  PaintGlow(raster, {620, 70}, 360, {36, 86, 158}, 0.45f);
  PaintDisc(raster, {{650, 255}, 240, 0.8f, -0.5f}, kDarkDisc);
  PaintDisc(raster, {{70, 300}, 110, 0.5f, 0.8f}, kDarkDisc);
}

void PaintEditor(Raster& raster) {
  raster.fillGradient({0, 0}, {232, 240, 252}, {0, 387}, {184, 204, 240});
  PaintGlow(raster, {470, 80}, 260, kWhite, 0.3f);
  PaintDisc(raster, {{505, 330}, 165, 0.9f, -0.6f}, kLightDisc);
  PaintDisc(raster, {{55, 40}, 64, 0.45f, 0.7f}, kLightDisc);
}

void PaintReorder(Raster& raster) {
  raster.fillGradient({0, 0}, {230, 239, 252}, {494, 235}, {182, 203, 240});
  PaintDisc(raster, {{430, 205}, 150, 0.9f, -0.6f}, kLightDisc);
  PaintDisc(raster, {{40, 20}, 50, 0.4f, 0.7f}, kLightDisc);
}

void PaintReadFilter(Raster& raster) {
  raster.fillGradient({0, 0}, {238, 243, 253}, {0, 310}, {198, 214, 244});
  PaintDisc(raster, {{345, 270}, 135, 0.9f, -0.6f}, kLightDisc);
  PaintDisc(raster, {{40, 36}, 52, 0.4f, 0.7f}, kLightDisc);
}

}  // namespace

std::optional<PictureSize> SizeOfPicture(int index) {
  if (index < 1 || index > static_cast<int>(kSizes.size())) return std::nullopt;
  return kSizes[static_cast<std::size_t>(index - 1)];
}

void PaintPicture(int index, Raster& raster) {
  switch (index) {
    case 1:
      PaintPage(raster);
      break;
    case 2:
      PaintFileInformation(raster);
      break;
    case 3:
      PaintEditor(raster);
      break;
    case 4:
      PaintReorder(raster);
      break;
    case 5:
      PaintReadFilter(raster);
      break;
    default:
      break;
  }
}

}  // namespace spinfolio::backdrop
