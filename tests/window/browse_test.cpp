// The browse page and the display options of the content lists.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QListView>
#include <QMenu>
#include <optional>

#include "browse/browse_page.h"
#include "catalog/open_catalog.h"
#include "shell/preferences.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;
using Files = std::vector<std::pair<std::string, std::string>>;

// Checks the browse page in three areas. Choosing a disc fills its content list from that disc's
// content file, the content-list context menu keeps display options for each list separately, and
// the page on its own follows changes to the catalog. BrowseTest starts a whole window over
// kCatalog, a list of two discs of which only the first has a content file. BrowsePageTest builds
// a lone BrowsePage over an OpenCatalog that reads the same files from a temporary folder. The
// helpers open PopupMenu2 by sending a context-menu event to a list's viewport.
const Files kCatalog = {{"plyty", "<n>A</n>\r\n<f><n>B</n>\r\n"},
                        {"cd0", "<n>a.txt</n><r>1.00 KB</r>\r\n<n>Docs\\b.avi</n>\r\n"}};

// Reads column 0 of each model row as text. An empty model gives an empty list.
QStringList Rows(const QAbstractItemView& list) {
  QStringList shown;
  for (int row = 0; row < list.model()->rowCount(); ++row) {
    shown << list.model()->index(row, 0).data().toString();
  }
  return shown;
}

class BrowseTest : public StartupFixture {
 protected:
  std::unique_ptr<MainWindow> startWithDiscs() {
    installPackhold();
    provideCatalog(kCatalog);
    auto form = makeForm();
    EXPECT_EQ(form->start(), StartResult::Run);
    form->show();
    return form;
  }
};

TEST_F(BrowseTest, PickingADiscShowsItsContentList) {
  auto form = startWithDiscs();
  auto& chooser = *Find<QComboBox>(*form, "ComboBox1");
  const auto& list = *Find<QListView>(*form, "ListBox2");
  ChooseRow(chooser, 0);
  ASSERT_EQ(list.model()->rowCount(), 2);
  // Rows are the raw lines of cd0, markup included.
  EXPECT_EQ(list.model()->index(1, 0).data().toString(), QStringLiteral("<n>Docs\\b.avi</n>"));
  // A disc whose content list file is missing shows an empty list.
  ChooseRow(chooser, 1);
  EXPECT_EQ(list.model()->rowCount(), 0);
  form->close();
}

// Right-clicks the content list, which opens its context menu over it; then chooses the item.
void ChooseInContentMenu(const MainWindow& form, const char* list, const char* item) {
  QWidget* viewport = Find<QListView>(form, list)->viewport();
  // The event goes to the viewport at 5,5 inside it, with the matching global position. The menu
  // it opens must be PopupMenu2.
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(viewport, &request);
  auto* menu = Find<QMenu>(form, "PopupMenu2");
  ASSERT_TRUE(menu->isVisible());
  Trigger(form, item);
  // Hiding the menu leaves none open for the next call.
  menu->hide();
}

// Opens the same shared menu over the given list so that its ticks reflect that list. It reads one
// action's check state and hides the menu without choosing anything.
bool Ticked(const MainWindow& form, const char* list, const char* item) {
  QWidget* viewport = Find<QListView>(form, list)->viewport();
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(viewport, &request);
  const bool ticked = Find<QAction>(form, item)->isChecked();
  Find<QMenu>(form, "PopupMenu2")->hide();
  return ticked;
}

TEST_F(BrowseTest, DisplayOptionsBelongToTheListTheMenuOpensOn) {
  auto form = startWithDiscs();
  form->show();
  // Unticking the paths over the browse list changes only the browse list.
  EXPECT_TRUE(Ticked(*form, "ListBox2", "Tylkonazwapliku1"));
  EXPECT_TRUE(Ticked(*form, "ListBox2", "Wywietlrozmiaryplikw1"));
  // Unticking the path item over ListBox2 sets the first of the four flags to 2 and leaves the
  // others at 0.
  ChooseInContentMenu(*form, "ListBox2", "Tylkonazwapliku1");
  EXPECT_EQ(form->displayFlags(), (DisplayFlags{2, 0, 0, 0}));

  Click(Find(*form, "Panel9"));  // the search tab
  EXPECT_TRUE(Ticked(*form, "ListBox4", "Tylkonazwapliku1"));
  // Unticking sizes over ListBox4 sets the third flag to 1 while the first keeps its 2, so each
  // list owns its own fields.
  ChooseInContentMenu(*form, "ListBox4", "Wywietlrozmiaryplikw1");
  EXPECT_EQ(form->displayFlags(), (DisplayFlags{2, 0, 1, 0}));

  Click(Find(*form, "Panel5"));  // the browse tab
  // Back over ListBox2, the path item shows as left, unticked. The size item there is still
  // ticked, even though it was unticked over ListBox4.
  EXPECT_FALSE(Ticked(*form, "ListBox2", "Tylkonazwapliku1"));
  EXPECT_TRUE(Ticked(*form, "ListBox2", "Wywietlrozmiaryplikw1"));
  ChooseInContentMenu(*form, "ListBox2", "Tylkonazwapliku1");
  // Ticking the path item again brings the first flag from 2 back to 0.
  EXPECT_EQ(form->displayFlags(), (DisplayFlags{0, 0, 1, 0}));

  form->close();
  // The four flags are written at close under WList in the same order.
  EXPECT_NE(ReadFile(iniPath()).find("WList=0,0,1,0\r\n"), std::string::npos);
}

