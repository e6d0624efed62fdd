// On dense screens every picture comes in its doubled drawing: twice the pixels, laid out at the
// same size, drawn afresh rather than enlarged.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <functional>
#include <vector>

#include "resources/pictures.h"

namespace spinfolio {
namespace {

QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

enum class Art {
  kDrawn,  // antialiased shapes: the doubled drawing has detail between the single pixels
  kPixels  // pixel art: the doubled drawing is the single one with every pixel doubled
};

struct Picture {
  QString name;
  std::function<QPixmap(qreal)> at;  // the picture for a device pixel ratio
  Art art = Art::kDrawn;
};

std::vector<Picture> EveryPicture() {
  std::vector<Picture> pictures;
  const auto named = [&pictures](const QString& name) {
    pictures.push_back({name, [name](qreal ratio) { return ProgramBitmap(name, ratio); }});
  };
  for (const char* base : {"ID_CLS", "ID_INF", "ID_MIN"}) {
    named(QLatin1String(base) + QLatin1Char('1'));
    named(QLatin1String(base) + QLatin1Char('2'));
  }
  for (const char* base : {"ID_ZGE", "ID_ZIN", "ID_ZCL", "ID_ZDL", "ID_ZSW"}) {
    named(QLatin1String(base) + QLatin1Char('1'));
    named(QLatin1String(base) + QLatin1Char('2'));
    pictures.push_back({QLatin1String(base) + QStringLiteral(" greyed"), [base](qreal ratio) {
                          return GreyedBitmap(QString::fromLatin1(base), ratio);
                        }});
  }
  for (const bool active : {false, true}) {
    for (int piece = 0; piece < 3; ++piece) {
      pictures.push_back({QStringLiteral("tab %1 piece %2").arg(active).arg(piece),
                          [active, piece](qreal ratio) { return TabPiece(active, piece, ratio); }});
    }
  }
  pictures.push_back(
      {QStringLiteral("title strip"), [](qreal ratio) { return TitleStrip(ratio); }});
  for (int kind = 0; kind < 6; ++kind) {
    pictures.push_back({QStringLiteral("drive %1").arg(kind),
                        [kind](qreal ratio) { return DrivePicture(kind, ratio); }});
  }
  for (int slot = 0; slot < 32; ++slot) {
    // Slot 31, the sorting letters, is drawn pixel by pixel.
    pictures.push_back({QStringLiteral("icon %1").arg(slot),
                        [slot](qreal ratio) { return IconStripIcon(slot, ratio); },
                        slot == 31 ? Art::kPixels : Art::kDrawn});
  }
  return pictures;
}

// Each 2 × 2 block of the doubled picture averaged into one pixel.
QImage Halved(const QImage& doubled) {
  QImage half(doubled.width() / 2, doubled.height() / 2, QImage::Format_ARGB32);
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      int sum[4] = {};
      for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QColor c = doubled.pixelColor(2 * x + offset.x(), 2 * y + offset.y());
        sum[0] += c.red();
        sum[1] += c.green();
        sum[2] += c.blue();
        sum[3] += c.alpha();
      }
      half.setPixelColor(
          x, y, QColor((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4));
    }
  }
  return half;
}

// The mean difference of the channels of two images of one size, weighted by transparency as
// seen on black, so the colour of invisible pixels does not count.
double MeanDifference(const QImage& a, const QImage& b) {
  qint64 total = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = qPremultiply(a.pixel(x, y));
      const QRgb q = qPremultiply(b.pixel(x, y));
      total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
    }
  }
  return static_cast<double>(total) / (4.0 * a.width() * a.height());
}

// The share of 2 × 2 blocks whose four pixels are not all the same.
double SharpBlocks(const QImage& doubled) {
  int mixed = 0;
  for (int y = 0; y < doubled.height(); y += 2) {
    for (int x = 0; x < doubled.width(); x += 2) {
      const QRgb first = doubled.pixel(x, y);
      if (doubled.pixel(x + 1, y) != first || doubled.pixel(x, y + 1) != first ||
          doubled.pixel(x + 1, y + 1) != first) {
        ++mixed;
      }
    }
  }
  return mixed / (doubled.width() * doubled.height() / 4.0);
}

TEST(DoublePictures, EveryPictureHasADoubledDrawingOfTheSameLayoutSize) {
  for (const Picture& picture : EveryPicture()) {
    SCOPED_TRACE(picture.name.toStdString());
    const QPixmap single = picture.at(1.0);
    ASSERT_FALSE(single.isNull());
    EXPECT_EQ(single.devicePixelRatio(), 1.0);
    // A screen between the two densities gets the doubled drawing too, scaled down by Qt.
    for (const qreal ratio : {2.0, 1.5}) {
      const QPixmap doubled = picture.at(ratio);
      ASSERT_FALSE(doubled.isNull());
      EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
      EXPECT_EQ(doubled.size(), single.size() * 2);
      EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(single.size()));
    }

    const QImage one = Pixels(single);
    const QImage two = Pixels(picture.at(2.0));
    // The same drawing: halved again it is close to the single one (a drawing misplaced or of
    // the wrong size differs by tens)...
    EXPECT_LT(MeanDifference(Halved(two), one), 8.0);
    if (picture.art == Art::kPixels) {
      // ...and pixel art stays crisp: every pixel simply doubled.
      EXPECT_EQ(two, one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    } else {
      // ...but not the single one enlarged, neither pixel by pixel nor smoothly (the title
      // strip, mostly gradients, differs least from that: by about 1).
      EXPECT_GT(SharpBlocks(two), 0.05);
      EXPECT_GT(MeanDifference(
                    two, one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                0.5);
    }
  }
}

TEST(DoublePictures, EachDoubledIconIsCutFromItsOwnSlot) {
  // Halved, a doubled icon is nearest to the single icon of its own slot, not a neighbour's.
  for (int slot = 0; slot < 32; ++slot) {
    SCOPED_TRACE(slot);
    const QImage halved = Halved(Pixels(IconStripIcon(slot, 2.0)));
    const double own = MeanDifference(halved, Pixels(IconStripIcon(slot, 1.0)));
    for (const int other : {slot - 1, slot + 1}) {
      if (other < 0 || other >= 32) continue;
      EXPECT_LT(own, MeanDifference(halved, Pixels(IconStripIcon(other, 1.0)))) << other;
    }
  }
}

}  // namespace
}  // namespace spinfolio
