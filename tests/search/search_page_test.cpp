// The search page: the query box, the messages, the results and the content list of a picked
// result with its matching entries in red.

#include "browse/search_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <optional>

#include "browse/list_painters.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "shell/preferences.h"
#include "shell/string_table.h"
#include "tests/browse/recording_canvas.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_input.h"

namespace spinfolio::test {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Disc 0 has "Ą" in its description, disc 1 a "Music\a.MP3", disc 3 a "Docs\kb123.txt"; every
// disc but 2 has size texts in "KB"; disc 4 has "Mp3" only in its name.
const Files kCatalog = {
    {"plyty",
     "<z><n>Zdj\xC4\x99"
     "cia</n>\r\n<m><n>Muzyka</n>\r\n<n>Wakacje 2005</n>\r\n"
     "<n>Dokumenty</n>\r\n<m><n>Mp3 z wyjazdu</n>\r\n"},
    {"cd0", "<n>IMG\\x.jpg</n><r>1.50 KB</r>\r\n"},
    {"op0", "Opis\r\n\xC4\x84\r\n"},
    {"cd1", "<n>Music\\a.MP3</n><r>4.21 MB</r>\r\n<n>Music\\b.ogg</n><r>1.50 KB</r>\r\n"},
    {"cd3", "<n>Docs\\kb123.txt</n><r>2.00 KB</r>\r\n"},
    {"cd4", "<n>x.ogg</n><r>3.00 KB</r>\r\n"},
};

class SearchPageTest : public ::testing::Test {
 protected:
  // The page over a catalog of these files, shown as the main window shows it.
  void open(const Files& files) {
    for (const auto& [name, bytes] : files) WriteFile(folder / ("catalog/" + name), bytes);
    catalog.location().TempRoot = folder.path();
    catalog.location().CatalogFolderName = "catalog/";
    catalog.reload();
    page.resize(642, 389);
    page.show();
  }

  template <typename Control = QWidget>
  Control& control(const char* name) {
    auto* found = Find<Control>(page, name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  QLineEdit& queryBox() { return control<QLineEdit>("Edit3"); }
  QPushButton& searchButton() { return control<QPushButton>("BitBtn12"); }
  QListView& results() { return control<QListView>("ListBox3"); }
  QListView& content() { return control<QListView>("ListBox4"); }

  // Ticks the places to search as given, by clicking the boxes that differ.
  void tick(bool titles, bool inContent, bool descriptions) {
    const std::pair<const char*, bool> boxes[] = {
        {"CheckBox1", titles}, {"CheckBox2", inContent}, {"CheckBox3", descriptions}};
    for (const auto& [name, ticked] : boxes) {
      auto& box = control<QCheckBox>(name);
      // On the box itself: the control is wider than its caption.
      if (box.isChecked() != ticked) {
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
      }
      EXPECT_EQ(box.isChecked(), ticked) << name;
    }
  }

  void clearQuery() {
    queryBox().selectAll();
    QTest::keyClick(&queryBox(), Qt::Key_Backspace);
  }

  // Types the query into the emptied box and clicks the search button.
  void search(const QString& query) {
    clearQuery();
    QTest::keyClicks(&queryBox(), query);
    Click(searchButton());
  }

  static void press(QWidget& widget, int key, const QString& text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &up);
  }

  static QStringList rows(const QListView& list) {
    QStringList shown;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
      shown << list.model()->index(row, 0).data().toString();
    }
    return shown;
  }

  // Whether each row of the result disc's content list is painted red, as the list's painter
  // paints it with the catalog's search query.
  std::vector<bool> redRows() {
    std::vector<bool> red;
    const QAbstractItemModel& model = *content().model();
    for (int row = 0; row < model.rowCount(); ++row) {
      const QByteArray line = model.index(row, 0).data(LineListModel::RawLineRole).toByteArray();
      recording::RecordingCanvas canvas;
      ContentRowContext context{.fontColour = Qt::darkCyan, .redQuery = catalog.searchQuery()};
      PaintContentRow(canvas, context, QRect(0, 0, 354, 17), row, false, line.toStdString());
      red.push_back(canvas.callsOf(recording::CanvasCall::Kind::Text).front().colour == Qt::red);
    }
    return red;
  }

  // The disc the page hands over when the row of the content list is double-clicked; nullopt
  // when it asks for nothing.
  std::optional<int> discOfEntry(int row) {
    std::optional<int> disc;
    const QMetaObject::Connection asked = QObject::connect(
        &page, &SearchPage::fileInfoRequested, &page,
        [&disc](const std::string& /*entry*/, int handedOver) { disc = handedOver; });
    DoubleClickRow(content(), row);
    QObject::disconnect(asked);
    return disc;
  }

  void expectMessage(TextId text) {
    ASSERT_FALSE(dialogs.messages.empty());
    const MessageRequest& message = dialogs.messages.back();
    EXPECT_EQ(message.text, LocalText(text, preferences.language));
    EXPECT_EQ(message.caption, LocalText(TextId::CaptionInformation, preferences.language));
    EXPECT_EQ(message.icon, MessageIcon::Information);
  }

