// The read filter settings dialog: filling from the settings file, the enable rules, the lists,
// writing on OK, cancelling, texts, drawing and the window.

#include "options/read_filter_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/settings.h"
#include "common/file_ops.h"
#include "resources/pictures.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_input.h"

namespace spinfolio::test {
namespace {

using Strings = std::vector<std::string>;

// Collects the texts of all rows in order.
Strings Items(const QListWidget& list) {
  Strings items;
  for (int row = 0; row < list.count(); ++row)
    items.push_back(list.item(row)->text().toStdString());
  return items;
}

class FilterDialogTest : public ::testing::Test {
 protected:
  // The settings file lives in the settings folder of the temporary directory; ini() reads back
  // its exact bytes.
  std::string iniPath() const { return dir / "settings/spinfolio.ini"; }
  void writeIni(const std::string& bytes) const { WriteFile(iniPath(), bytes); }
  std::string ini() const { return ReadFile(iniPath()); }

  // The settings folder is created first, so the dialog has a folder to write into. Messages the
  // dialog raises land in dialogs.messages instead of on screen.
  std::unique_ptr<ReadFilterDialog> open(Language language = Language::Polish) {
    MakeFolders(dir / "settings");
    return std::make_unique<ReadFilterDialog>(language, iniPath(), dialogs);
  }
  // Types the text into the field and presses the add button beside it.
  static void add(const QWidget& dialog, const char* field, const char* button,
                  const QString& text) {
    QTest::keyClicks(Find(dialog, field), text);
    Click(dialog, button);
  }
  // Clicks the row of the list of that name; the dialog is shown.
  static void pick(const QWidget& dialog, const char* name, int row) {
    auto* list = Find<QListWidget>(dialog, name);
    // Clicks the centre of the row's rectangle, which is valid only while the list is shown.
    Click(list->viewport(), list->visualItemRect(list->item(row)).center());
  }

  TempDir dir;
  ScriptedDialogs dialogs;
};

// The bytes of a settings file, and the radio states and list items the dialog should show for
// them.
struct FillCase {
  const char* name;
  const char* ini;
  bool enabled;
  bool readOnlyListed;
  Strings readList;
  Strings skipList;
};

// Wlaczone switches the filter, and Typ=0 selects skipping listed files; with Typ missing, reading
// listed files is chosen. ListaW and ListaP are comma-separated, and quotes around an item are
// dropped.
const FillCase kFillCases[] = {
    {"NoSettings", "", false, true, {}, {}},
    {"OnSkippingListed",
     "[Filtr]\r\nWlaczone=1\r\nTyp=0\r\nListaW=jpg,\"my doc\"\r\nListaP=exe,bak\r\n",
     true,
     false,
     {"jpg", "my doc"},
     {"exe", "bak"}},
    // Switched on with an empty list: the dialog still shows it on.
    {"OnWithEmptyReadList", "[Filtr]\r\nWlaczone=1\r\nListaP=bak\r\n", true, true, {}, {"bak"}},
    {"OffKeepsTheLists",
     "[Filtr]\r\nWlaczone=0\r\nTyp=0\r\nListaW=a\r\nListaP=b\r\n",
     false,
     false,
     {"a"},
     {"b"}},
};

// Gives gtest the case name to print instead of the raw bytes.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class FilterFillTest : public FilterDialogTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilterFillTest, ShowsTheStoredSettings) {
  const FillCase& c = GetParam();
  writeIni(c.ini);
  auto dialog = open();
  // RadioButton1 and RadioButton2 are a pair for off and on; RadioButton3 and RadioButton4 are a
  // pair for reading listed and skipping listed files.
  EXPECT_EQ(Find<QRadioButton>(*dialog, "RadioButton2")->isChecked(), c.enabled);
  EXPECT_EQ(Find<QRadioButton>(*dialog, "RadioButton1")->isChecked(), !c.enabled);
  EXPECT_EQ(Find<QRadioButton>(*dialog, "RadioButton3")->isChecked(), c.readOnlyListed);
  EXPECT_EQ(Find<QRadioButton>(*dialog, "RadioButton4")->isChecked(), !c.readOnlyListed);
  EXPECT_EQ(Items(*Find<QListWidget>(*dialog, "ListBox1")), c.readList);
  EXPECT_EQ(Items(*Find<QListWidget>(*dialog, "ListBox2")), c.skipList);
  // Each list is enabled only when the filter is on and its own kind is chosen.
  EXPECT_EQ(Find<QListWidget>(*dialog, "ListBox1")->isEnabled(), c.enabled && c.readOnlyListed);
  EXPECT_EQ(Find<QListWidget>(*dialog, "ListBox2")->isEnabled(), c.enabled && !c.readOnlyListed);
}

// Names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(Files, FilterFillTest, ::testing::ValuesIn(kFillCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct EnableCase {
  const char* name;
  std::vector<const char*> clicks;  // radio buttons clicked in turn
  bool kinds;                       // RadioButton3 and RadioButton4
  bool readColumn;                  // Edit1, BitBtn1, BitBtn3, ListBox1
  bool skipColumn;                  // Edit2, BitBtn2, BitBtn4, ListBox2
};

