#pragma once

#include <QImage>
#include <QSize>
#include <string>

#include "photo/jpeg_file.h"

namespace spinfolio {

// The JPEG codec of the photos for the windows: libjpeg's decoding (photo/jpeg_file.h) into Qt
// images. A file libjpeg cannot handle gives a null image; it never ends the program.

/// Decodes a JPEG file with libjpeg. Given a box, the picture is decoded at the smallest of
/// libjpeg's scales (1/8, 1/4, 1/2, 1) that still covers the box, so that a large photo shown
/// small costs a fraction of a full decode. A file that is missing, not a readable JPEG or
/// declares more pixels than kLargestJpegPixels allows gives a null image.
QImage DecodeJpeg(const std::string& path, QSize box = {},
                  DecodeQuality quality = DecodeQuality::Exact);

/// The picture fitted into the box with its proportions kept, by area averaging, as
/// QSize::scaled with Qt::KeepAspectRatio sizes it but never below one pixel a side; a picture
/// already inside the box, or an empty box, gives the picture as it is.
QImage FitIntoBox(const QImage& picture, QSize box);

/// The photo fitted into the box with its proportions kept (never enlarged); null when the file
/// cannot be read as a JPEG. Decoded for preview: see DecodeQuality.
QImage LoadPhoto(const std::string& path, QSize box);

}  // namespace spinfolio
