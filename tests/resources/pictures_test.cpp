// The pictures load from the resources linked in with the sizes the window lays them out for,
// and their states and icons can be told apart.

#include "resources/pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <vector>

namespace spinfolio {
namespace {

QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A button's name stem and the side, in pixels, that both of its square bitmaps must have.
struct Button {
  const char* base;
  int size;
};

// The buttons with a lit ("1") and a normal ("2") bitmap.
constexpr std::array<Button, 8> kButtons = {{{"ID_CLS", 16},
                                             {"ID_INF", 16},
                                             {"ID_MIN", 16},
                                             {"ID_ZGE", 48},
                                             {"ID_ZIN", 48},
                                             {"ID_ZCL", 48},
                                             {"ID_ZDL", 48},
                                             {"ID_ZSW", 48}}};

// Both the "1" and the "2" name of each button must resolve to a bitmap of the button's size, and
// the two must differ in their pixels; one image returned for both names would fail the last
// check.
TEST(Pictures, EveryButtonLoadsLitAndNormalAtItsSizeAndTheyDiffer) {
  for (const Button& button : kButtons) {
    SCOPED_TRACE(button.base);
    const QPixmap lit = ProgramBitmap(QLatin1String(button.base) + QLatin1Char('1'));
    const QPixmap normal = ProgramBitmap(QLatin1String(button.base) + QLatin1Char('2'));
    ASSERT_FALSE(lit.isNull());
    ASSERT_FALSE(normal.isNull());
    EXPECT_EQ(lit.size(), QSize(button.size, button.size));
    EXPECT_EQ(normal.size(), QSize(button.size, button.size));
    EXPECT_NE(Pixels(lit), Pixels(normal));
  }
}

// Only the 48-pixel buttons of kButtons are checked here; the 16-pixel ones are skipped, and their
// greyed lookup is expected to give a null pixmap further down.
TEST(Pictures, GreyedButtonsAreLighterAndWithoutColour) {
  for (const Button& button : kButtons) {
    if (button.size != 48) continue;
    const QString base = QLatin1String(button.base);
    SCOPED_TRACE(button.base);
    const QImage normal = Pixels(ProgramBitmap(base + QLatin1Char('2')));
    const QImage greyed = Pixels(GreyedBitmap(base));
    ASSERT_EQ(greyed.size(), QSize(48, 48));
    EXPECT_NE(greyed, normal);
    // Every name of the button leads to the same greyed copy.
    EXPECT_EQ(Pixels(GreyedBitmap(base + QLatin1Char('2'))), greyed);
    // ProgramBitmap also reaches the greyed copy when the stem has "_GREY" appended.
    EXPECT_EQ(Pixels(ProgramBitmap(base + QStringLiteral("_GREY"))), greyed);

    // Saturation is taken only over greyed pixels with alpha above 40, so faint edge pixels, whose
    // colour hardly shows, cannot fail the check. Lightness is summed over the positions that are
    // visible in the normal bitmap, so both totals cover the same pixels.
    int greatestSaturation = 0;
    qint64 normalLightness = 0;
    qint64 greyedLightness = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        const QColor grey = greyed.pixelColor(x, y);
        if (grey.alpha() > 40)
          greatestSaturation = std::max(greatestSaturation, grey.hslSaturation());
        if (normal.pixelColor(x, y).alpha() > 40) {
          normalLightness += normal.pixelColor(x, y).lightness();
          greyedLightness += grey.lightness();
        }
      }
    }
    // hslSaturation runs from 0 to 255, so 20 leaves room for only a faint tint. The greyed total
    // must exceed the normal one over the same positions.
    EXPECT_LE(greatestSaturation, 20);
    EXPECT_GT(greyedLightness, normalLightness);
  }
}