  TempDir folder;
  OpenCatalog catalog;
  Preferences preferences;
  ScriptedDialogs dialogs;
  SearchPage page{catalog, preferences, dialogs, nullptr};
};

TEST_F(SearchPageTest, TitlesAreSearchedWithoutRegardToLetterCase) {
  open(kCatalog);
  tick(true, false, false);
  search(QStringLiteral("wakacje"));
  EXPECT_EQ(rows(results()), QStringList{QStringLiteral("<n>Wakacje 2005</n>")});
  // The row is painted with the number of disc 2 through the result map.
  EXPECT_EQ(catalog.searchResultMap(), Lines{"2"});
  EXPECT_EQ(catalog.searchQuery(), "wakacje");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(queryBox().isEnabled());
  EXPECT_TRUE(searchButton().isEnabled());
}

TEST_F(SearchPageTest, DescriptionsAreLowerCasedByTheCodePage) {
  open(kCatalog);
  tick(false, false, true);
  press(queryBox(), Qt::Key_unknown, QStringLiteral(u"Ą"), Qt::ShiftModifier);
  EXPECT_EQ(queryBox().text(), QStringLiteral(u"ą"));
  Click(searchButton());
  EXPECT_EQ(catalog.searchResultMap(), Lines{"0"});
}

TEST_F(SearchPageTest, SizeTextsAreNotSearched) {
  open(kCatalog);
  tick(false, true, false);
  search(QStringLiteral("kb"));
  EXPECT_EQ(catalog.searchResultMap(), Lines{"3"});
}

TEST_F(SearchPageTest, APickedResultShowsItsMatchingEntriesInRedAndHandsOverItsDisc) {
  open(kCatalog);
  search(QStringLiteral("mp3"));  // titles and content, as the page starts
  EXPECT_EQ(catalog.searchResultMap(), (Lines{"1", "4"}));

  ClickRow(results(), 0);
  EXPECT_EQ(rows(content()), (QStringList{QStringLiteral("<n>Music\\a.MP3</n><r>4.21 MB</r>"),
                                          QStringLiteral("<n>Music\\b.ogg</n><r>1.50 KB</r>")}));
  EXPECT_EQ(redRows(), (std::vector<bool>{true, false}));
  EXPECT_EQ(discOfEntry(1), 1);

  // Found through its name only: nothing in its content list is red.
  ClickRow(results(), 1);
  EXPECT_EQ(rows(content()), QStringList{QStringLiteral("<n>x.ogg</n><r>3.00 KB</r>")});
  EXPECT_EQ(redRows(), std::vector<bool>{false});
  EXPECT_EQ(discOfEntry(0), 4);

  // A new search empties the content list.
  search(QStringLiteral("dokumenty"));
  EXPECT_EQ(rows(content()), QStringList{});
}

TEST_F(SearchPageTest, AnEmptyCatalogGivesNoResults) {
  open({{"plyty", ""}});
  search(QStringLiteral("x"));
  EXPECT_EQ(rows(results()), QStringList{});
  EXPECT_TRUE(catalog.searchResultMap().empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SearchPageTest, EnterInTheEmptyBoxAsksForAQuery) {
  open(kCatalog);
  ASSERT_FALSE(searchButton().isEnabled());
  press(queryBox(), Qt::Key_Return, QStringLiteral("\r"));
  expectMessage(TextId::EmptyQuery);
}

TEST_F(SearchPageTest, NoScopeIsToldBeforeAnEmptyQueryAndKeepsTheResults) {
  open(kCatalog);
  search(QStringLiteral("wakacje"));
  tick(false, false, false);
  clearQuery();
  press(queryBox(), Qt::Key_Return, QStringLiteral("\r"));
  expectMessage(TextId::NoSearchScope);
  EXPECT_EQ(catalog.searchResultMap(), Lines{"2"});
  EXPECT_EQ(rows(results()).size(), 1);
}

TEST_F(SearchPageTest, TheButtonIsEnabledWhileTheBoxHoldsText) {
  open(kCatalog);
  QTest::keyClicks(&queryBox(), QStringLiteral("a"));
  EXPECT_TRUE(searchButton().isEnabled());
  clearQuery();
  EXPECT_FALSE(searchButton().isEnabled());
}

TEST_F(SearchPageTest, TypedLettersTurnLowerCaseWhereTheCursorIs) {
  open(kCatalog);
  for (const QChar letter : QStringLiteral("ABC")) {
    press(queryBox(), Qt::Key_A + (letter.unicode() - u'A'), letter, Qt::ShiftModifier);
  }
  EXPECT_EQ(queryBox().text(), QStringLiteral("abc"));
  QTest::keyClick(&queryBox(), Qt::Key_Home);
  QTest::keyClick(&queryBox(), Qt::Key_Right);
  press(queryBox(), Qt::Key_X, QStringLiteral("X"), Qt::ShiftModifier);
  EXPECT_EQ(queryBox().text(), QStringLiteral("axbc"));
  EXPECT_EQ(queryBox().cursorPosition(), 2);
}

TEST_F(SearchPageTest, AnotherCatalogEmptiesThePage) {
  open(kCatalog);
  search(QStringLiteral("mp3"));
  ClickRow(results(), 0);
  catalog.reload();
  EXPECT_EQ(queryBox().text(), QString());
  EXPECT_FALSE(searchButton().isEnabled());
  EXPECT_EQ(rows(results()), QStringList{});
  EXPECT_EQ(rows(content()), QStringList{});
}

TEST_F(SearchPageTest, ARewrittenDiscListEmptiesTheResultsAndKeepsTheQuery) {
  open(kCatalog);
  search(QStringLiteral("mp3"));
  ClickRow(results(), 0);
  catalog.replaceDiscs(Lines{"<n>Nowa</n>"});
  EXPECT_EQ(queryBox().text(), QStringLiteral("mp3"));
  EXPECT_EQ(rows(results()), QStringList{});
  EXPECT_EQ(rows(content()), QStringList{});
}

TEST_F(SearchPageTest, TheResultsOpenTheirContextMenu) {
  open(kCatalog);
  QWidget* viewport = results().viewport();
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                          viewport->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(viewport, &event);
  auto* menu = Find<QMenu>(page, "PopupMenu6");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions().front()->objectName(),
            QStringLiteral("Eksportujwynikiwyszukiwaniadohtml1"));
  menu->hide();
}

}  // namespace
}  // namespace spinfolio::test