// The page on its own, over a catalog folder of its own.
class BrowsePageTest : public ::testing::Test {
 protected:
  // Members are built in declaration order before this body runs, so the page already exists when
  // reload runs. The tests' first ChooseRow relies on the page having followed this reload.
  BrowsePageTest() {
    for (const auto& [name, bytes] : kCatalog) WriteFile(folder / ("catalog/" + name), bytes);
    catalog.location().TempRoot = folder.path();
    catalog.location().CatalogFolderName = "catalog/";
    catalog.reload();
    page.resize(642, 389);
    page.show();
  }

  QComboBox& chooser() { return *Find<QComboBox>(page, "ComboBox1"); }
  QListView& list() { return *Find<QListView>(page, "ListBox2"); }

  TempDir folder;
  OpenCatalog catalog;
  Preferences preferences;
  // Declared after the catalog and preferences it is given, so both are built before it.
  BrowsePage page{catalog, preferences, nullptr};
};

TEST_F(BrowsePageTest, ADoubleClickedEntryAsksForItsFileInformationWithoutADisc) {
  std::optional<std::pair<std::string, int>> asked;
  QObject::connect(&page, &BrowsePage::fileInfoRequested, &page,
                   [&asked](const std::string& entry, int disc) { asked.emplace(entry, disc); });
  ChooseRow(chooser(), 0);
  DoubleClickRow(list(), 1);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->first, "<n>Docs\\b.avi</n>");
  // The entry is the raw line at row 1, and the disc passed is -1.
  EXPECT_EQ(asked->second, -1);
}

TEST_F(BrowsePageTest, TheChosenDiscStaysChosenWhenTheDiscListIsRewritten) {
  ChooseRow(chooser(), 0);
  ASSERT_EQ(list().model()->rowCount(), 2);
  // A rewrite while disc 0 is chosen must leave the content list empty.
  catalog.replaceDiscs(Lines{"<n>A</n>", "<n>B</n>", "<n>C</n>"});
  EXPECT_EQ(Rows(list()), QStringList{});

  ChooseRow(chooser(), 1);
  // With index 1 chosen, a rewrite that renames that row and adds another keeps index 1 and shows
  // the new text. The choice follows position, not text.
  catalog.replaceDiscs(Lines{"<n>A</n>", "<n>B2</n>", "<n>C</n>", "<n>D</n>"});
  EXPECT_EQ(chooser().currentIndex(), 1);
  EXPECT_EQ(page.chosenDisc(), 1);
  EXPECT_EQ(chooser().currentText(), QStringLiteral("<n>B2</n>"));
}

TEST_F(BrowsePageTest, AnotherCatalogEmptiesThePage) {
  ChooseRow(chooser(), 0);
  // Reloading counts as another catalog. The choice falls to -1 and the list empties.
  catalog.reload();
  EXPECT_EQ(chooser().currentIndex(), -1);
  EXPECT_EQ(page.chosenDisc(), -1);
  EXPECT_EQ(Rows(list()), QStringList{});
}

TEST_F(BrowsePageTest, TheChooserAndItsGroupOpenTheCatalogMenu) {
  auto* menu = Find<QMenu>(page, "PopupMenu8");
  ASSERT_NE(menu, nullptr);
  // The catalog menu holds exactly one action.
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions().front()->objectName(),
            QStringLiteral("Eksportujzawartocaegokatalogudoplikwhtml1"));
  // Both the chooser and its group box must open the same menu, with the event sent straight to
  // each control.
  for (const char* name : {"ComboBox1", "GroupBox5"}) {
    QWidget& control = *Find(page, name);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            control.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&control, &event);
    EXPECT_TRUE(menu->isVisible()) << name;
    menu->hide();
  }
}

}  // namespace
}  // namespace spinfolio::test
