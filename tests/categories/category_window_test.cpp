// The categories page and the category view of the management page, driven as a user drives
// them: on their own over an open catalog, and in the main window.

#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <cstdlib>

#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "categories/categories_page.h"
#include "categories/category_editor.h"
#include "common/file_ops.h"
#include "shell/check_box_delegate.h"
#include "shell/preferences.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Drives the categories page and the category editor the way a user does, with clicks, keys and
// triggered commands, over an OpenCatalog rooted in a temporary folder, then checks both the
// widgets and the files they write. CategoryViewsTest builds both views inside one plain QWidget
// that shares the catalog, preferences and ScriptedDialogs. The dialogs record prompts and
// messages and hand back answers queued in advance, so each test queues its answers before it
// triggers a command. Controls are found by object name, each emission of the catalog's changed
// signal counts as a save, and file-info requests are collected. CategoryWindowTest repeats some
// paths inside the full MainWindow started by StartupFixture.
constexpr char kAbc[] = "<n>A</n>\r\n<n>B</n>\r\n<n>C</n>\r\n";
// Six disc lines, D0 to D5, some carrying extra tags before or after the name. Rows show the whole
// line, while the stored-members message shows only the name.
constexpr char kSixDiscs[] =
    "<n>D0</n>\r\n<f><n>D1</n>\r\n<n>D2</n>\r\n<n>D3</n><p>\r\n<n>D4</n>\r\n<m><n>D5</n>\r\n";

void ExpectMessage(const MessageRequest& message, const QString& text, const QString& caption,
                   MessageIcon icon, MessageButtons buttons = MessageButtons::Ok) {
  EXPECT_EQ(message.text, text);
  EXPECT_EQ(message.caption, caption);
  EXPECT_EQ(message.icon, icon);
  EXPECT_EQ(message.buttons, buttons);
}

QString Row(const QAbstractItemView& list, int row) {
  // The display text of column 0, which for these lists is the raw file line.
  return list.model()->index(row, 0).data().toString();
}

int Rows(const QAbstractItemView& list) { return list.model()->rowCount(); }

const LineListModel& Ticks(const QListView& list) {
  // The disc list's model is expected to be a LineListModel, whose checkedRows gives the ticked
  // rows in ascending order.
  return *qobject_cast<const LineListModel*>(list.model());
}

// Where the check box of a row of the disc list lies, as its delegate tests clicks.
QPoint BoxOf(const QListView& list, int row) {
  // Builds the same style option the view would give its delegate, so checkRect matches where the
  // box is painted. Without a CheckBoxDelegate the result is QPoint(), the viewport's origin.
  const QModelIndex index = list.model()->index(row, 0);
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.widget = &list;
  option.rect = list.visualRect(index);
  const auto* delegate = qobject_cast<const CheckBoxDelegate*>(list.itemDelegate());
  return delegate == nullptr ? QPoint() : delegate->checkRect(option, index).center();
}

// Ticks or unticks a disc with a click on its box.
void ClickBox(QListView& list, int row) {
  // visualRect and checkRect are in viewport coordinates, so the click goes to the viewport and
  // not to the list widget itself.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, BoxOf(list, row));
}

// Both views over one open catalog, as the main window holds them.
class CategoryViewsTest : public ::testing::Test {
 protected:
  CategoryViewsTest() {
    // Fixed geometry puts the page on the left and the editor on the right inside the 1300-pixel
    // window, keeping both sets of controls on screen for the simulated clicks.
    page->setGeometry(0, 0, 642, 389);
    editor->move(650, 22);
    window.resize(1300, 400);
    // Records each file-info request as its entry line and disc number, for the double-click
    // checks.
    QObject::connect(
        page, &CategoriesPage::fileInfoRequested, page,
        [this](const std::string& entry, int disc) { fileInfoRequests.emplace_back(entry, disc); });
  }

  // Opens a catalog folder of the files, the views speaking the language.
  void open(const Files& files, Language language = Language::English) {
    // The catalog location is set before any file is written, because file() builds paths from the
    // catalog folder.
    catalog.location().TempRoot = dir.path();
    catalog.location().CatalogFolderName = "catalog/";
    for (const auto& [name, bytes] : files) WriteFile(file(name), bytes);
    preferences.language = language;
    // The language is set in the preferences and in each view before reload, so messages raised
    // while loading already use it.
    page->showTexts(language);
    editor->showTexts(language);
    // reload reads the files just written.
    catalog.reload();
    window.show();
  }

  // The catalog folder is joined directly to the name, as the expected paths in the messages
  // assume.
  std::string file(const std::string& name) const { return catalog.catalogFolder() + name; }
  std::string read(const std::string& name) const { return ReadFile(file(name)); }
  bool exists(const std::string& name) const { return PathExists(file(name)); }

