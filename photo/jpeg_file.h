#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace spinfolio {

// The JPEG coding of the photos on libjpeg, in plain C++: the windows' codec and the outside
// libraries build on it. A file libjpeg cannot handle gives no picture or an error; it never ends
// the process.

/// A picture as packed rows of 8-bit RGB triples.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // width * 3 bytes per row, height rows
};

/// How decoded pixels lie in memory: three bytes R, G, B; or four bytes B, G, R and one unused,
/// a 32-bit 0xXXRRGGBB word on a little-endian machine (Qt's Format_RGB32).
enum class PixelLayout { Rgb, Bgrx };

/// Where the decoded rows go: the first byte of the first row and the distance between rows.
struct PixelRows {
  unsigned char* first = nullptr;  // null: no room, the decoding gives up
  std::ptrdiff_t stride = 0;
};

/// Gives the rows for a picture of the decoded size (width, height); called once per decoding.
using RowsForSize = std::function<PixelRows(int width, int height)>;

/// How exactly the pixels are computed. Preview is for a picture that is shrunk further after
/// decoding: when the decoded picture is at least twice the box on one side, the chroma is
/// upsampled plainly rather than smoothed, a difference the shrinking averages away.
enum class DecodeQuality { Exact, Preview };

/// The most pixels a JPEG file may declare, so that a file of a few bytes declaring 65535 x 65535
/// cannot take the program's time and memory. A progressive file keeps every coefficient of the
/// picture in memory whatever the scale (about 6 bytes a pixel), so it may declare 8192 x 8192;
/// any other is decoded row by row and may declare 16384 x 16384, the largest phone and
/// medium-format camera photos included.
inline constexpr std::uint64_t kLargestJpegPixels = std::uint64_t{1} << 28;
inline constexpr std::uint64_t kLargestProgressiveJpegPixels = std::uint64_t{1} << 26;

/// Decodes a JPEG file with libjpeg. Given a box (both sides above 0), the picture is decoded at
/// the smallest of libjpeg's scales (1/8, 1/4, 1/2, 1) that still covers the box, so that a large
/// photo shown small costs a fraction of a full decode. False when the file is missing, not a
/// readable JPEG or declares more pixels than allowed above; a file cut short inside its pixel data
/// gives what could be decoded.
bool DecodeJpegFile(const std::string& path, int boxWidth, int boxHeight, PixelLayout layout,
                    const RowsForSize& rowsFor, DecodeQuality quality = DecodeQuality::Exact);

/// DecodeJpegFile into RGB rows; nullopt when the file is missing or not a readable JPEG.
std::optional<RgbPicture> DecodeJpegRgb(const std::string& path, int boxWidth = 0,
                                        int boxHeight = 0);

/// Writes the picture as a baseline JPEG file through libjpeg (quality 90). A picture without
/// rows or with fewer bytes than its size needs is refused (invalid_argument); a write that
/// fails gives the system's reason and may leave the file partly written.
std::error_code WriteJpeg(const std::filesystem::path& target, const RgbPicture& picture);

/// The bytes of the picture as a baseline JPEG file (quality 90); nullopt for a picture that
/// WriteJpeg refuses.
std::optional<std::string> EncodeJpeg(const RgbPicture& picture);

/// True when the path's extension, lower-cased, is ".jpg" or ".jpeg".
bool HasJpegExtension(const std::string& path);

}  // namespace spinfolio
