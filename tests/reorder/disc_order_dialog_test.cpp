// The disc-order dialog: the lists, the choice OK hands back, cancelling, texts, the drawing of
// the lists and the window.

#include "acquire/disc_order_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "catalog/open_catalog.h"
#include "shell/preferences.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_input.h"

namespace spinfolio {

// Lets a failure show the request asked for; found beside the type it prints.
void PrintTo(const DiscOrderDialog::Request& request, std::ostream* out) {
  *out << "{" << request.disc << ", " << request.target << ", "
       << (request.change == DiscOrderDialog::Change::Move ? "Move" : "Swap") << "}";
}

namespace test {
namespace {

using Request = DiscOrderDialog::Request;
using Change = DiscOrderDialog::Change;

// kListColour is the base colour of both lists; kOddRowColour is the colour of odd rows in an open
// list.
const QColor kListColour(234, 249, 255);
const QColor kOddRowColour(240, 255, 255);

// Each test builds a catalog of five discs inside a temporary folder. The fifth disc has a
// 150-character name, which the reduce-fonts test uses.
class DiscOrderTest : public ::testing::Test {
 protected:
  DiscOrderTest() {
    // The catalog's folders all lie inside the scratch folder, so the tests write nothing outside
    // it.
    catalog.location().TempRoot = scratch.path();
    catalog.location().CatalogFolderName = "catalog/";
    catalog.location().PhotoFolder = scratch / "photos/";
    catalog.replaceDiscs({"<f><n>Filmy</n>", "<z><n>Zdjęcia</n>", "<m><n>Muzyka</n>",
                          "<pr><n>Programy</n>", "<n>" + std::string(150, 'W') + "</n>"});
    // A known geometry for the main window lets the Window test check that the dialog is centred
    // on it.
    main.setGeometry(50, 60, 800, 600);
  }

  std::unique_ptr<DiscOrderDialog> open(int chosenDisc = 2) {
    return std::make_unique<DiscOrderDialog>(catalog, prefs, chosenDisc, &main);
  }

  // Runs the dialog modally, as its caller does, with the input given once it is shown.
  static int run(DiscOrderDialog& dialog, const std::function<void()>& input) {
    // A zero-delay timer runs the input only after exec has started its event loop and shown the
    // dialog. Input given before exec would act on a hidden dialog, and exec would then wait
    // forever.
    QTimer::singleShot(0, &dialog, input);
    return dialog.exec();
  }

