// libFuzzer target of the JPEG decoding of the photos. The first byte of an input chooses the box,
// the quality and the pixel layout; the rest are the file's bytes. Every decoding either fails or
// gives a picture of the size it announced with every byte of every row written: the target
// decodes twice, into rows filled first with two different marks, and any byte that differs was
// not written. Bytes between the rows must stay untouched. The windows' decoding and the fit into
// the box must give pictures inside the box.

#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.h"
#include "photo/jpeg_codec.h"
#include "photo/jpeg_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;
using namespace spinfolio;
using namespace spinfolio::fuzz;

// Extra bytes after every row, which the decoding must leave alone.
constexpr std::ptrdiff_t kRowGap = 5;
// The target gives rows for pictures up to this many pixels and refuses larger ones, as a caller
// may: decoding the largest pictures the decoder takes, twice over, would cost seconds a run.
constexpr std::int64_t kMostPixelsGiven = std::int64_t{1} << 22;

struct Decoded {
  bool decoded = false;
  int calls = 0;
  int width = 0;
  int height = 0;
  std::ptrdiff_t rowBytes = 0;
  std::vector<unsigned char> bytes;
};

Decoded DecodeMarked(const std::string& path, QSize box, PixelLayout layout, DecodeQuality quality,
                     unsigned char mark) {
  Decoded result;
  const std::ptrdiff_t pixelBytes = layout == PixelLayout::Rgb ? 3 : 4;
  result.decoded = DecodeJpegFile(
      path, box.width(), box.height(), layout,
      [&](int width, int height) {
        ++result.calls;
        result.width = width;
        result.height = height;
        if (std::int64_t{width} * height > kMostPixelsGiven) return PixelRows{};
        result.rowBytes = pixelBytes * width;
        result.bytes.assign(static_cast<std::size_t>((result.rowBytes + kRowGap) * height), mark);
        return PixelRows{result.bytes.data(), result.rowBytes + kRowGap};
      },
      quality);
  return result;
}

void CheckDecoding(const std::string& path, QSize box, PixelLayout layout, DecodeQuality quality) {
  const Decoded first = DecodeMarked(path, box, layout, quality, 0x00);
  const Decoded second = DecodeMarked(path, box, layout, quality, 0xFF);
  Check(first.decoded == second.decoded && first.width == second.width &&
            first.height == second.height,
        "two decodings of one file differ");
  Check(first.calls <= 1, "the rows were asked for more than once");
  if (!first.decoded) return;
  Check(std::int64_t{first.width} * first.height <= kMostPixelsGiven,
        "a decoding went on without rows");
  Check(first.calls == 1 && first.width > 0 && first.height > 0,
        "a decoded picture without rows or without size");
  const std::ptrdiff_t stride = first.rowBytes + kRowGap;
  for (int y = 0; y < first.height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y * stride);
    for (std::ptrdiff_t x = 0; x < first.rowBytes; ++x) {
      if (first.bytes[row + static_cast<std::size_t>(x)] !=
          second.bytes[row + static_cast<std::size_t>(x)]) {
        Violation("a decoded picture holds bytes that were not written",
                  "row " + std::to_string(y) + " of " + std::to_string(first.height) + ", byte " +
                      std::to_string(x));
      }
    }
    for (std::ptrdiff_t x = first.rowBytes; x < stride; ++x) {
      Check(first.bytes[row + static_cast<std::size_t>(x)] == 0x00 &&
                second.bytes[row + static_cast<std::size_t>(x)] == 0xFF,
            "the decoding wrote past the end of a row", "row " + std::to_string(y));
    }
  }
}

bool Inside(QSize size, QSize box) {
  return size.width() >= 1 && size.height() >= 1 && size.width() <= box.width() &&
         size.height() <= box.height();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::string path = (ScratchFolder("jpeg_decode_fuzz") / "photo.jpg").string();
  static const std::array<QSize, 6> boxes = {QSize(),        QSize(1, 1),    QSize(16, 16),
                                             QSize(100, 75), QSize(75, 200), QSize(320, 240)};
  const unsigned options = data[0];
  const QSize box = boxes[options % boxes.size()];
  const DecodeQuality quality = (options & 8) != 0 ? DecodeQuality::Preview : DecodeQuality::Exact;
  const PixelLayout layout = (options & 16) != 0 ? PixelLayout::Bgrx : PixelLayout::Rgb;
  if (WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1))) {
    Violation("cannot write the photo", path);
  }

  CheckDecoding(path, box, layout, quality);

  if (box.isEmpty()) return 0;
  const QImage decoded = DecodeJpeg(path, box, quality);
  if (!decoded.isNull()) {
    Check(decoded.format() == QImage::Format_RGB32, "a decoded image of another format");
    const QImage fitted = FitIntoBox(decoded, box);
    Check(!fitted.isNull() && Inside(fitted.size(), box), "a fitted picture outside the box");
  }
  const QImage photo = LoadPhoto(path, box);
  Check(photo.isNull() == decoded.isNull(), "a photo loads unlike its decoding");
  if (!photo.isNull()) Check(Inside(photo.size(), box), "a loaded photo outside the box");
  return 0;
}
