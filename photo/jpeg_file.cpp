#include "photo/jpeg_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

// jpeglib.h needs FILE and size_t declared before it; jerror.h names libjpeg's messages.
#include <jerror.h>
#include <jpeglib.h>

#include "photo/jpeg_file_source.h"

namespace spinfolio {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  int systemError;  // errno when libjpeg gave up
};

// A damaged file or a failed write ends the coding here instead of ending the process.
extern "C" void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->systemError = errno;
  std::longjmp(errors->jump, 1);
}

// libjpeg writes its warnings to the standard error stream by default; a photo is either shown
// or not, so they are dropped.
extern "C" void OnJpegMessage(j_common_ptr, int) {}

// libjpeg's error handling for one coding, so that a failure returns to the caller's setjmp.
jpeg_error_mgr* Errors(ErrorManager& errors) {
  jpeg_error_mgr* manager = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  errors.base.emit_message = OnJpegMessage;
  return manager;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The largest reduction that still leaves the picture at least as large as the box.
unsigned ScaleDenominator(JDIMENSION width, JDIMENSION height, int boxWidth, int boxHeight) {
  if (boxWidth <= 0 || boxHeight <= 0) return 1;
  unsigned denominator = 1;
  while (denominator < 8 && width / (denominator * 2) >= static_cast<unsigned>(boxWidth) &&
         height / (denominator * 2) >= static_cast<unsigned>(boxHeight)) {
    denominator *= 2;
  }
  return denominator;
}

// True when the picture at its decoded size will be shrunk to half or less to fit the box.
bool ShrunkToHalf(JDIMENSION width, JDIMENSION height, int boxWidth, int boxHeight) {
  if (boxWidth <= 0 || boxHeight <= 0) return false;
  return width >= 2 * static_cast<JDIMENSION>(boxWidth) ||
         height >= 2 * static_cast<JDIMENSION>(boxHeight);
}

struct DecodeRequest {
  int boxWidth;
  int boxHeight;
  PixelLayout layout;
  DecodeQuality quality;
  const RowsForSize& rowsFor;
};

#ifdef JCS_EXTENSIONS
constexpr bool kBgrxByLibjpeg = true;
constexpr J_COLOR_SPACE kBgrxSpace = JCS_EXT_BGRX;
#else
// Without libjpeg-turbo's extended colour spaces, rows come as RGB and are spread in place.
constexpr bool kBgrxByLibjpeg = false;
constexpr J_COLOR_SPACE kBgrxSpace = JCS_RGB;
#endif

// Turns the first width RGB triples of a row into B, G, R, 255 quadruples, from the end so that
// no triple is overwritten before it is read.
[[maybe_unused]] void SpreadRgbToBgrx(unsigned char* row, JDIMENSION width) {
  for (JDIMENSION x = width; x-- > 0;) {
    const unsigned char red = row[3 * x];
    const unsigned char green = row[3 * x + 1];
    const unsigned char blue = row[3 * x + 2];
    row[4 * x] = blue;
    row[4 * x + 1] = green;
    row[4 * x + 2] = red;
    row[4 * x + 3] = 0xFF;
  }
}

// The most rows asked of libjpeg at a time; it gives at most its own output row group.
constexpr int kRowsPerRead = 16;

// Decodes into the rows the request gives; false when libjpeg gave up. Kept free of objects
// with destructors, as a failure leaves it by a long jump.
bool Decode(std::FILE* file, const DecodeRequest& request) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = Errors(errors);
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  ReadJpegFromFile(info, file);
  jpeg_read_header(&info, TRUE);
  const std::uint64_t largest =
      info.progressive_mode ? kLargestProgressiveJpegPixels : kLargestJpegPixels;
  if (std::uint64_t{info.image_width} * info.image_height > largest) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.scale_num = 1;
  info.scale_denom =
      ScaleDenominator(info.image_width, info.image_height, request.boxWidth, request.boxHeight);
  info.out_color_space = request.layout == PixelLayout::Bgrx ? kBgrxSpace : JCS_RGB;
  info.dct_method = JDCT_ISLOW;
  if (request.quality == DecodeQuality::Preview) {
    jpeg_calc_output_dimensions(&info);
    info.do_block_smoothing = FALSE;
    // Plain chroma upsampling when the fit averages at least two pixels into one. The fast
    // inverse DCT is not used: its errors survive the fit (about a level on average, against
    // under half a level for the upsampling), and at 1/8 scale, the box's usual one, libjpeg
    // does not use it anyway.
    if (ShrunkToHalf(info.output_width, info.output_height, request.boxWidth, request.boxHeight)) {
      info.do_fancy_upsampling = FALSE;
    }
  }
  jpeg_start_decompress(&info);
  const PixelRows rows =
      request.rowsFor(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  if (rows.first == nullptr) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const bool spread = request.layout == PixelLayout::Bgrx && !kBgrxByLibjpeg;
  while (info.output_scanline < info.output_height) {
    const JDIMENSION first = info.output_scanline;
    JSAMPROW batch[kRowsPerRead];
    const JDIMENSION wanted =
        std::min<JDIMENSION>(kRowsPerRead, info.output_height - info.output_scanline);
    for (JDIMENSION i = 0; i < wanted; ++i) {
      batch[i] = rows.first + static_cast<std::ptrdiff_t>(first + i) * rows.stride;
    }
    const JDIMENSION read = jpeg_read_scanlines(&info, batch, wanted);
    if (spread) {
      for (JDIMENSION i = 0; i < read; ++i) SpreadRgbToBgrx(batch[i], info.output_width);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// Where encoded bytes go: a file, or a block of memory that libjpeg allocates with malloc.
struct EncodeTarget {
  std::FILE* file = nullptr;
  unsigned char* memory = nullptr;
  unsigned long memorySize = 0;
};

// Encodes the picture into the target; when libjpeg gives up, false with the reason in failure.
// Kept free of objects with destructors, as a failure leaves it by a long jump.
bool Encode(const RgbPicture& picture, EncodeTarget& target, std::error_code& failure) {
  jpeg_compress_struct info{};
  ErrorManager errors{};
  info.err = Errors(errors);
  if (setjmp(errors.jump) != 0) {
    // A write that failed carries the system's reason; anything else libjpeg refused is an
    // input or output error.
    const bool writeFailed = errors.base.msg_code == JERR_FILE_WRITE && errors.systemError != 0;
    failure = writeFailed ? std::error_code(errors.systemError, std::generic_category())
                          : std::make_error_code(std::errc::io_error);
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  if (target.file != nullptr) {
    jpeg_stdio_dest(&info, target.file);
  } else {
    jpeg_mem_dest(&info, &target.memory, &target.memorySize);
  }
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
  while (info.next_scanline < info.image_height) {
    // libjpeg takes rows through a non-const pointer but does not write to them.
    auto* row = const_cast<JSAMPLE*>(picture.rgb.data() + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

bool Encodable(const RgbPicture& picture) {
  return picture.width > 0 && picture.height > 0 &&
         picture.rgb.size() >=
             static_cast<std::size_t>(picture.width) * 3 * static_cast<std::size_t>(picture.height);
}

}  // namespace

bool DecodeJpegFile(const std::string& path, int boxWidth, int boxHeight, PixelLayout layout,
                    const RowsForSize& rowsFor, DecodeQuality quality) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  return file && Decode(file.get(), {boxWidth, boxHeight, layout, quality, rowsFor});
}

std::optional<RgbPicture> DecodeJpegRgb(const std::string& path, int boxWidth, int boxHeight) {
  RgbPicture picture;
  const bool decoded = DecodeJpegFile(
      path, boxWidth, boxHeight, PixelLayout::Rgb, [&picture](int width, int height) {
        picture.width = width;
        picture.height = height;
        picture.rgb.resize(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height));
        return PixelRows{picture.rgb.data(), static_cast<std::ptrdiff_t>(width) * 3};
      });
  if (!decoded) return std::nullopt;
  return picture;
}

std::error_code WriteJpeg(const std::filesystem::path& target, const RgbPicture& picture) {
  if (!Encodable(picture)) return std::make_error_code(std::errc::invalid_argument);
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(target.c_str(), "wb"));
  if (!out) return {errno, std::generic_category()};
  EncodeTarget file{out.get()};
  std::error_code failure;
  if (!Encode(picture, file, failure)) return failure;
  const bool flushed = std::fflush(out.get()) == 0 && std::ferror(out.get()) == 0;
  const int flushError = errno;
  // Closed here rather than by the holder, as a failed close is a failed write.
  const bool closed = std::fclose(out.release()) == 0;
  if (!flushed) return {flushError, std::generic_category()};
  if (!closed) return {errno, std::generic_category()};
  return {};
}

std::optional<std::string> EncodeJpeg(const RgbPicture& picture) {
  if (!Encodable(picture)) return std::nullopt;
  EncodeTarget memory;
  std::error_code failure;
  const bool encoded = Encode(picture, memory, failure);
  std::optional<std::string> bytes;
  if (encoded) bytes.emplace(reinterpret_cast<const char*>(memory.memory), memory.memorySize);
  std::free(memory.memory);
  return bytes;
}

bool HasJpegExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".jpg" || extension == ".jpeg";
}

}  // namespace spinfolio