// Every case starts with no settings file, so the filter starts off. Switching off after choosing
// skip keeps the choice but disables every list control.
const EnableCase kEnableCases[] = {
    {"Off", {}, false, false, false},
    {"OnReadingListed", {"RadioButton2"}, true, true, false},
    {"OnSkippingListed", {"RadioButton2", "RadioButton4"}, true, false, true},
    {"BackToReadingListed", {"RadioButton2", "RadioButton4", "RadioButton3"}, true, true, false},
    {"OffAgainWithSkipChosen",
     {"RadioButton2", "RadioButton4", "RadioButton1"},
     false,
     false,
     false},
};

void PrintTo(const EnableCase& c, std::ostream* out) { *out << c.name; }

class FilterEnableTest : public FilterDialogTest,
                         public ::testing::WithParamInterface<EnableCase> {};

TEST_P(FilterEnableTest, ControlsFollowTheChoices) {
  const EnableCase& c = GetParam();
  auto dialog = open();
  for (const char* name : c.clicks) Click(*dialog, name);
  EXPECT_EQ(Find<QRadioButton>(*dialog, "RadioButton3")->isEnabled(), c.kinds);
  EXPECT_EQ(Find<QRadioButton>(*dialog, "RadioButton4")->isEnabled(), c.kinds);
  for (const char* name : {"Edit1", "BitBtn1", "BitBtn3", "ListBox1"}) {
    EXPECT_EQ(Find(*dialog, name)->isEnabled(), c.readColumn) << name;
  }
  for (const char* name : {"Edit2", "BitBtn2", "BitBtn4", "ListBox2"}) {
    EXPECT_EQ(Find(*dialog, name)->isEnabled(), c.skipColumn) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(States, FilterEnableTest, ::testing::ValuesIn(kEnableCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The file records the filter as on, with Typ=1 and both lists empty. The filter handed out is
// off, because an empty read list reads everything.
TEST_F(FilterDialogTest, OnWithAnEmptyListIsStoredOnButReadsEverything) {
  auto dialog = open();
  Click(*dialog, "RadioButton2");
  Click(*dialog, "BitBtn5");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(ini(), "[Filtr]\r\nWlaczone=1\r\nTyp=1\r\nListaW=\r\nListaP=\r\n");
  EXPECT_FALSE(dialog->filter().enabled);
  // Start-up reads the same filter from the file.
  MakeFolders(dir / "tmp");
  const SettingsContext context{dir / "tmp/", dir / "settings/", false};
  // The start-up reader, given the same file, builds a filter equal to the dialog's; this ties the
  // dialog to the main program's loading.
  EXPECT_EQ(ReadStartupSettings(IniFile(iniPath()), context, CodePage::System()).readFilter,
            dialog->filter());
  EXPECT_TRUE(dialogs.messages.empty());
}

struct TypedCase {
  const char* name;
  Strings typed;
  const char* stored;  // the "ListaW" value
};

// Items are stored exactly as typed. A dot and case are kept, an empty field adds an empty item
// written as "", an item with a blank is quoted, and duplicates stay.
const TypedCase kTypedCases[] = {
    {"DotAndCaseKept", {".jpg", "JPG"}, ".jpg,JPG"},
    {"EmptyField", {""}, "\"\""},
    {"BlankInside", {"my doc"}, "\"my doc\""},
    {"Duplicates", {"jpg", "jpg"}, "jpg,jpg"},
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class FilterTypedTest : public FilterDialogTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(FilterTypedTest, StoredAsTypedAndReadBackAsTyped) {
  const TypedCase& c = GetParam();
  auto dialog = open();
  Click(*dialog, "RadioButton2");
  for (const std::string& text : c.typed) {
    add(*dialog, "Edit1", "BitBtn1", QString::fromStdString(text));
    // Each add clears the field.
    EXPECT_TRUE(Find<QLineEdit>(*dialog, "Edit1")->text().isEmpty());
  }
  Click(*dialog, "BitBtn5");
  EXPECT_EQ(ini(), std::string("[Filtr]\r\nWlaczone=1\r\nTyp=1\r\nListaW=") + c.stored +
                       "\r\nListaP=\r\n");
  // The filter holds on, the read kind and the read list. Reopening the dialog from the file shows
  // the same items again.
  EXPECT_EQ(dialog->filter(), (ReadFilter{true, true, c.typed}));
  EXPECT_EQ(Items(*Find<QListWidget>(*open(), "ListBox1")), c.typed);
}

INSTANTIATE_TEST_SUITE_P(Extensions, FilterTypedTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Typ=0 enables the skip column. Remove with no row selected changes nothing; after picking row 1,
// only "b" goes.
TEST_F(FilterDialogTest, RemoveTakesOnlyTheSelectedItem) {
  writeIni("[Filtr]\r\nWlaczone=1\r\nTyp=0\r\nListaP=a,b,c\r\n");
  auto dialog = open();
  dialog->show();
  Click(*dialog, "BitBtn4");  // nothing selected
  EXPECT_EQ(Items(*Find<QListWidget>(*dialog, "ListBox2")), (Strings{"a", "b", "c"}));
  pick(*dialog, "ListBox2", 1);
  Click(*dialog, "BitBtn4");
  EXPECT_EQ(Items(*Find<QListWidget>(*dialog, "ListBox2")), (Strings{"a", "c"}));
  Click(*dialog, "BitBtn5");
  EXPECT_EQ(dialog->filter(), (ReadFilter{true, false, {"a", "c"}}));
}

// Both lists are written on OK, but the filter carries only the list of the kind finally chosen.
TEST_F(FilterDialogTest, SwitchingKindKeepsBothLists) {
  writeIni("[Filtr]\r\nWlaczone=1\r\nTyp=1\r\nListaW=jpg\r\nListaP=exe\r\n");
  auto dialog = open();
  Click(*dialog, "RadioButton4");
  add(*dialog, "Edit2", "BitBtn2", QStringLiteral("bak"));
  Click(*dialog, "RadioButton3");
  Click(*dialog, "BitBtn5");
  EXPECT_EQ(ini(), "[Filtr]\r\nWlaczone=1\r\nTyp=1\r\nListaW=jpg\r\nListaP=exe,bak\r\n");
  EXPECT_EQ(dialog->filter(), (ReadFilter{true, true, {"jpg"}}));
}

TEST_F(FilterDialogTest, CancelWritesNothing) {
  const std::string stored = "[Opcje]\r\nJezyk=1\r\n[Filtr]\r\nWlaczone=1\r\nListaW=jpg,png\r\n";
  writeIni(stored);
  auto dialog = open();
  const ReadFilter before{true, true, {"jpg", "png"}};
  ReadFilter inMemory = before;
  // The timer runs once exec has shown the dialog, which pick needs. Every edit is then thrown
  // away by Anuluj (BitBtn6).
  QTimer::singleShot(0, dialog.get(), [&dialog] {
    add(*dialog, "Edit1", "BitBtn1", QStringLiteral("gif"));
    pick(*dialog, "ListBox1", 0);
    Click(*dialog, "BitBtn3");
    Click(*dialog, "RadioButton4");
    Click(*dialog, "RadioButton1");
    Click(*dialog, "BitBtn6");
  });
  // As the main window takes the filter.
  if (dialog->exec() == QDialog::Accepted) inMemory = dialog->filter();
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(inMemory, before);
  // The file is unchanged byte for byte, including the unrelated [Opcje] section.
  EXPECT_EQ(ini(), stored);
}

TEST_F(FilterDialogTest, OkCloses) {
  auto dialog = open();
  QTimer::singleShot(0, dialog.get(), [&dialog] { Click(*dialog, "BitBtn5"); });
  EXPECT_EQ(dialog->exec(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FilterDialogTest, UntouchedItemsKeepTheirBytes) {
  // Bytes that are no text in the code page survive a round trip through the dialog.
  writeIni("[Filtr]\r\nWlaczone=1\r\nListaW=\xB9x,jpg\r\n");
  auto dialog = open();
  add(*dialog, "Edit1", "BitBtn1", QStringLiteral("gif"));
  Click(*dialog, "BitBtn5");
  // Keys already in the file keep their place, and the missing Typ and ListaP are appended after
  // them.
  EXPECT_EQ(ini(), "[Filtr]\r\nWlaczone=1\r\nListaW=\xB9x,jpg,gif\r\nTyp=1\r\nListaP=\r\n");
}

TEST_F(FilterDialogTest, UnwritableSettingsFileIsReportedAndTheFilterStillTaken) {
  const std::string stored = "[Filtr]\r\nWlaczone=0\r\nListaW=jpg\r\n";
  writeIni(stored);
  namespace fs = std::filesystem;
  // The settings file is made read-only for everyone, so the write on OK fails.
  fs::permissions(iniPath(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    dialogs.messages.clear();
    // Language 0 is English and 1 is Polish. The message text is English in both; only the caption
    // follows the language.
    auto dialog = open(LanguageOf(language));
    Click(*dialog, "RadioButton2");
    Click(*dialog, "BitBtn5");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // OK still accepts and hands out the new filter, and the file keeps its old bytes.
    EXPECT_EQ(dialog->filter(), (ReadFilter{true, true, {"jpg"}}));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Unable to write to ") + QString::fromStdString(iniPath()));
    EXPECT_EQ(dialogs.messages[0].caption,
              language == 0 ? QStringLiteral("Error") : QStringLiteral("Błąd"));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::Ok);
  }
  EXPECT_EQ(ini(), stored);
}

struct ControlText {
  const char* name;
  const char* caption;  // button text or group title
  const char* hint;
};

// An empty caption or hint means the control shows no text or tooltip.
const ControlText kPolishTexts[] = {
    {"RadioButton1", "Wczytuj do katalogu wszystkie pliki z płyty (*.*)", ""},
    {"RadioButton2", "Wczytuj wybrane pliki", ""},
    {"GroupBox1", "Ustawienia typów plików wczytywanych i pomijanych :", ""},
    {"RadioButton3", "Wczytywane :",
     "Przy zaznaczeniu tej opcji wczytywane do katalodu będą tylko pliki z danymi rozszerzeniami"},
    {"RadioButton4", "Pomijane :",
     "Przy zaznaczonej tej opcji przy wczytywaniu plików do katalogu będą pomijane pliki z "
     "wybranymi rozszerzeniami"},
    {"Edit1", "", "Wpisz tutaj rozszerzenie pliku (bez kropki)"},
    {"Edit2", "", "Wpisz tutaj rozszerzenie pliku (bez kropki)"},
    {"BitBtn1", "", "Dodaj rozszerzenie do listy"},
    {"BitBtn2", "", "Dodaj rozszerzenie do listy"},
    {"BitBtn3", "", "Usun z listy wybrane rozszerzenie"},
    {"BitBtn4", "", "Usun z listy wybrane rozszerzenie"},
    {"BitBtn5", "OK", ""},
    {"BitBtn6", "Anuluj", ""},
};

const ControlText kEnglishTexts[] = {
    {"RadioButton1", "Read all files from CD to catalogue (*.*)", ""},
    {"RadioButton2", "Read selected files", ""},
    {"GroupBox1", "Which files should be added to CD content info :", ""},
    {"RadioButton3",
     "Get only files :", "Only files with the listed extensions are read into the catalogue"},
    {"RadioButton4", "Skip files :",
     "Files with the listed extensions are skipped when reading into the catalogue"},
    {"Edit1", "", "Enter file extension (without dot)"},
    {"Edit2", "", "Enter file extension (without dot)"},
    {"BitBtn1", "", "Add extension to list"},
    {"BitBtn2", "", "Add extension to list"},
    {"BitBtn3", "", "Remove from list selected extension"},
    {"BitBtn4", "", "Remove from list selected extension"},
    {"BitBtn5", "OK", ""},
    {"BitBtn6", "Cancel", ""},
};

// Returns the button's text or the group's title; any other control gives an empty string, so edit
// fields match an empty caption.
QString Caption(const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
  return {};
}

TEST_F(FilterDialogTest, TextsInBothLanguages) {
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    auto dialog = open(LanguageOf(language));
    for (const ControlText& text : language == 0 ? kEnglishTexts : kPolishTexts) {
      SCOPED_TRACE(text.name);
      const auto* control = dialog->findChild<QWidget*>(QString::fromLatin1(text.name));
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(Caption(*control), QString::fromUtf8(text.caption));
      EXPECT_EQ(control->toolTip(), QString::fromUtf8(text.hint));
    }
  }
}

// Every control lies inside its window or group, apart from the others, with room for its text.
TEST_F(FilterDialogTest, NothingClippedOrOverlapping) {
  writeIni("[Filtr]\r\nWlaczone=1\r\nTyp=1\r\nListaW=jpg,png,\"my doc\"\r\nListaP=exe\r\n");
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    auto dialog = open(LanguageOf(language));
    dialog->show();
    pick(*dialog, "ListBox1", 1);
    QApplication::processEvents();
    const QWidget* background = Find(*dialog, "Image1");
    const auto* lists = Find<QGroupBox>(*dialog, "GroupBox1");
    std::vector<QWidget*> controls;
    // Keeps the direct children of the dialog and of GroupBox1, leaving out the background and the
    // group itself: 6 radio buttons, 2 edits, 6 buttons and 2 lists, or 14 in all.
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
      if (child != background && child != lists &&
          (child->parentWidget() == dialog.get() || child->parentWidget() == lists)) {
        controls.push_back(child);
      }
    }
    ASSERT_EQ(controls.size(), 14u);
    // The group's inner area is moved into dialog coordinates, the same space as each control's
    // rectangle from mapTo.
    const QRect groupInside = lists->contentsRect().translated(lists->pos());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      QWidget* control = controls[i];
      SCOPED_TRACE(control->objectName().toStdString());
      const QRect place(control->mapTo(dialog.get(), QPoint(0, 0)), control->size());
      EXPECT_TRUE(dialog->rect().contains(place));
      if (control->parentWidget() == lists) {
        EXPECT_TRUE(groupInside.contains(place));
      }
      if (const auto* radio = qobject_cast<QRadioButton*>(control)) {
        EXPECT_LE(radio->sizeHint().width(), radio->width());
        EXPECT_LE(radio->sizeHint().height(), radio->height());
      }
      if (const auto* button = qobject_cast<QPushButton*>(control)) {
        // A button needs 8 pixels beyond its content, which is the text width or, for icon-only
        // buttons, the icon width.
        const int content = button->text().isEmpty()
                                ? button->iconSize().width()
                                : button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(content + 8, button->width());
        EXPECT_LE(button->sizeHint().height(), button->height());
      }
      // Each pair is compared once, so any two overlapping controls fail.
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const QRect other(controls[j]->mapTo(dialog.get(), QPoint(0, 0)), controls[j]->size());
        EXPECT_FALSE(place.intersects(other)) << controls[j]->objectName().toStdString();
      }
    }
    const QRect group(lists->pos(), lists->size());
    EXPECT_TRUE(dialog->rect().contains(group));
    EXPECT_LE(lists->minimumSizeHint().width(), group.width());
    // When SPINFOLIO_FILTER_SHOTS names a folder, a picture of each language's dialog is saved
    // there.
    if (const char* shots = std::getenv("SPINFOLIO_FILTER_SHOTS")) {
      dialog->grab().save(QString::fromLocal8Bit(shots) + (language == 0
                                                               ? QStringLiteral("/filter-en.png")
                                                               : QStringLiteral("/filter-pl.png")));
    }
  }
}

// The selected row is 16 pixels high and filled with the selection colour. The next row keeps the
// list's base colour.
TEST_F(FilterDialogTest, SelectedItemIsDrawnInTheSelectionColour) {
  writeIni("[Filtr]\r\nWlaczone=1\r\nListaW=jpg,png\r\n");
  auto dialog = open();
  dialog->show();
  pick(*dialog, "ListBox1", 0);
  QApplication::processEvents();
  const auto* readList = Find<QListWidget>(*dialog, "ListBox1");
  const QRect first = readList->visualItemRect(readList->item(0));
  const QRect second = readList->visualItemRect(readList->item(1));
  EXPECT_EQ(first.height(), 16);
  const QImage list = readList->viewport()->grab().toImage();
  // A point 2 pixels in from the row's right edge lies beyond the short item text, so it shows
  // only the fill.
  const QPoint blank(first.right() - 2, first.center().y());
  EXPECT_EQ(QColor(list.pixel(blank)), QColor(0xD7, 0xEA, 0xFF));
  EXPECT_EQ(QColor(list.pixel(blank.x(), second.center().y())),
            readList->palette().color(QPalette::Base));
  // The text is black and starts 2 pixels in.
  int darkest = 255;
  int leftmostInk = first.width();
  for (int y = first.top(); y <= first.bottom(); ++y) {
    for (int x = first.left(); x < first.left() + 40; ++x) {
      const int gray = qGray(list.pixel(x, y));
      darkest = std::min(darkest, gray);
      if (gray < 128) leftmostInk = std::min(leftmostInk, x - first.left());
    }
  }
  EXPECT_LT(darkest, 40);
  EXPECT_GE(leftmostInk, 2);
}

TEST_F(FilterDialogTest, Window) {
  QWidget main;
  main.setGeometry(50, 60, 800, 600);
  // Given a parent, the dialog centres itself on it.
  ReadFilterDialog dialog(Language::Polish, iniPath(), dialogs, &main);
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.size(), QSize(400, 310));
  // The opacity is 230 out of 255 after rounding.
  EXPECT_EQ(qRound(dialog.windowOpacity() * 255), 230);
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_TRUE(dialog.autoFillBackground());
  EXPECT_EQ(dialog.geometry().center(), main.geometry().center());
  // The dialog surface and the group show the move cursor, which matches the drag test below,
  // while buttons keep the arrow.
  EXPECT_EQ(dialog.cursor().shape(), Qt::SizeAllCursor);
  EXPECT_EQ(Find<QGroupBox>(dialog, "GroupBox1")->cursor().shape(), Qt::SizeAllCursor);
  EXPECT_EQ(Find<QPushButton>(dialog, "BitBtn5")->cursor().shape(), Qt::ArrowCursor);
  // The add buttons show the plus of the icon strip, the remove buttons its cross.
  for (const auto& [button, slot] : {std::pair{"BitBtn1", 9}, std::pair{"BitBtn2", 9},
                                     std::pair{"BitBtn3", 10}, std::pair{"BitBtn4", 10}}) {
    const QImage glyph = IconStripIcon(slot).toImage();
    const QImage shown = Find<QPushButton>(dialog, button)->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(shown.convertToFormat(glyph.format()), glyph) << button;
  }
}

TEST_F(FilterDialogTest, DraggedByItsSurface) {
  auto dialog = open();
  dialog->move(100, 100);
  // A press between the two columns of the group frame moves the window with the pointer.
  QWidget* group = Find(*dialog, "GroupBox1");
  // This point lies between the group's two columns, where no control takes the press.
  const QPoint inGroup(192, 150);
  QTest::mousePress(group, Qt::LeftButton, Qt::NoModifier, inGroup);
  QTest::mouseMove(group, inGroup + QPoint(30, -20));
  QTest::mouseRelease(group, Qt::LeftButton, Qt::NoModifier, inGroup);
  // A 30, -20 move takes the dialog from 100,100 to 130,80. The release at the press point does
  // not move it back.
  EXPECT_EQ(dialog->pos(), QPoint(130, 80));
  // A press on a control that takes it does not drag.
  QWidget* radio = Find(*dialog, "RadioButton1");
  QTest::mousePress(radio, Qt::LeftButton, Qt::NoModifier, {6, 11});
  QTest::mouseMove(radio, {36, 1});
  QTest::mouseRelease(radio, Qt::LeftButton, Qt::NoModifier, {6, 11});
  EXPECT_EQ(dialog->pos(), QPoint(130, 80));
}

TEST_F(FilterDialogTest, BackgroundPicture) {
  auto dialog = open();
  // The shared helper checks that the pictures passed to setBackground show on the dialog.
  ExpectBackgroundFollows(*dialog,
                          [&dialog](const QPixmap& picture) { dialog->setBackground(picture); });
}

}  // namespace
}  // namespace spinfolio::test