  TempDir scratch;
  OpenCatalog catalog;
  Preferences prefs;
  QWidget main;
};

TEST_F(DiscOrderTest, BothListsShowEveryDiscAndStartOnTheChosenOne) {
  for (const int chosen : {0, 2, 4}) {
    auto dialog = open(chosen);
    for (const char* name : {"ComboBox1", "ComboBox2"}) {
      SCOPED_TRACE(name);
      const auto* list = Find<QComboBox>(*dialog, name);
      ASSERT_NE(list, nullptr);
      // Both lists show the catalog's own disc model rather than a copy, so they list all five
      // discs.
      EXPECT_EQ(list->model(), &catalog.discs());
      EXPECT_EQ(list->count(), 5);
      EXPECT_EQ(list->currentIndex(), chosen);
      EXPECT_EQ(list->maxVisibleItems(), 15);
    }
    EXPECT_TRUE(Find<QRadioButton>(*dialog, "RadioButton1")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(*dialog, "RadioButton2")->isChecked());
    // No choice is recorded until OK is pressed.
    EXPECT_EQ(dialog->request(), std::nullopt);
  }
}

struct ConfirmCase {
  const char* name;
  std::vector<const char*> radios;  // clicked in turn
  // Every case opens the dialog on disc 2, so a row of -1 leaves that list on disc 2.
  int disc;                         // row chosen in ComboBox1, or -1 to leave it
  int target;                       // row chosen in ComboBox2, or -1 to leave it
  Request expected;
};

// Pressing OK without touching anything still gives a request: disc 2 swapped with itself.
const ConfirmCase kConfirmCases[] = {
    {"UntouchedSwapsTheChosenDiscWithItself", {}, -1, -1, {2, 2, Change::Swap}},
    {"SwapIsTheDefault", {}, -1, 4, {2, 4, Change::Swap}},
    {"MoveToAnotherPosition", {"RadioButton2"}, -1, 0, {2, 0, Change::Move}},
    {"AnotherDiscMoved", {"RadioButton2"}, 1, 4, {1, 4, Change::Move}},
    {"BackToSwap", {"RadioButton2", "RadioButton1"}, 3, 1, {3, 1, Change::Swap}},
};

// Prints a case by its name in failure messages.
void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.name; }

class DiscOrderConfirmTest : public DiscOrderTest,
                             public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(DiscOrderConfirmTest, OkHandsBackTheChoiceAndCloses) {
  const ConfirmCase& c = GetParam();
  auto dialog = open(2);
  const int result = run(*dialog, [&] {
    for (const char* radio : c.radios) Click(*dialog, radio);
    if (c.disc >= 0) ChooseRow(*Find<QComboBox>(*dialog, "ComboBox1"), c.disc);
    if (c.target >= 0) ChooseRow(*Find<QComboBox>(*dialog, "ComboBox2"), c.target);
    Click(*dialog, "BitBtn1");
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->request(), c.expected);
}

// Each case's name becomes its test's name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Choices, DiscOrderConfirmTest, ::testing::ValuesIn(kConfirmCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DiscOrderTest, CancellingAsksForNothing) {
  const std::pair<const char*, std::function<void(QWidget&)>> ways[] = {
      {"cancel button", [](QWidget& dialog) { Click(dialog, "BitBtn2"); }},
      {"Escape", [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
  };
  for (const auto& [way, cancel] : ways) {
    SCOPED_TRACE(way);
    auto dialog = open(2);
    // The choices are changed before cancelling, to show that a cancelled dialog forgets them.
    const int result = run(*dialog, [&] {
      Click(*dialog, "RadioButton2");
      ChooseRow(*Find<QComboBox>(*dialog, "ComboBox2"), 0);
      cancel(*dialog);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->request(), std::nullopt);
  }
}

struct ControlText {
  const char* name;
  const char* polish;
  const char* english;
};

const ControlText kTexts[] = {
    {"GroupBox1", "Wybrana płytka : ", "Selected CD :"},
    {"RadioButton1", "Zamień pozycją z płytą : ", "Exchange position with :"},
    {"RadioButton2", "Przenieś na pozycję :", "Move to position :"},
    {"BitBtn1", "OK", "OK"},
    {"BitBtn2", "Anuluj", "Cancel"},
};

// Buttons and radio buttons give their text and the group gives its title; any other widget gives
// an empty string.
QString Caption(const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
  return {};
}

TEST_F(DiscOrderTest, TextsInBothLanguages) {
  for (const Language language : {Language::Polish, Language::English}) {
    SCOPED_TRACE(IndexOf(language));
    prefs.language = language;
    auto dialog = open();
    for (const ControlText& text : kTexts) {
      const auto* control = Find(*dialog, text.name);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(Caption(*control),
                QString::fromUtf8(language == Language::English ? text.english : text.polish))
          << text.name;
    }
  }
}

// Every control lies inside the window, the list of the group inside its frame, none on another,
// each with room for its text.
TEST_F(DiscOrderTest, NothingClippedOrOverlapping) {
  for (const Language language : {Language::Polish, Language::English}) {
    SCOPED_TRACE(IndexOf(language));
    prefs.language = language;
    auto dialog = open();
    dialog->show();
    QApplication::processEvents();
    const auto* group = Find<QGroupBox>(*dialog, "GroupBox1");
    const auto* discList = Find<QWidget>(*dialog, "ComboBox1");
    ASSERT_EQ(discList->parentWidget(), group);
    // The disc list must lie within the group's contents rectangle, not over its frame or title.
    EXPECT_TRUE(group->contentsRect().contains(discList->geometry()));
    // The group must be wide enough for its title.
    EXPECT_LE(group->minimumSizeHint().width(), group->width());
    std::vector<const QWidget*> controls;
    for (const char* name :
         {"GroupBox1", "RadioButton1", "RadioButton2", "ComboBox2", "BitBtn1", "BitBtn2"}) {
      controls.push_back(Find(*dialog, name));
      ASSERT_EQ(controls.back()->parentWidget(), dialog.get()) << name;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const QWidget& control = *controls[i];
      SCOPED_TRACE(control.objectName().toStdString());
      EXPECT_TRUE(dialog->rect().contains(control.geometry()));
      if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        EXPECT_LE(button->sizeHint().width(), button->width());
        EXPECT_LE(button->sizeHint().height(), button->height());
      }
      // Starting j after i checks each pair of controls once.
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        EXPECT_FALSE(control.geometry().intersects(controls[j]->geometry()))
            << controls[j]->objectName().toStdString();
      }
    }
  }
}

TEST_F(DiscOrderTest, OpenListsPaintOddRowsWithoutLighteningBlue) {
  auto dialog = open(3);
  dialog->show();
  for (const char* name : {"ComboBox1", "ComboBox2"}) {
    SCOPED_TRACE(name);
    auto* list = Find<QComboBox>(*dialog, name);
    EXPECT_EQ(list->palette().color(QPalette::Base), kListColour);
    // The popup is opened so that its rows are painted and can be grabbed.
    list->showPopup();
    QApplication::processEvents();
    const QAbstractItemView* view = list->view();
    const QImage rows = view->viewport()->grab().toImage();
    // The top line of a row holds neither text nor mark; disc 3 is the chosen one.
    const QColor expected[] = {kListColour, kOddRowColour, kListColour, Qt::white, kListColour};
    for (int row = 0; row < 5; ++row) {
      const QRect place = view->visualRect(list->model()->index(row, 0));
      EXPECT_EQ(place.height(), 17) << row;
      // Samples the top line of each row, 3 pixels in from the right edge, where neither text nor
      // mark is drawn.
      EXPECT_EQ(QColor(rows.pixel(place.right() - 3, place.top())), expected[row]) << row;
    }
    list->hidePopup();
  }
}

// The lists keep painting long names as the reduce-fonts option was when the dialog opened.
TEST_F(DiscOrderTest, ListsKeepTheReduceFontsOptionOfTheirOpening) {
  // Opens a dialog on the disc with the 150-character name and grabs how its first list draws that
  // name.
  const auto chosenLongName = [this] {
    auto dialog = open(4);
    dialog->show();
    QApplication::processEvents();
    return Find(*dialog, "ComboBox1")->grab().toImage();
  };
  prefs.reduceFonts = true;
  const QImage reduced = chosenLongName();
  prefs.reduceFonts = false;
  const QImage full = chosenLongName();
  // The option must visibly change the drawing; otherwise the last check would prove nothing.
  ASSERT_NE(reduced, full);

  auto dialog = open(4);
  dialog->show();
  QWidget* list = Find(*dialog, "ComboBox1");
  // Turning the option on after the dialog opened and forcing a repaint must leave the list drawn
  // as it was when it opened.
  prefs.reduceFonts = true;
  list->update();
  QApplication::processEvents();
  EXPECT_EQ(list->grab().toImage(), full);
}

TEST_F(DiscOrderTest, Window) {
  DiscOrderDialog dialog(catalog, prefs, 0, &main);
  EXPECT_EQ(dialog.objectName(), QStringLiteral("Form8"));
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.size(), QSize(494, 235));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  // The opacity, scaled to 0–255, is 210.
  EXPECT_EQ(qRound(dialog.windowOpacity() * 255), 210);
  EXPECT_EQ(dialog.geometry().center(), main.geometry().center());
}

TEST_F(DiscOrderTest, DraggedByItsFreeSurface) {
  struct Case {
    const char* handle;
    QPoint at;
    bool moves;
  };
  const Case cases[] = {
      {"Form8", {100, 175}, true},     // between the second list and the buttons
      {"GroupBox1", {240, 51}, true},  // the group frame below its list
      {"BitBtn1", {10, 10}, false},
      {"RadioButton1", {6, 11}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    auto dialog = open();
    dialog->show();
    dialog->move(100, 100);
    // Form8 is the dialog itself; any other handle is found among its children by name.
    QWidget* handle =
        dialog->objectName() == QLatin1String(c.handle) ? dialog.get() : Find(*dialog, c.handle);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, c.at);
    QTest::mouseMove(handle, c.at + QPoint(30, -20));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, c.at + QPoint(30, -20));
    // Dragging by (30, -20) moves a dialog at (100, 100) to (130, 80); a press on a button or
    // radio button leaves it where it is.
    EXPECT_EQ(dialog->pos(), c.moves ? QPoint(130, 80) : QPoint(100, 100));
  }
}

TEST_F(DiscOrderTest, BackgroundPicture) {
  auto dialog = open();
  // The shared check is given the dialog's background setter to call.
  ExpectBackgroundFollows(*dialog,
                          [&dialog](const QPixmap& picture) { dialog->setBackground(picture); });
}

}  // namespace
}  // namespace test
}  // namespace spinfolio
