#pragma once

#include <optional>

#include "outside/backdrop/raster.h"

namespace spinfolio::backdrop {

struct PictureSize {
  int width = 0;
  int height = 0;
};

/// The size of background picture `index` (1 to 5): that of the window area it lies behind.
/// nullopt for any other index.
std::optional<PictureSize> SizeOfPicture(int index);

/// Paints background picture `index` over the whole raster, which has its size.
void PaintPicture(int index, Raster& raster);

}  // namespace spinfolio::backdrop
