// The management page in the main window: what filing does to the other pages and the archive,
// and the category view shown through the page.

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "acquire/disc_data_editor.h"
#include "catalog/line_list_model.h"
#include "shell/picture_button.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;

// Starts a whole main window over a catalog written for the test, so filing and the category view
// can be checked against the other pages and the archive calls.
class ManagementWindowTest : public StartupFixture {
 protected:
  // Writes the ini with drive's path in it, calls installPackhold, writes the catalog files and
  // expects start() to return Run before the form is shown; a different result fails the test, but
  // the form is still returned.
  std::unique_ptr<MainWindow> start(const std::vector<std::pair<std::string, std::string>>& files) {
    writeIni("[Opcje]\r\nArchiwizacja=1\r\nLitera CD-ROM=" + drive.path() + "\r\n");
    installPackhold();
    provideCatalog(files);
    auto form = makeForm();
    EXPECT_EQ(form->start(), StartResult::Run);
    form->show();
    return form;
  }
  // Find returns null for an unknown name; this throws runtime_error carrying the name instead, so
  // a missing control stops the test with the name rather than dereferencing null.
  template <typename Control = QWidget>
  static Control& control(const MainWindow& form, const char* name) {
    Control* found = Find<Control>(form, name);
    if (found == nullptr) throw std::runtime_error(name);
    return *found;
  }
  // The rows ticked in the category view's list; the cast assumes CheckListBox1's model is a
  // LineListModel.
  static std::vector<int> ticked(const MainWindow& form) {
    return qobject_cast<LineListModel*>(control<QListView>(form, "CheckListBox1").model())
        ->checkedRows();
  }

  // Its path is what start() writes into the ini.
  TempDir drive;
};

TEST_F(ManagementWindowTest, FilingEmptiesTheViewsOfDiscDataKeepsTheBrowseDiscAndIsArchived) {
  WriteFile(drive / "new.txt", "x");
  auto form = start({{"plyty", "<n>A</n>\r\n<n>B</n>\r\n"},
                     {"kat", ""},
                     {"cd0", ""},
                     {"cd1", "<n>b.txt</n>\r\n"}});
  // Disc 1 is browsed first, so ListBox2 holds its one entry and the test can see filing empty it.
  ChooseRow(control<QComboBox>(*form, "ComboBox1"), 1);
  ASSERT_EQ(control<QListView>(*form, "ListBox2").model()->rowCount(), 1);
  form->showPage(Page::Management);
  Click(control<PictureButton>(*form, "Image4"));
  // Runs when a DiscDataEditor shows; it types C into Edit1 and presses BitBtn1.
  WhenShown<DiscDataEditor>([](DiscDataEditor& editor) {
    QTest::keyClicks(Find(editor, "Edit1"), QStringLiteral("C"));
    Click(editor, "BitBtn1");
  });
  // The count is taken just before Image6 is clicked, so the check further down looks for exactly
  // one _SaveArch call from filing alone and ignores calls made earlier.
  const std::size_t savesBefore = callsOf("_SaveArch").size();
  Click(control<PictureButton>(*form, "Image6"));
  // Filing adds one disc to the two read at start, giving 3, and leaves the browse page on disc 1
  // but empties its list.
  EXPECT_EQ(form->catalog().discCount(), 3);
  EXPECT_EQ(callsOf("_SaveArch").size(), savesBefore + 1);
  EXPECT_EQ(control<QComboBox>(*form, "ComboBox1").currentIndex(), 1);
  EXPECT_EQ(control<QListView>(*form, "ListBox2").model()->rowCount(), 0);
  form->close();
}

TEST_F(ManagementWindowTest, TheCategoryViewShowsThePickedCategory) {
  auto form = start({{"plyty", "<n>A</n>\r\n<n>B</n>\r\n<n>C</n>\r\n"},
                     {"kat", "<n>K</n>\r\n"},
                     {"k0", "1\r\n"}});
  // The category page's category is carried over to the management page.
  ChooseRow(control<QComboBox>(*form, "ComboBox2"), 0);
  form->showPage(Page::Categories);
  form->showPage(Page::Management);
  // Nothing is ticked while the disc view shows, because the category view fills only when
  // ToolButton2 shows it.
  EXPECT_TRUE(ticked(*form).empty());
  Click(control<QToolButton>(*form, "ToolButton2"));
  // All three discs are listed, and row 1 is ticked, matching the 1 in k0.
  EXPECT_EQ(control<QListView>(*form, "CheckListBox1").model()->rowCount(), 3);
  EXPECT_EQ(ticked(*form), std::vector<int>{1});

  // Back from the disc view, the view keeps what it shows; shown with the page, it reads again.
  WriteFile(form->location().catalogFolder() + "k0", "2\r\n");
  // Back and forth between the two views keeps row 1 ticked even though k0 now holds 2; only
  // showing the management page again, after Browse, rereads it and ticks row 2.
  Click(control<QToolButton>(*form, "ToolButton1"));
  Click(control<QToolButton>(*form, "ToolButton2"));
  EXPECT_EQ(ticked(*form), std::vector<int>{1});
  form->showPage(Page::Browse);
  form->showPage(Page::Management);
  EXPECT_EQ(ticked(*form), std::vector<int>{2});
  form->close();
}

TEST_F(ManagementWindowTest, ThePendingListHasTheContentListsMenuWithItsOwnDisplayOptions) {
  auto form = start({{"plyty", ""}, {"kat", ""}});
  form->showPage(Page::Management);
  QListView& list = control<QListView>(*form, "ListBox1");
  const QPoint at(10, 10);
  // A Keyboard-reason context-menu event at (10,10) is sent straight to the list, so the menu
  // opens without real mouse input, and activePopupWidget gives the menu it opened.
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, list.mapToGlobal(at));
  QCoreApplication::sendEvent(&list, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), QStringLiteral("PopupMenu2"));
  Trigger(*form, "Tylkonazwapliku1");
  menu->close();
  // Triggering Tylkonazwapliku1 from this menu changes only the fourth display flag, to 2, and
  // leaves the first three at 0.
  EXPECT_EQ(form->displayFlags(), (DisplayFlags{0, 0, 0, 2}));
  form->close();
}

}  // namespace
}  // namespace spinfolio::test
