#pragma once

#include <system_error>

#include "outside/htmlgen/site.h"
#include "outside/htmlgen/thumbnail.h"

namespace spinfolio::htmlgen {

/// What became of a disc's photo in the site.
struct SitePhoto {
  bool copied = false;      // the photos folder holds the catalog's photo
  bool picture = false;     // it is a readable JPEG, shown on the disc page
  PictureSize thumbnail{};  // the thumbnail as the index shows it; 0 × 0 when there is none
};

/// Copies the disc's photo, when it has one, into the photos folder and, when asked for, writes
/// its thumbnail through libjpeg's scaled decoding. A photo that is not a readable JPEG is copied
/// as it is, without a thumbnail. The system's reason when a file cannot be read or written.
std::error_code ExportPhoto(const Site& site, int disc, bool withThumbnail, SitePhoto& photo);

}  // namespace spinfolio::htmlgen
