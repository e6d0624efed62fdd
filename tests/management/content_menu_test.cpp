// Hand edits of the pending content list through the content lists' context menu, and copying
// names to the clipboard.

#include <sys/stat.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QListView>

#include "common/empty_folder.h"
#include "common/file_ops.h"
#include "shell/content_list_menu.h"
#include "tests/management/page_fixture.h"

namespace spinfolio::test {
namespace {

// Four content lines, each ending in CR LF. Only the first carries a size part.
constexpr char kFourEntries[] =
    "<n>Docs\\a.txt</n><r>1.50 KB</r>\r\n<n>b.bin</n>\r\n<n>c.doc</n>\r\n<n>d.avi</n>\r\n";

class ContentEditTest : public ManagementPageFixture {
 protected:
  ContentEditTest() {
    // The list's pending lines are edited under the page's rules for the pending list.
    menu.attachPendingList(&list(), 3, page.pendingListRules());
    // The menu only asks for an edit; the page carries it out and stores it. Each store emits
    // catalog changed, which the changes counter tracks, so a count that stays the same means
    // nothing was written.
    QObject::connect(&menu, &ContentListMenu::editRequested, &page,
                     &ManagementPage::editPendingList);
    QObject::connect(&catalog, &OpenCatalog::changed, [this] { ++changes; });
    // As the main window does, so that the shortcuts act while the menu is closed.
    page.addActions(menu.actions());
    // The window must be active before the key clicks below can reach the shortcuts of the added
    // actions.
    page.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
  }