  template <typename Control = QListView>
  Control& control(const char* name) const {
    // The search covers every child of the window, and a missing control is reported by its object
    // name.
    auto* found = Find<Control>(window, name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  QComboBox& chooser() const { return control<QComboBox>("ComboBox2"); }
  QListView& members() const { return control("ListBox5"); }
  QListView& content() const { return control("ListBox6"); }
  QListView& categories() const { return control("ListBox7"); }
  QListView& discs() const { return control("CheckListBox1"); }
  QPushButton& storeButton() const { return control<QPushButton>("BitBtn8"); }

  // The category shown on the categories page, chosen in its drop-down.
  void show(int category) const { ChooseRow(chooser(), category); }
  // The category picked in the category view.
  void manage(int category) const { ClickRow(categories(), category); }
  void trigger(const char* item) const { Trigger(window, item); }

  TempDir dir;
  OpenCatalog catalog;
  Preferences preferences;
  ScriptedDialogs dialogs;
  QWidget window;
  // The views are declared after the catalog, preferences, dialogs and window, so those exist when
  // the views are built. The window, as their parent, deletes both views when it is destroyed,
  // which happens before the catalog they use.
  CategoriesPage* page = new CategoriesPage(catalog, preferences, dialogs, &window);
  CategoryEditor* editor = new CategoryEditor(catalog, preferences, dialogs, &window);
  // Tests expect one save after each command that writes a file and none when nothing is written.
  QSignalSpy saves{&catalog, &OpenCatalog::changed};
  std::vector<std::pair<std::string, int>> fileInfoRequests;
};

// The categories page.

TEST_F(CategoryViewsTest, ThePageShowsMemberDiscsInTheOrderOfTheMemberFile) {
  // k0 lists disc 3 before disc 1, so the rows follow the file order and are not sorted.
  open({{"plyty", kSixDiscs}, {"kat", "<n>K</n>\r\n"}, {"k0", "3\r\n1\r\n"}});
  show(0);
  ASSERT_EQ(Rows(members()), 2);
  EXPECT_EQ(Row(members(), 0), QStringLiteral("<n>D3</n><p>"));
  EXPECT_EQ(Row(members(), 1), QStringLiteral("<f><n>D1</n>"));
  // The painter numbers the rows through the map: catalog numbers 4 and 2.
  EXPECT_EQ(catalog.memberMap(), (Lines{"3", "1"}));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CategoryViewsTest, PickingAMemberDiscShowsItsContentAndHandsItOverForFileInfo) {
  open({{"plyty", kSixDiscs},
        {"kat", "<n>K</n>\r\n"},
        {"k0", "3\r\n1\r\n"},
        {"cd1", "<n>a.txt</n>\r\n<n>b.txt</n>\r\n"}});
  show(0);
  // Member row 1 is disc 1, so its content comes from cd1.
  ClickRow(members(), 1);
  ASSERT_EQ(Rows(content()), 2);
  EXPECT_EQ(Row(content(), 1), QStringLiteral("<n>b.txt</n>"));
  DoubleClickRow(content(), 1);
  // The request carries the content line and the catalog disc number.
  EXPECT_EQ(fileInfoRequests, (std::vector<std::pair<std::string, int>>{{"<n>b.txt</n>", 1}}));
  // A member disc without a content list shows none.
  ClickRow(members(), 0);
  EXPECT_EQ(Rows(content()), 0);
}

TEST_F(CategoryViewsTest, TheArrowKeysPickTheDiscsAsTheMouseDoes) {
  open({{"plyty", kSixDiscs},
        {"kat", "<n>K</n>\r\n"},
        {"k0", "3\r\n1\r\n"},
        {"cd1", "<n>a.txt</n>\r\n<n>b.txt</n>\r\n"},
        {"cd3", "<n>c.txt</n>\r\n"}});
  show(0);
  // Row 0 is disc 3, whose cd3 holds one line; Down picks disc 1 with two lines, and Up goes back.
  ClickRow(members(), 0);
  ASSERT_EQ(Rows(content()), 1);
  QTest::keyClick(&members(), Qt::Key_Down);
  EXPECT_EQ(members().currentIndex().row(), 1);
  ASSERT_EQ(Rows(content()), 2);
  EXPECT_EQ(Row(content(), 0), QStringLiteral("<n>a.txt</n>"));
  QTest::keyClick(&members(), Qt::Key_Up);
  ASSERT_EQ(Rows(content()), 1);
  EXPECT_EQ(Row(content(), 0), QStringLiteral("<n>c.txt</n>"));
}

TEST_F(CategoryViewsTest, ACategoryWithoutMemberFileShowsNoDiscs) {
  // A missing k0 shows nothing and raises no message.
  open({{"plyty", kSixDiscs}, {"kat", "<n>K</n>\r\n"}});
  show(0);
  EXPECT_EQ(Rows(members()), 0);
  EXPECT_TRUE(catalog.memberMap().empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CategoryViewsTest, ADamagedMemberFileIsShownWithoutItsBadLinesAndReportedOnce) {
  // k0 holds 5, x, 17, an empty line and 2. With six discs only 5 and 2 are good, 17 being past
  // the last disc, so two rows show and the map holds 5 and 2.
  open({{"plyty", kSixDiscs},
        {"kat", "<n>K</n>\r\n"},
        {"k0", "5\r\nx\r\n17\r\n\r\n2\r\n"},
        {"cd2", "<n>c.txt</n>\r\n"}});
  show(0);
  ASSERT_EQ(Rows(members()), 2);
  EXPECT_EQ(Row(members(), 1), QStringLiteral("<n>D2</n>"));
  EXPECT_EQ(catalog.memberMap(), (Lines{"5", "2"}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const QString damaged = QStringLiteral(
                              "The category file \"%1\" is damaged; lines that are not disc "
                              "numbers were left out.")
                              .arg(QString::fromStdString(file("k0")));
  ExpectMessage(dialogs.messages[0], damaged, QStringLiteral("Error"), MessageIcon::Warning);

  // The second row is the second good line.
  ClickRow(members(), 1);
  EXPECT_EQ(Rows(content()), 1);
  DoubleClickRow(content(), 0);
  ASSERT_EQ(fileInfoRequests.size(), 1u);
  // The request carries disc 2, the catalog number behind row 1, and not the row index.
  EXPECT_EQ(fileInfoRequests[0].second, 2);
  // Picking rows does not repeat the damaged-file message.
  EXPECT_EQ(dialogs.messages.size(), 1u);

  // The category view ticks the good lines and tells once more.
  manage(0);
  // The editor ticks the same good discs, listed in ascending row order.
  EXPECT_EQ(Ticks(discs()).checkedRows(), (std::vector<int>{2, 5}));
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, damaged);
}

TEST_F(CategoryViewsTest, TheDamagedFileIsReportedInPolish) {
  // The Polish language changes both the text and the caption of the warning.
  open({{"plyty", kSixDiscs}, {"kat", "<n>K</n>\r\n"}, {"k0", "1\r\nx\r\n"}}, Language::Polish);
  show(0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  ExpectMessage(dialogs.messages[0],
                QStringLiteral("Plik kategorii \"%1\" jest uszkodzony; pominięto wiersze, które "
                               "nie są numerami płyt.")
                    .arg(QString::fromStdString(file("k0"))),
                QStringLiteral("Błąd"), MessageIcon::Warning);
}

TEST_F(CategoryViewsTest, ShowingThePageAgainListsWhatIsMissing) {
  open({{"plyty", kSixDiscs}, {"kat", "<n>K</n>\r\n"}, {"k0", "3\r\n1\r\n"}});
  page->refreshShown();  // nothing chosen: nothing listed
  EXPECT_EQ(Rows(members()), 0);
  show(0);
  // Storing members empties the page's lists; shown again it lists the discs afresh.
  manage(0);
  // Storing the ticks from k0 writes them in ascending order.
  storeButton().click();
  EXPECT_EQ(Rows(members()), 0);
  EXPECT_TRUE(catalog.memberMap().empty());
  page->refreshShown();
  EXPECT_EQ(Rows(members()), 2);
  // Shown again, the page rereads k0, now stored as "1\r\n3\r\n" after the original 3 then 1.
  EXPECT_EQ(catalog.memberMap(), (Lines{"1", "3"}));
  // A picked disc without content: its content is looked for again.
  ClickRow(members(), 1);
  EXPECT_EQ(Rows(content()), 0);
  WriteFile(file("cd3"), "<n>c.txt</n>\r\n");
  // The picked disc's content file now exists, so refreshing finds its one line.
  page->refreshShown();
  EXPECT_EQ(Rows(content()), 1);
}

// Leaves all three disc-dependent lists filled, so each kind of catalog change can be shown to
// clear them.
class CatalogChangeTest : public CategoryViewsTest {
 protected:
  // A category shown with a picked disc's content, and ticked in the category view.
  void fillBoth() {
    open({{"plyty", kSixDiscs},
          {"kat", "<n>K</n>\r\n"},
          {"k0", "1\r\n"},
          {"cd1", "<n>a.txt</n>\r\n"}});
    show(0);
    ClickRow(members(), 0);
    manage(0);
    ASSERT_EQ(Rows(content()), 1);
    ASSERT_EQ(Rows(discs()), 6);
  }
  // Checks the page's member and content lists, the editor's disc list and the member map
  // together.
  void expectDiscDataGone() const {
    EXPECT_EQ(Rows(members()), 0);
    EXPECT_EQ(Rows(content()), 0);
    EXPECT_EQ(Rows(discs()), 0);
    EXPECT_TRUE(catalog.memberMap().empty());
  }
};

TEST_F(CatalogChangeTest, ARewrittenDiscListEmptiesTheViewsOfDiscsButKeepsTheCategory) {
  fillBoth();
  // Even the same disc lines count as a rewrite: every disc list empties while the chosen category
  // stays at index 0.
  catalog.replaceDiscs(catalog.discLines());
  expectDiscDataGone();
  EXPECT_EQ(chooser().currentIndex(), 0);
}

TEST_F(CatalogChangeTest, AnotherCatalogStartsBothViewsAfresh) {
  fillBoth();
  // Reloading the catalog also clears the chooser, leaving index -1.
  catalog.reload();
  expectDiscDataGone();
  EXPECT_EQ(chooser().currentIndex(), -1);
}

TEST_F(CatalogChangeTest, ACategoryListReadAfreshLeavesNothingChosen) {
  fillBoth();
  // Handing back the same category lines still leaves the chooser with nothing chosen and the page
  // lists empty.
  catalog.replaceCategories(catalog.categoryLines(), {});
  EXPECT_EQ(chooser().currentIndex(), -1);
  EXPECT_EQ(Rows(members()), 0);
  EXPECT_EQ(Rows(content()), 0);
  EXPECT_TRUE(catalog.memberMap().empty());
}

// Adding and renaming.

TEST_F(CategoryViewsTest, AddingANewNameWritesItAndPicksIt) {
  open({{"plyty", kSixDiscs}, {"kat", "<n>Filmy</n>\r\n"}});
  show(0);
  // "filmy" differs from "Filmy" only in case, and the names are compared case sensitively, so it
  // is accepted.
  dialogs.textAnswers.push_back(QStringLiteral("filmy"));
  trigger("Dodajnowkategori1");

  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(dialogs.prompts[0].caption, QStringLiteral("Adding a new category"));
  EXPECT_EQ(dialogs.prompts[0].prompt, QStringLiteral("Enter name for this category :"));
  EXPECT_EQ(dialogs.prompts[0].initialText, QString());
  EXPECT_EQ(read("kat"), "<n>Filmy</n>\r\n<n>filmy</n>\r\n");
  EXPECT_EQ(catalog.categoryCount(), 2);
  EXPECT_EQ(Rows(categories()), 2);
  // The editor picks the new category, showing every disc unticked, while the page's chooser stays
  // on category 0.
  EXPECT_EQ(categories().currentIndex().row(), 1);
  EXPECT_EQ(chooser().count(), 2);
  EXPECT_EQ(chooser().currentIndex(), 0);
  EXPECT_EQ(Rows(discs()), 6);
  EXPECT_TRUE(Ticks(discs()).checkedRows().empty());
  EXPECT_EQ(saves.size(), 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  ExpectMessage(dialogs.messages[0],
                QStringLiteral("New category \"filmy\" has been added to catalogue"),
                QStringLiteral("Information"), MessageIcon::Information);
}

TEST_F(CategoryViewsTest, AddingInPolishTellsInPolish) {
  // Empty disc and category files are enough for adding a first category.
  open({{"plyty", ""}, {"kat", ""}}, Language::Polish);
  dialogs.textAnswers.push_back(QStringLiteral("Zdjęcia"));
  trigger("Dodajnowkategori1");
  EXPECT_EQ(dialogs.prompts.at(0).caption, QStringLiteral("Dodawanie nowej kategorii"));
  EXPECT_EQ(dialogs.prompts.at(0).prompt, QStringLiteral("Proszę podać nazwę kategorii :"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  ExpectMessage(dialogs.messages[0], QStringLiteral("Do katalogu dodano kategorię \"Zdjęcia\""),
                QStringLiteral("Informacja"), MessageIcon::Information);
  EXPECT_EQ(read("kat"), "<n>Zdjęcia</n>\r\n");
}

TEST_F(CategoryViewsTest, CancellingThePromptChangesNothing) {
  open({{"plyty", ""}, {"kat", "<n>A</n>\r\n"}});
  // A nullopt answer stands for a cancelled prompt. Both prompts appear, yet nothing is written,
  // no message is shown and nothing is saved.
  dialogs.textAnswers.push_back(std::nullopt);
  trigger("Dodajnowkategori1");
  manage(0);
  dialogs.textAnswers.push_back(std::nullopt);
  trigger("Zmienazwkategorii1");
  EXPECT_EQ(dialogs.prompts.size(), 2u);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(read("kat"), "<n>A</n>\r\n");
  EXPECT_EQ(saves.size(), 0);
}

class RefusedNameTest : public CategoryViewsTest,
                        public ::testing::WithParamInterface<const char*> {};

// Each name is refused on add and again on rename of category 1. "Filmy" is held by another line,
// and the others break the name rules, so both warnings come from the two rejections.
TEST_P(RefusedNameTest, GivesTheWrongNameWarningOnAddAndRename) {
  open({{"plyty", ""}, {"kat", "<n>Filmy</n>\r\n<n>Gry</n>\r\n"}});
  dialogs.textAnswers.push_back(QString::fromUtf8(GetParam()));
  trigger("Dodajnowkategori1");
  manage(1);
  dialogs.textAnswers.push_back(QString::fromUtf8(GetParam()));
  trigger("Zmienazwkategorii1");

  ASSERT_EQ(dialogs.messages.size(), 2u);
  for (const MessageRequest& message : dialogs.messages) {
    ExpectMessage(message,
                  QStringLiteral("Wrong category name\nThis name already exists\nor the name "
                                 "field was empty"),
                  QStringLiteral("Information"), MessageIcon::Warning);
  }
  EXPECT_EQ(read("kat"), "<n>Filmy</n>\r\n<n>Gry</n>\r\n");
  EXPECT_EQ(Rows(categories()), 2);
  EXPECT_EQ(saves.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         ::testing::Values("Filmy", "", "a<n>b", "a</n>", "two\nlines",
                                           "two\rlines"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           // The suffix is built from the index because the names hold characters
                           // a test name cannot carry.
                           return "Name" + std::to_string(param.index);
                         });

TEST_F(CategoryViewsTest, RenamingToItsOwnNameIsAcceptedAndRewritesTheListUnchanged) {
  // Line feeds alone: the rewritten file shows by its CR LF line ends.
  open({{"plyty", ""}, {"kat", "<n>A</n>\n<n>B</n>\n<n>C</n>\n"}});
  // The page shows C at index 2, which must still be chosen after the rename.
  show(2);
  manage(1);
  // Renaming B to "B" passes because its own line is skipped in the uniqueness check, and the
  // rewrite still counts as a save.
  dialogs.textAnswers.push_back(QStringLiteral("B"));
  trigger("Zmienazwkategorii1");

  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(dialogs.prompts[0].caption, QStringLiteral("Category name change"));
  EXPECT_EQ(dialogs.prompts[0].prompt, QStringLiteral("Enter name for this category :"));
  EXPECT_EQ(dialogs.prompts[0].initialText, QStringLiteral("B"));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(read("kat"), kAbc);
  EXPECT_EQ(categories().currentIndex().row(), 1);
  EXPECT_EQ(chooser().currentIndex(), 2);
  EXPECT_EQ(saves.size(), 1);
}

TEST_F(CategoryViewsTest, RenamingChangesTheLineInBothLists) {
  open({{"plyty", ""}, {"kat", kAbc}});
  manage(1);
  dialogs.textAnswers.push_back(QStringLiteral("Bb"));
  trigger("Zmienazwkategorii1");
  EXPECT_EQ(read("kat"), "<n>A</n>\r\n<n>Bb</n>\r\n<n>C</n>\r\n");
  EXPECT_EQ(Row(categories(), 1), QStringLiteral("<n>Bb</n>"));
  EXPECT_EQ(chooser().itemText(1), QStringLiteral("<n>Bb</n>"));
  // Nothing was chosen on the page, so the chooser only relabels its item and stays at -1.
  EXPECT_EQ(chooser().currentIndex(), -1);
}

// Removing.

TEST_F(CategoryViewsTest, RemovingTheFirstMovesTheOthersMemberFilesDown) {
  open({{"plyty", kSixDiscs}, {"kat", kAbc}, {"k0", "0\r\n"}, {"k1", "1\r\n"}, {"k2", "2\r\n"}});
  show(2);
  manage(0);
  // The queued Yes answers the confirmation question.
  dialogs.messageAnswers.push_back(MessageAnswer::Yes);
  trigger("Usutkategori1");

  ASSERT_EQ(dialogs.messages.size(), 1u);
  ExpectMessage(dialogs.messages[0],
                QStringLiteral("Czy napewno usunąć kategorię \"A\" z katalogu ?"),
                QStringLiteral("Question"), MessageIcon::Question, MessageButtons::YesNo);
  EXPECT_EQ(read("kat"), "<n>B</n>\r\n<n>C</n>\r\n");
  // k1 moves to k0 and k2 to k1, and k2 is gone.
  EXPECT_EQ(read("k0"), "1\r\n");
  EXPECT_EQ(read("k1"), "2\r\n");
  EXPECT_FALSE(exists("k2"));
  EXPECT_EQ(catalog.categoryCount(), 2);
  EXPECT_EQ(categories().currentIndex().row(), 0);
  // The editor picks row 0, now B, and ticks its disc 1.
  EXPECT_EQ(Ticks(discs()).checkedRows(), (std::vector<int>{1}));
  // The categories page still shows C, now one up, with its discs.
  EXPECT_EQ(chooser().currentIndex(), 1);
  EXPECT_EQ(Rows(members()), 1);
  EXPECT_EQ(saves.size(), 1);
}

TEST_F(CategoryViewsTest, AnsweringNoRemovesNothing) {
  open({{"plyty", kSixDiscs}, {"kat", kAbc}, {"k0", "0\r\n"}});
  manage(0);
  trigger("Usutkategori1");  // the scripted box answers No
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(read("kat"), kAbc);
  EXPECT_TRUE(exists("k0"));
  EXPECT_EQ(saves.size(), 0);
}

TEST_F(CategoryViewsTest, RemovingTheShownLastCategoryEmptiesThePage) {
  open({{"plyty", kSixDiscs}, {"kat", kAbc}, {"k2", "2\r\n"}});
  show(2);
  manage(2);
  dialogs.messageAnswers.push_back(MessageAnswer::Yes);
  trigger("Usutkategori1");
  // After removing C the editor picks the new last row, B, and the page's chooser lands on B as
  // well. B has no member file, so the page lists nothing.
  EXPECT_EQ(categories().currentIndex().row(), 1);
  EXPECT_EQ(chooser().currentIndex(), 1);
  EXPECT_EQ(Rows(members()), 0);
  EXPECT_TRUE(catalog.memberMap().empty());
}

TEST_F(CategoryViewsTest, RemovingTheOnlyCategoryLeavesEverythingEmpty) {
  open({{"plyty", kSixDiscs}, {"kat", "<n>A</n>\r\n"}, {"k0", "1\r\n"}});
  show(0);
  manage(0);
  dialogs.messageAnswers.push_back(MessageAnswer::Yes);
  trigger("Usutkategori1");
  EXPECT_EQ(read("kat"), "");
  EXPECT_FALSE(exists("k0"));
  EXPECT_EQ(Rows(categories()), 0);
  // With no rows left, the editor has no current index.
  EXPECT_FALSE(categories().currentIndex().isValid());
  EXPECT_EQ(chooser().count(), 0);
  EXPECT_EQ(chooser().currentIndex(), -1);
  EXPECT_EQ(Rows(discs()), 0);
  EXPECT_EQ(Rows(members()), 0);
  EXPECT_EQ(catalog.categoryCount(), 0);
}

TEST_F(CategoryViewsTest, AReadOnlyCategoryListIsReportedAndNothingIsRenumbered) {
  open({{"plyty", kSixDiscs}, {"kat", kAbc}, {"k0", "0\r\n"}, {"k1", "1\r\n"}, {"k2", "2\r\n"}});
  ASSERT_EQ(::chmod(file("kat").c_str(), 0444), 0);
  manage(0);
  dialogs.messageAnswers.push_back(MessageAnswer::Yes);
  trigger("Usutkategori1");

  // The first message is the confirmation, and the second reports the failed write of kat.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  ExpectMessage(dialogs.messages[1],
                QStringLiteral("Cannot write the file \"%1\": Permission denied")
                    .arg(QString::fromStdString(file("kat"))),
                QStringLiteral("Error"), MessageIcon::Error);
  EXPECT_EQ(read("kat"), kAbc);
  // No member file is renumbered, so each keeps its old bytes.
  EXPECT_EQ(read("k0"), "0\r\n");
  EXPECT_EQ(read("k1"), "1\r\n");
  EXPECT_EQ(read("k2"), "2\r\n");
  EXPECT_EQ(Rows(categories()), 3);
  EXPECT_EQ(catalog.categoryCount(), 3);
  EXPECT_EQ(saves.size(), 0);
}

// Moving.

TEST_F(CategoryViewsTest, MovingUpSwapsLinesAndMemberFilesAndThePageFollows) {
  open({{"plyty", kSixDiscs}, {"kat", kAbc}, {"k0", "0\r\n"}, {"k1", "1\r\n"}});
  show(1);  // the page shows B
  manage(1);
  trigger("Przesukategoridogry1");
  EXPECT_EQ(read("kat"), "<n>B</n>\r\n<n>A</n>\r\n<n>C</n>\r\n");
  // The member files swap along with the lines, and no kt1 swap file is left.
  EXPECT_EQ(read("k0"), "1\r\n");
  EXPECT_EQ(read("k1"), "0\r\n");
  EXPECT_FALSE(exists("kt1"));
  EXPECT_EQ(categories().currentIndex().row(), 0);
  // The editor follows the moved category to row 0 and still ticks its disc 1.
  EXPECT_EQ(Ticks(discs()).checkedRows(), (std::vector<int>{1}));
  EXPECT_EQ(chooser().currentIndex(), 0);
  EXPECT_EQ(saves.size(), 1);

  // Moving it back down: the page showing it follows again.
  trigger("Przesuojednpozycjwd1");
  EXPECT_EQ(read("kat"), kAbc);
  EXPECT_EQ(read("k1"), "1\r\n");
  EXPECT_EQ(categories().currentIndex().row(), 1);
  EXPECT_EQ(chooser().currentIndex(), 1);
}

TEST_F(CategoryViewsTest, ThePageShowingTheNeighbourKeepsShowingIt) {
  open({{"plyty", kSixDiscs},
        {"kat", kAbc},
        {"k0", "0\r\n"},
        {"k1", "1\r\n"},
        {"cd0", "<n>a.txt</n>\r\n"}});
  show(0);  // the page shows A
  manage(1);
  trigger("Przesukategoridogry1");
  // A moves from index 0 to 1, and the chooser follows it rather than staying on index 0.
  EXPECT_EQ(chooser().currentIndex(), 1);
  EXPECT_EQ(chooser().currentText(), QStringLiteral("<n>A</n>"));
  ClickRow(members(), 0);
  DoubleClickRow(content(), 0);
  ASSERT_EQ(fileInfoRequests.size(), 1u);
  // A's members, disc 0, moved to k1 with it, so its row still opens cd0 and asks for disc 0.
  EXPECT_EQ(fileInfoRequests[0].second, 0);
}

struct NoMoveCase {
  const char* title;
  // item is the object name of the command to trigger.
  int picked;  // -1: none
  const char* item;
};

class NoMoveTest : public CategoryViewsTest, public ::testing::WithParamInterface<NoMoveCase> {};

TEST_P(NoMoveTest, ChangesNothing) {
  open({{"plyty", kSixDiscs}, {"kat", kAbc}, {"k0", "0\r\n"}});
  // With nothing picked, the command runs without a category.
  if (GetParam().picked >= 0) manage(GetParam().picked);
  trigger(GetParam().item);
  EXPECT_EQ(read("kat"), kAbc);
  EXPECT_EQ(read("k0"), "0\r\n");
  // Neither file changes and no save is counted.
  EXPECT_EQ(saves.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoMoveTest,
    ::testing::Values(NoMoveCase{"FirstUp", 0, "Przesukategoridogry1"},
                      NoMoveCase{"LastDown", 2, "Przesuojednpozycjwd1"},
                      NoMoveCase{"NothingPickedUp", -1, "Przesukategoridogry1"},
                      NoMoveCase{"NothingPickedDown", -1, "Przesuojednpozycjwd1"}),
    [](const ::testing::TestParamInfo<NoMoveCase>& param) { return param.param.title; });

// The ticks and storing them.

TEST_F(CategoryViewsTest, TheArrowKeysPickTheCategoriesAsTheMouseDoes) {
  open({{"plyty", kSixDiscs}, {"kat", kAbc}, {"k0", "0\r\n"}, {"k1", "1\r\n4\r\n"}});
  manage(0);
  EXPECT_EQ(Ticks(discs()).checkedRows(), (std::vector<int>{0}));
  QTest::keyClick(&categories(), Qt::Key_Down);
  EXPECT_EQ(categories().currentIndex().row(), 1);
  EXPECT_EQ(Ticks(discs()).checkedRows(), (std::vector<int>{1, 4}));
  QTest::keyClick(&categories(), Qt::Key_Down);
  // C has no k2, so moving down to it leaves no ticks.
  EXPECT_TRUE(Ticks(discs()).checkedRows().empty());
}

TEST_F(CategoryViewsTest, StoringTheTickedDiscsWritesThemAscendingAndListsThem) {
  open({{"plyty", kSixDiscs}, {"kat", "<n>K</n>\r\n"}, {"k0", "1\r\n"}});
  show(0);
  manage(0);
  EXPECT_EQ(Ticks(discs()).checkedRows(), (std::vector<int>{1}));
  // Disc 1 starts ticked, so its click unticks it while 5, 0 and 3 become ticked.
  for (const int disc : {1, 5, 0, 3}) ClickBox(discs(), disc);
  storeButton().click();

  // Written ascending as 0, 3, 5, in place of the old 1.
  EXPECT_EQ(read("k0"), "0\r\n3\r\n5\r\n");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  ExpectMessage(dialogs.messages[0],
                QStringLiteral("Categorie \"K\" contains following CDs :\n\nD0\nD3\nD5\n"),
                QStringLiteral("Information"), MessageIcon::Information);
  EXPECT_TRUE(storeButton().isEnabled());
  // Storing empties the page's member list; the refresh test shows it being filled again.
  EXPECT_EQ(Rows(members()), 0);
  EXPECT_EQ(saves.size(), 1);
}

TEST_F(CategoryViewsTest, StoringListsTheDiscsInPolish) {
  open({{"plyty", kSixDiscs}, {"kat", "<n>Płyty</n>\r\n"}}, Language::Polish);
  manage(0);
  ClickBox(discs(), 4);
  storeButton().click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  ExpectMessage(dialogs.messages[0],
                QStringLiteral("W kategorii \"Płyty\" zapisano następujące płyty :\n\nD4\n"),
                QStringLiteral("Informacja"), MessageIcon::Information);
}

TEST_F(CategoryViewsTest, StoringWithNothingTickedKeepsTheOldMembers) {
  open({{"plyty", kSixDiscs}, {"kat", "<n>K</n>\r\n"}, {"k0", "1\r\n"}});
  manage(0);
  // Clicking the only ticked disc leaves nothing ticked.
  ClickBox(discs(), 1);
  storeButton().click();
  // With nothing ticked, storing keeps the old k0 and gives no message and no save.
  EXPECT_EQ(read("k0"), "1\r\n");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(storeButton().isEnabled());
  EXPECT_EQ(saves.size(), 0);
}

TEST_F(CategoryViewsTest, AReadOnlyMemberFileIsReported) {
  open({{"plyty", kSixDiscs}, {"kat", "<n>K</n>\r\n"}, {"k0", "1\r\n"}});
  // A read-only k0 makes the store fail while kat stays writable.
  ASSERT_EQ(::chmod(file("k0").c_str(), 0444), 0);
  manage(0);
  ClickBox(discs(), 2);
  storeButton().click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  ExpectMessage(dialogs.messages[0],
                QStringLiteral("Cannot write the file \"%1\": Permission denied")
                    .arg(QString::fromStdString(file("k0"))),
                QStringLiteral("Error"), MessageIcon::Error);
  EXPECT_EQ(read("k0"), "1\r\n");
  EXPECT_TRUE(storeButton().isEnabled());
  EXPECT_EQ(saves.size(), 0);
}

TEST_F(CategoryViewsTest, WithNoCategoryPickedTheCommandsDoNothing) {
  open({{"plyty", kSixDiscs}, {"kat", kAbc}});
  storeButton().click();
  trigger("Zmienazwkategorii1");
  trigger("Usutkategori1");
  // Reloading the ticks with no category picked leaves the disc list empty.
  editor->reloadTicks();
  EXPECT_EQ(Rows(discs()), 0);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_EQ(read("kat"), kAbc);
}

TEST_F(CategoryViewsTest, TheUserTicksADiscWithAClickOnItsBoxOrTheSpaceKey) {
  open({{"plyty", kSixDiscs}, {"kat", "<n>K</n>\r\n"}});
  manage(0);
  QListView& list = discs();
  ASSERT_NE(qobject_cast<CheckBoxDelegate*>(list.itemDelegate()), nullptr);
  // The computed box must lie inside the viewport, or the click would miss.
  ASSERT_TRUE(list.viewport()->rect().contains(BoxOf(list, 2)));
  ClickBox(list, 2);
  EXPECT_EQ(Ticks(list).checkedRows(), (std::vector<int>{2}));

  list.setCurrentIndex(list.model()->index(2, 0));
  // The space key on the current row toggles the tick back off.
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_TRUE(Ticks(list).checkedRows().empty());
}

// In the main window.

class CategoryWindowTest : public StartupFixture {
 protected:
  // A window on the catalog, packing after every change, with the given language.
  std::unique_ptr<MainWindow> start(const Files& files, int languageIndex = 0) {
    // The ini text is built with CR LF line ends and sets the language index the test asks for.
    writeIni("[Opcje]\r\nArchiwizacja=1\r\nJezyk=" + std::to_string(languageIndex) + "\r\n");
    installPackhold();
    provideCatalog(files);
    auto form = makeForm();
    EXPECT_EQ(form->start(), MainWindow::StartResult::Run);
    form->show();
    // Messages from startup are cleared, so the tests count only their own.
    dialogs.messages.clear();
    return form;
  }
};

TEST_F(CategoryWindowTest, TheCategoryViewTicksTheCategoryCarriedOverWhenItShows) {
  auto form = start({{"plyty", kSixDiscs}, {"kat", kAbc}, {"k1", "5\r\nx\r\n1\r\n"}});
  auto& categories = *Find<QListView>(*form, "ListBox7");
  auto& discs = *Find<QListView>(*form, "CheckListBox1");
  form->showPage(Page::Categories);
  // Choosing category 1 on the categories page is what the editor carries over.
  ChooseRow(*Find<QComboBox>(*form, "ComboBox2"), 1);
  form->showPage(Page::Management);
  Click(*Find<QToolButton>(*form, "ToolButton2"));
  EXPECT_EQ(categories.currentIndex().row(), 1);
  // k1 holds 5, x and 1; the x line is dropped, leaving rows 1 and 5 ticked.
  EXPECT_EQ(Ticks(discs).checkedRows(), (std::vector<int>{1, 5}));
  EXPECT_EQ(dialogs.messages.size(), 2u);  // the damaged file, told by each view

  // The view shown again keeps ticks not stored.
  ClickBox(discs, 2);
  Click(*Find<QToolButton>(*form, "ToolButton1"));
  Click(*Find<QToolButton>(*form, "ToolButton2"));
  // Switching away with ToolButton1 and back with ToolButton2 keeps the unstored tick on row 2.
  EXPECT_EQ(Ticks(discs).checkedRows(), (std::vector<int>{1, 2, 5}));

  // The page shown again picks the carried category and reads its ticks once.
  ClickRow(categories, 0);
  form->showPage(Page::Categories);
  form->showPage(Page::Management);
  EXPECT_EQ(categories.currentIndex().row(), 1);
  // The ticks are read afresh from k1, so the unstored tick is lost and the damaged file is
  // reported a third time.
  EXPECT_EQ(Ticks(discs).checkedRows(), (std::vector<int>{1, 5}));
  EXPECT_EQ(dialogs.messages.size(), 3u);
  form->close();
}

TEST_F(CategoryWindowTest, TickedAndUntickedBoxesAreDrawnDifferently) {
  auto form = start({{"plyty", kSixDiscs},
                     {"kat", "<n>Filmy</n>\r\n<n>Muzyka</n>\r\n<n>Zdjęcia z wakacji</n>\r\n"},
                     {"k1", "5\r\n1\r\n3\r\n"},
                     {"cd1", "<n>Koncert\\01.mp3</n><r>4.20 MB</r>\r\n<n>okładka.jpg</n>\r\n"}},
                    1);
  form->showPage(Page::Categories);
  ChooseRow(*Find<QComboBox>(*form, "ComboBox2"), 1);
  ClickRow(*Find<QListView>(*form, "ListBox5"), 1);
  // Pending events are processed so the window is laid out and painted before it is grabbed.
  QApplication::processEvents();
  // When this variable names a folder, screenshots of both views are saved there; otherwise no
  // screenshot is taken.
  const char* shots = std::getenv("SPINFOLIO_CATEGORY_SHOTS");
  if (shots != nullptr)
    form->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/categories-page.png"));

  form->showPage(Page::Management);
  Click(*Find<QToolButton>(*form, "ToolButton2"));
  ClickRow(*Find<QListView>(*form, "ListBox7"), 1);
  QApplication::processEvents();
  if (shots != nullptr)
    form->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/categories-manage.png"));

  QListView& list = *Find<QListView>(*form, "CheckListBox1");
  const auto* delegate = qobject_cast<CheckBoxDelegate*>(list.itemDelegate());
  ASSERT_NE(delegate, nullptr);
  const QImage drawn = list.viewport()->grab().toImage();
  // Crops the drawn viewport at the delegate's check rectangle, using the same style option that
  // BoxOf builds.
  const auto box = [&](int row) {
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    option.rect = list.visualRect(list.model()->index(row, 0));
    return drawn.copy(delegate->checkRect(option, list.model()->index(row, 0)));
  };
  // k1 lists discs 5, 1 and 3, so rows 1 and 3 are ticked and rows 0 and 2 are not.
  EXPECT_EQ(box(1), box(3));  // both ticked
  EXPECT_EQ(box(0), box(2));  // both unticked
  EXPECT_NE(box(0), box(1));
  form->close();
}

TEST(LineListModelTest, OnlyACheckableListHasCheckBoxesAndNewLinesAreUnticked) {
  LineListModel model;
  model.setLines({"a", "b"});
  // A list that is not checkable offers no check flag and no check state, and it refuses a tick.
  EXPECT_FALSE(model.flags(model.index(0)).testFlag(Qt::ItemIsUserCheckable));
  EXPECT_FALSE(model.index(0).data(Qt::CheckStateRole).isValid());
  EXPECT_FALSE(model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));

  model.setCheckable(true);
  EXPECT_TRUE(model.flags(model.index(0)).testFlag(Qt::ItemIsUserCheckable));
  EXPECT_TRUE(model.setData(model.index(1), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(model.index(1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(model.checkedRows(), (std::vector<int>{1}));
  model.setLines({"c", "d", "e"});
  // New lines replace the old ticks, so nothing is ticked afterwards.
  EXPECT_TRUE(model.checkedRows().empty());
  // Row 7 is out of range, and setting it leaves no tick.
  model.setChecked(7, true);  // no such row
  EXPECT_TRUE(model.checkedRows().empty());
}

}  // namespace
}  // namespace spinfolio::test
