// The library's entry point: the program loads the library, asks for one picture and releases
// it.

#include <cstdint>

#include "outside/backdrop/backdrop_pictures.h"
#include "outside/backdrop_bitmap.h"

namespace {

using namespace spinfolio::backdrop;

// The caller's resize gave rows that hold the size asked for.
bool Holds(const SpinfolioBitmap& bitmap, PictureSize size) {
  return bitmap.pixels != nullptr && bitmap.width == size.width && bitmap.height == size.height &&
         static_cast<std::int64_t>(bitmap.stride) >= static_cast<std::int64_t>(size.width) * 4;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int _GetPic(SpinfolioBitmap* bitmap, int index) {
  const auto size = SizeOfPicture(index);
  if (bitmap == nullptr || !size || bitmap->resize == nullptr) return 0;
  if (bitmap->resize(bitmap, size->width, size->height) == 0 || !Holds(*bitmap, *size)) return 0;
  Raster raster(bitmap->pixels, size->width, size->height, bitmap->stride);
  PaintPicture(index, raster);
  return 1;
}
