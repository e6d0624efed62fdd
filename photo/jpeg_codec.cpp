#include "photo/jpeg_codec.h"

namespace spinfolio {

QImage DecodeJpeg(const std::string& path, QSize box) {
  QImage image;
  const bool decoded = DecodeJpegFile(
      path, box.width(), box.height(), PixelLayout::Bgrx, [&image](int width, int height) {
        image = QImage(width, height, QImage::Format_RGB32);
        if (image.isNull()) return PixelRows{};
        return PixelRows{image.bits(), static_cast<std::ptrdiff_t>(image.bytesPerLine())};
      });
  return decoded ? image : QImage();
}

QImage LoadPhoto(const std::string& path, QSize box) {
  const QImage image = DecodeJpeg(path, box);
  if (image.isNull() || box.isEmpty()) return image;
  if (image.width() <= box.width() && image.height() <= box.height()) return image;
  return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace spinfolio
