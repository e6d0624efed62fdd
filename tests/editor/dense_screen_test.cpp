// The disc data editor on a screen at 200 %: its pictures have twice the pixels, but the type
// list lays them out at their size as drawn.

#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

#include "acquire/disc_data_editor.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_input.h"

namespace spinfolio::test {
namespace {

// The scale factor is read when the application starts, so it is set before main runs.
const bool kDenseScreen = qputenv("QT_SCALE_FACTOR", "2");

TEST(DenseScreen, TheDiscTypeTextsStartBesideTheirIcons) {
  ASSERT_TRUE(kDenseScreen);
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
  ScriptedDialogs dialogs;
  TempDir scratch;
  DiscDataEditor editor(DiscDataEditor::Mode::Add, Language::Polish, dialogs, scratch.path(), {},
                        {});
  auto* types = Find<QComboBox>(editor, "ComboBox1");
  ASSERT_NE(types, nullptr);

  // An item drawn on a white row; its icon lies at x 2 to 18, its text from x 20.
  constexpr int kWidth = 200;
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, kWidth, 16);
  option.state = QStyle::State_Enabled;
  option.palette.setColor(QPalette::Base, Qt::white);
  option.palette.setColor(QPalette::Text, Qt::black);
  QImage row(kWidth * 2, 32, QImage::Format_ARGB32);
  row.setDevicePixelRatio(2);
  {
    QPainter painter(&row);
    types->itemDelegate()->paint(&painter, option, types->model()->index(0, 0));
  }
  int firstInk = kWidth * 2;
  for (int x = 19 * 2; x < row.width() && firstInk == kWidth * 2; ++x) {
    for (int y = 0; y < row.height(); ++y) {
      if (row.pixelColor(x, y).lightness() < 128) {
        firstInk = x;
        break;
      }
    }
  }
  // Measured in the icon's pixels the text would start at 36.
  EXPECT_LT(firstInk / 2, 26);
}

}  // namespace
}  // namespace spinfolio::test