// Each 16 × 16 picture is really drawn (more than 30 opaque pixels) and no two are alike.
void ExpectDrawnAndDifferent(const std::vector<QPixmap>& pictures) {
  // Each new image is compared with every earlier one, so n pictures give n(n−1)/2 comparisons;
  // the 32 icon slots give 496.
  std::vector<QImage> images;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(i);
    // An ASSERT inside a void helper returns only from the helper, so the pictures after a wrongly
    // sized one go unchecked while the calling test goes on.
    ASSERT_EQ(pictures[i].size(), QSize(16, 16));
    const QImage image = Pixels(pictures[i]);
    int opaque = 0;
    for (int y = 0; y < 16; ++y) {
      // Alpha above 128 counts as opaque here, so the 30 needed are about 12% of the 256 pixels.
      for (int x = 0; x < 16; ++x) opaque += image.pixelColor(x, y).alpha() > 128 ? 1 : 0;
    }
    EXPECT_GT(opaque, 30);
    for (std::size_t other = 0; other < images.size(); ++other) {
      EXPECT_NE(image, images[other]) << other;
    }
    images.push_back(image);
  }
}

TEST(Pictures, AllIconSlotsAreDrawnAndDifferent) {
  std::vector<QPixmap> icons;
  // Slots 0 to 31 must all be drawn, and the null results for -1 and 32 show that the valid range
  // ends exactly there.
  for (int slot = 0; slot < 32; ++slot) icons.push_back(IconStripIcon(slot));
  ExpectDrawnAndDifferent(icons);
  EXPECT_TRUE(IconStripIcon(-1).isNull());
  EXPECT_TRUE(IconStripIcon(32).isNull());
}

TEST(Pictures, EveryDriveKindHasItsOwnPicture) {
  std::vector<QPixmap> drives;
  for (int kind = 0; kind < 6; ++kind) drives.push_back(DrivePicture(kind));
  ExpectDrawnAndDifferent(drives);
  EXPECT_TRUE(DrivePicture(6).isNull());
}

// The list order matters: availableSizes is compared as a whole QList. A size without its own
// drawing, such as 24, gives a null picture and is not scaled from another size.
TEST(Pictures, TheProgramIconHasEachSizeDrawnForIt) {
  const QList<QSize> sizes = {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64),
                              QSize(128, 128)};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(size.width());
    EXPECT_EQ(ProgramIconPicture(size.width()).size(), size);
  }
  EXPECT_TRUE(ProgramIconPicture(24).isNull());
  EXPECT_EQ(ProgramIcon().availableSizes(), sizes);
}

TEST(Pictures, TabPiecesAndTitleStripHaveTheirSizes) {
  // Indexed by piece number: the left, middle and right pieces are 7, 16 and 3 pixels wide, all 22
  // tall.
  const std::array<QSize, 3> sizes = {QSize(7, 22), QSize(16, 22), QSize(3, 22)};
  for (const bool active : {false, true}) {
    for (int piece = 0; piece < 3; ++piece) {
      SCOPED_TRACE(QStringLiteral("active %1 piece %2").arg(active).arg(piece).toStdString());
      EXPECT_EQ(TabPiece(active, piece).size(), sizes[piece]);
    }
    EXPECT_NE(Pixels(TabPiece(active, 1)), Pixels(TabPiece(!active, 1)));
  }
  // The active tab runs into the page colour at its foot.
  EXPECT_EQ(Pixels(TabPiece(true, 1)).pixelColor(8, 21), QColor(142, 171, 229));
  EXPECT_TRUE(TabPiece(true, 3).isNull());
  EXPECT_EQ(TitleStrip().size(), QSize(644, 22));
}

// A name that is not present, the empty name, and the greyed copy of a 16-pixel button each give a
// null pixmap rather than an error.
TEST(Pictures, AMissingNameGivesANullPixmap) {
  EXPECT_TRUE(ProgramBitmap(u"ID_NOTHERE").isNull());
  EXPECT_TRUE(ProgramBitmap(u"").isNull());
  EXPECT_TRUE(GreyedBitmap(u"ID_CLS").isNull());
}

}  // namespace
}  // namespace spinfolio
