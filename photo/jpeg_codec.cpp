#include "photo/jpeg_codec.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <memory>

// jpeglib.h needs FILE and size_t declared before it; jerror.h names libjpeg's messages.
#include <jerror.h>
#include <jpeglib.h>

namespace spinfolio {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  int systemError;  // errno when libjpeg gave up
};

// A damaged file or a failed write ends the coding here instead of ending the program.
extern "C" void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->systemError = errno;
  std::longjmp(errors->jump, 1);
}

// libjpeg writes its warnings to the standard error stream by default; a photo is either shown
// or not, so they are dropped.
extern "C" void OnJpegMessage(j_common_ptr, int) {}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The largest reduction that still leaves the picture at least as large as the box.
unsigned ScaleDenominator(JDIMENSION width, JDIMENSION height, QSize box) {
  if (box.isEmpty()) return 1;
  unsigned denominator = 1;
  while (denominator < 8 && width / (denominator * 2) >= static_cast<unsigned>(box.width()) &&
         height / (denominator * 2) >= static_cast<unsigned>(box.height())) {
    denominator *= 2;
  }
  return denominator;
}

// Decodes into image; false when libjpeg gave up. Kept free of objects with destructors, as a
// failure leaves it by a long jump.
bool Decode(std::FILE* file, QSize box, QImage& image) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  errors.base.emit_message = OnJpegMessage;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.scale_num = 1;
  info.scale_denom = ScaleDenominator(info.image_width, info.image_height, box);
  info.out_color_space = JCS_EXT_BGRX;  // the byte order of QImage::Format_RGB32
  info.dct_method = JDCT_ISLOW;
  jpeg_start_decompress(&info);
  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB32);
  if (image.isNull()) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// Encodes the picture into the file; when libjpeg gives up, false with the reason in failure.
// Kept free of objects with destructors, as a failure leaves it by a long jump.
bool Encode(std::FILE* file, const RgbPicture& picture, std::error_code& failure) {
  jpeg_compress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  errors.base.emit_message = OnJpegMessage;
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
  jpeg_stdio_dest(&info, file);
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

}  // namespace

QImage DecodeJpeg(const std::string& path, QSize box) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return {};
  QImage image;
  if (!Decode(file.get(), box, image)) return {};
  return image;
}

QImage LoadPhoto(const std::string& path, QSize box) {
  const QImage image = DecodeJpeg(path, box);
  if (image.isNull() || box.isEmpty()) return image;
  if (image.width() <= box.width() && image.height() <= box.height()) return image;
  return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

std::error_code WriteJpeg(const std::filesystem::path& target, const RgbPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgb.size() <
          static_cast<std::size_t>(picture.width) * 3 * static_cast<std::size_t>(picture.height)) {
    return std::make_error_code(std::errc::invalid_argument);
  }
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(target.c_str(), "wb"));
  if (!out) return {errno, std::generic_category()};
  std::error_code failure;
  if (!Encode(out.get(), picture, failure)) return failure;
  const bool flushed = std::fflush(out.get()) == 0 && std::ferror(out.get()) == 0;
  const int flushError = errno;
  // Closed here rather than by the holder, as a failed close is a failed write.
  const bool closed = std::fclose(out.release()) == 0;
  if (!flushed) return {flushError, std::generic_category()};
  if (!closed) return {errno, std::generic_category()};
  return {};
}

bool HasJpegExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".jpg" || extension == ".jpeg";
}

}  // namespace spinfolio
