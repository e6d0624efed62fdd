// The icon tree the build makes for the desktop: every fixed size at its dimensions with a shape
// on a transparent ground, and the scalable icon a clean SVG that looks like the largest PNG.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdlib>

namespace spinfolio {
namespace {

const QString kTree = QStringLiteral(DESKTOP_ICONS "/hicolor/");

QImage Premultiplied(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(DesktopIcons, EveryFixedSizeIsThereWithAShapeOnATransparentGround) {
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage icon(kTree + QStringLiteral("%1x%1/apps/spinfolio.png").arg(size));
    ASSERT_EQ(icon.size(), QSize(size, size));
    ASSERT_TRUE(icon.hasAlphaChannel());
    int transparent = 0;
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int alpha = icon.pixelColor(x, y).alpha();
        transparent += alpha == 0 ? 1 : 0;
        opaque += alpha == 255 ? 1 : 0;
      }
    }
    // A disc in a square leaves its corners clear and covers more than a third of it.
    EXPECT_GT(transparent, size * size / 10);
    EXPECT_GT(opaque, size * size / 3);
  }
}

TEST(DesktopIcons, TheScalableIconIsPlainSvgThatLooksLikeTheLargestPng) {
  QFile file(kTree + QStringLiteral("scalable/apps/spinfolio.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  EXPECT_FALSE(svg.contains("<image")) << "no embedded bitmaps";

  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  QImage drawn(256, 256, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  renderer.render(&painter);
  painter.end();

  const QImage png = Premultiplied(QImage(kTree + QStringLiteral("256x256/apps/spinfolio.png")));
  ASSERT_EQ(png.size(), drawn.size());
  qint64 difference = 0;
  for (int y = 0; y < 256; ++y) {
    const auto* a = reinterpret_cast<const uchar*>(png.constScanLine(y));
    const auto* b = reinterpret_cast<const uchar*>(drawn.constScanLine(y));
    for (int i = 0; i < 256 * 4; ++i) difference += std::abs(a[i] - b[i]);
  }
  const double mean = static_cast<double>(difference) / (256.0 * 256.0 * 4.0);
  EXPECT_LT(mean, 1.0);
}

}  // namespace
}  // namespace spinfolio