  // Disc 0 chosen in change mode, its content list shown.
  void changeDisc(const std::string& content = kFourEntries) {
    // Opens a catalog with one disc "A", an empty category list and the given content.
    // RadioButton4 is change mode, which loads disc 0's list.
    open({{"plyty", "<n>A</n>\r\n"}, {"kat", ""}, {"cd0", content}});
    select("RadioButton4");
  }
  QListView& list() { return control<QListView>("ListBox1"); }
  // Rows must not be empty: the first row given becomes the current index without changing the
  // selection.
  void selectRows(std::initializer_list<int> rows) {
    list().selectionModel()->clear();
    for (const int row : rows) {
      list().selectionModel()->select(list().model()->index(row, 0), QItemSelectionModel::Select);
    }
    list().selectionModel()->setCurrentIndex(list().model()->index(*rows.begin(), 0),
                                             QItemSelectionModel::NoUpdate);
  }
  // Sorted so that comparisons do not depend on the order in which rows were selected.
  std::vector<int> selectedRows() {
    std::vector<int> rows;
    for (const QModelIndex& index : list().selectionModel()->selectedRows()) {
      rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  void choose(const char* item) { Trigger(menu, item); }
  std::string stored() { return ReadFile(catalogFile("cd0")); }

  ContentListMenu menu{prefs, nullptr};
  int changes = 0;
};

TEST_F(ContentEditTest, AddTakesTheNameAndTheSizeAsTyped) {
  changeDisc("");
  struct Case {
    const char* name;
    const char* size;
    const char* added;
  };
  // An empty size adds no <r> part; a typed size is stored as typed.
  for (const Case& c : {Case{"readme.txt", "", "<n>readme.txt</n>"},
                        Case{"readme.txt", "12 MB", "<n>readme.txt</n><r>12 MB</r>"}}) {
    SCOPED_TRACE(c.size);
    // Answers are taken in order: first the name, then the size.
    dialogs.textAnswers = {QString::fromUtf8(c.name), QString::fromUtf8(c.size)};
    choose("Dodajplik1");
    EXPECT_EQ(pending().back(), c.added);
  }
  // Each add is stored at once, with every line ending in CR LF, and each store counts as one
  // change.
  EXPECT_EQ(stored(), "<n>readme.txt</n>\r\n<n>readme.txt</n><r>12 MB</r>\r\n");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(dialogs.prompts[0].caption, QStringLiteral("Nazwa pliku"));
  EXPECT_EQ(dialogs.prompts[1].prompt,
            QStringLiteral("Podaj rozmiar nowego pliku :\n(Albo pozostaw puste pole)"));

  // An empty name asks no size and adds nothing.
  dialogs.prompts.clear();
  // A null answer for the name stops the add before the size prompt appears.
  dialogs.textAnswers = {QString()};
  choose("Dodajplik1");
  EXPECT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(pending().size(), 2u);
  EXPECT_EQ(changes, 2);
}

TEST_F(ContentEditTest, TextsThatWouldBreakTheLineAreRefused) {
  changeDisc();
  // A closing name tag, a line break or a size tag inside the name would break the one-line entry
  // format, so each is refused with a warning.
  for (const char* typed : {"a</n>b", "a\nb", "x<r>1</r>"}) {
    SCOPED_TRACE(typed);
    dialogs.messages.clear();
    dialogs.textAnswers = {QString::fromUtf8(typed)};
    choose("Dodajplik1");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Błąd nazwy pliku"));
  }
  // Neither this size ending in CR nor the later rename to "<n>" reaches the file: the stored list
  // still equals the original four lines.
  dialogs.textAnswers = {QStringLiteral("ok.txt"), QStringLiteral("1 KB\r")};
  choose("Dodajplik1");
  selectRows({1});
  dialogs.textAnswers = {QStringLiteral("<n>")};
  choose("Zmienazwwybranegopliku1");
  EXPECT_EQ(stored(), kFourEntries);
  EXPECT_EQ(changes, 0);
}

TEST_F(ContentEditTest, RenameReplacesTheNameOnlyAndTheSameTextWritesNothing) {
  changeDisc();
  selectRows({0});
  // The prompt starts with the current name. Answering the same text writes nothing.
  dialogs.textAnswers = {QStringLiteral("Docs\\a.txt")};
  choose("Zmienazwwybranegopliku1");
  EXPECT_EQ(dialogs.prompts.back().initialText, QStringLiteral("Docs\\a.txt"));
  EXPECT_EQ(changes, 0);
  dialogs.textAnswers = {QStringLiteral("Docs\\ż.txt")};
  choose("Zmienazwwybranegopliku1");
  // Only the <n> part changes; the size part "1.50 KB" is kept.
  EXPECT_EQ(pending()[0], "<n>Docs\\ż.txt</n><r>1.50 KB</r>");
  EXPECT_EQ(changes, 1);
}

TEST_F(ContentEditTest, MovesKeepTheSelectionAndStopAtTheEnds) {
  changeDisc();
  selectRows({1, 2});
  // Ctrl+Q moves rows 1 and 2 up: a, b, c, d becomes b, c, a, d, and the selection follows to rows
  // 0 and 1.
  QTest::keyClick(&list(), Qt::Key_Q, Qt::ControlModifier);  // the move-up shortcut
  EXPECT_EQ(pending(), (Lines{"<n>b.bin</n>", "<n>c.doc</n>", "<n>Docs\\a.txt</n><r>1.50 KB</r>",
                              "<n>d.avi</n>"}));
  EXPECT_EQ(selectedRows(), (std::vector<int>{0, 1}));
  EXPECT_EQ(changes, 1);
  choose("Przesuzaznaczoneplikiopozycjdogry1");  // the first entry is selected: nothing
  EXPECT_EQ(changes, 1);
  // Each move down swaps the selected block with the row below it: b, c, a, d becomes a, b, c, d,
  // then a, d, b, c, with the selection ending on rows 2 and 3. There are three stores in all: one
  // up and two down.
  choose("Przesuzaznaczoneplikiopozycjwd1");
  choose("Przesuzaznaczoneplikiopozycjwd1");
  EXPECT_EQ(selectedRows(), (std::vector<int>{2, 3}));
  choose("Przesuzaznaczoneplikiopozycjwd1");  // the last entry is selected: nothing
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(stored(),
            "<n>Docs\\a.txt</n><r>1.50 KB</r>\r\n<n>d.avi</n>\r\n<n>b.bin</n>\r\n<n>c.doc</n>\r\n");
}

TEST_F(ContentEditTest, RemovalAsksAndWritesEvenWithNothingSelected) {
  changeDisc();
  list().selectionModel()->clear();
  dialogs.messageAnswers = {MessageAnswer::Yes};
  // Confirming with nothing selected still stores the list once, with all four entries kept.
  choose("Usuwybraneplikizinformacjiopycie1");
  EXPECT_EQ(dialogs.messages.back().text,
            QStringLiteral("Pliki usunięte z listy nie będą też widoczne w katalogu\nCzy chcesz "
                           "kontunować ?"));
  EXPECT_EQ(dialogs.messages.back().buttons, MessageButtons::YesNo);
  EXPECT_EQ(pending().size(), 4u);
  EXPECT_EQ(changes, 1);
  selectRows({0, 3});
  dialogs.messageAnswers = {MessageAnswer::Yes};
  // Rows 0 and 3 are removed together, leaving b and c.
  choose("Usuwybraneplikizinformacjiopycie1");
  EXPECT_EQ(stored(), "<n>b.bin</n>\r\n<n>c.doc</n>\r\n");
  EXPECT_EQ(changes, 2);
}

TEST_F(ContentEditTest, CopyPutsPathsAndSizesOnTheClipboard) {
  changeDisc();
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  list().selectionModel()->clear();
  // A current row with no selection copies nothing, so the clipboard keeps "before".
  list().selectionModel()->setCurrentIndex(list().model()->index(0, 0),
                                           QItemSelectionModel::NoUpdate);
  choose("Kopiujnazw1");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
  selectRows({1, 0});
  // Copies are made in row order whatever order the rows were selected in: path, a tab and the
  // size when there is one, each followed by a newline.
  choose("Kopiujnazw1");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Docs\\a.txt\t1.50 KB\nb.bin\n"));
  // Ctrl+C in the list copies through the menu item as well.
  QGuiApplication::clipboard()->clear();
  selectRows({2, 3});
  QTest::keyClick(&list(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("c.doc\nd.avi\n"));
}

TEST_F(ContentEditTest, EditsNeedAChosenOrReadDisc) {
  // No RadioButton4 is selected, so the page stays in add mode with nothing read.
  open({{"plyty", "<n>A</n>\r\n"}, {"kat", ""}, {"cd0", kFourEntries}});
  // Add mode with nothing read: the menu hides the edits and their shortcuts do nothing.
  Q_EMIT menu.aboutToShow();
  EXPECT_FALSE(Find<QAction>(menu, "Dodajplik1")->isVisible());
  Q_EMIT menu.aboutToHide();
  dialogs.textAnswers = {QStringLiteral("x")};
  // The hidden action's trigger does nothing at all: no prompt is shown.
  choose("Dodajplik1");
  EXPECT_TRUE(dialogs.prompts.empty());
  select("RadioButton4");
  Q_EMIT menu.aboutToShow();
  EXPECT_TRUE(Find<QAction>(menu, "Dodajplik1")->isVisible());
  EXPECT_TRUE(Find<QAction>(menu, "Przesuzaznaczoneplikiopozycjwd1")->isEnabled());
}

TEST_F(ContentEditTest, TheDiscExportNeedsItsLibraryAndAFiledDisc) {
  open({{"plyty", "<n>A</n>\r\n"}, {"kat", ""}, {"cd0", kFourEntries}});
  QAction& exportDisc = *Find<QAction>(menu, "Eksportujzawartopytydoplikuhtml1");
  struct Case {
    bool library;
    const char* mode;
    bool shown;
  };
  // The library is looked for in the program's folder each time the menu opens.
  prefs.programFolder = scratch / "program/";
  MakeFolders(prefs.programFolder);
  // The cases run in order, and the library written in the second case stays for the third. The
  // action shows only with the library present and in change mode.
  for (const Case& c : {Case{false, "RadioButton4", false}, Case{true, "RadioButton4", true},
                        Case{true, "RadioButton3", false}}) {
    SCOPED_TRACE(c.mode);
    // An empty file is enough, because only the file's presence is looked for.
    if (c.library) WriteFile(prefs.programFolder + "libhtmlgen.so", "");
    select(c.mode);
    Q_EMIT menu.aboutToShow();
    EXPECT_EQ(exportDisc.isVisible(), c.shown);
  }
}

TEST_F(ContentEditTest, AFailedStoreSaysWhyAndKeepsTheEdit) {
  const std::function<void(const std::string&)> breakings[] = {
      // The user marked the content list read-only.
      [](const std::string& file) { ::chmod(file.c_str(), 0444); },
      // A folder stands where the content list would be written.
      [](const std::string& file) {
        DeleteFileAt(file);
        MakeFolders(file + "/in the way");
      },
  };
  for (const auto& breakIt : breakings) {
    changeDisc();
    breakIt(catalogFile("cd0"));
    dialogs.messages.clear();
    // A new name, then a null size, so the entry has no <r> part.
    dialogs.textAnswers = {QStringLiteral("new.txt"), QString()};
    choose("Dodajplik1");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(
        dialogs.messages[0].text.startsWith(QStringLiteral("Nie można zapisać pliku \"%1\": ")
                                                .arg(QString::fromStdString(catalogFile("cd0")))));
    // The pending list keeps the edit even though storing it failed, and no change is counted.
    EXPECT_EQ(pending().back(), "<n>new.txt</n>");
    EXPECT_EQ(changes, 0);
    ::chmod(catalogFile("cd0").c_str(), 0644);
    RemoveFolderTree(catalogFile("cd0"));
  }
}

}  // namespace
}  // namespace spinfolio::test
