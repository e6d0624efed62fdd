#pragma once

#include "photo/jpeg_file.h"

namespace spinfolio::htmlgen {

struct PictureSize {
  int width = 0;
  int height = 0;
};

/// The size fitted into a square box with its proportions kept, never enlarged, at least one
/// pixel a side.
PictureSize FitInto(PictureSize size, int box);

/// The picture shrunk to the size (not larger than it): every pixel the mean of the pixels it
/// covers, so that fine detail does not flicker into noise.
RgbPicture Shrunk(const RgbPicture& picture, PictureSize size);

}  // namespace spinfolio::htmlgen
