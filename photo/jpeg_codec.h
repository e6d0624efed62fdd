#pragma once

#include <QImage>
#include <QSize>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace spinfolio {

// The JPEG codec of the photos, on libjpeg. A file libjpeg cannot handle gives a null image or
// an error; it never ends the program.

/// Decodes a JPEG file with libjpeg. Given a box, the picture is decoded at the smallest of
/// libjpeg's scales (1/8, 1/4, 1/2, 1) that still covers the box, so that a large photo shown
/// small costs a fraction of a full decode. A file that is missing or not a readable JPEG gives
/// a null image.
QImage DecodeJpeg(const std::string& path, QSize box = {});

/// The photo fitted into the box with its proportions kept (never enlarged); null when the file
/// cannot be read as a JPEG.
QImage LoadPhoto(const std::string& path, QSize box);

/// A picture as packed rows of 8-bit RGB triples, for writing pictures that are not JPEG files.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // width * 3 bytes per row, height rows
};

/// Writes the picture as a baseline JPEG file through libjpeg (quality 90). A picture without
/// rows or with fewer bytes than its size needs is refused (invalid_argument); a write that
/// fails gives the system's reason and may leave the file partly written.
std::error_code WriteJpeg(const std::filesystem::path& target, const RgbPicture& picture);

/// True when the path's extension, lower-cased, is ".jpg" or ".jpeg".
bool HasJpegExtension(const std::string& path);

}  // namespace spinfolio
