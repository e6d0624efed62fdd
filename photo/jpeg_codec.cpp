/*
 * Bridges libjpeg decoding into Qt images for the windows. DecodeJpeg lets the decoder allocate an
 * RGB32 QImage once the output size is known, and FitIntoBox shrinks a picture into a box with
 * ShrinkByAreaAverage. LoadPhoto chains them at preview quality: the scaled decode lands close to
 * the box and area averaging finishes the fit.
 */
#include "photo/jpeg_codec.h"

#include <algorithm>

#include "photo/area_shrink.h"

namespace spinfolio {

QImage DecodeJpeg(const std::string& path, QSize box, DecodeQuality quality) {
  QImage image;
  const bool decoded = DecodeJpegFile(
      path, box.width(), box.height(), PixelLayout::Bgrx,
      [&image](int width, int height) {
        image = QImage(width, height, QImage::Format_RGB32);
        // Returning empty rows makes the decoder stop and report failure.
        if (image.isNull()) return PixelRows{};
        return PixelRows{image.bits(), static_cast<std::ptrdiff_t>(image.bytesPerLine())};
      },
      quality);
  // A failed decode can leave an allocated, partly filled image; it is replaced by a null one.
  return decoded ? image : QImage();
}

QImage FitIntoBox(const QImage& picture, QSize box) {
  if (picture.isNull() || box.isEmpty()) return picture;
  if (picture.width() <= box.width() && picture.height() <= box.height()) return picture;
  const QSize scaled = picture.size().scaled(box, Qt::KeepAspectRatio);
  // QSize::scaled can round a thin side to zero, so each side is floored at one pixel.
  const QSize size(std::max(scaled.width(), 1), std::max(scaled.height(), 1));
  // The decoder gives RGB32 already; anything else is brought to four bytes a pixel first.
  const QImage source = picture.format() == QImage::Format_RGB32 ||
                                picture.format() == QImage::Format_ARGB32_Premultiplied
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage fitted(size, source.format());
  if (fitted.isNull()) return fitted;
  const bool shrunk = ShrinkByAreaAverage(
      {source.constBits(), source.bytesPerLine(), source.width(), source.height()},
      {fitted.bits(), fitted.bytesPerLine(), fitted.width(), fitted.height()});
  // When the shrink refuses the sizes, the answer is a null image.
  return shrunk ? fitted : QImage();
}

QImage LoadPhoto(const std::string& path, QSize box) {
  return FitIntoBox(DecodeJpeg(path, box, DecodeQuality::Preview), box);
}

}  // namespace spinfolio
