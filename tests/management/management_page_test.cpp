// The management page on its own: its two views, its disc chooser, what it refreshes when shown
// and the file information its pending list asks for.

#include <QComboBox>
#include <QListView>
#include <QRadioButton>
#include <QToolButton>
#include <utility>
#include <vector>

#include "shell/picture_button.h"
#include "tests/management/page_fixture.h"

namespace spinfolio::test {
namespace {

class ManagementPageTest : public ManagementPageFixture {
 protected:
  void openTwoDiscs() {
    open({{"plyty", "<n>A</n>\r\n<n>B</n>\r\n"},
          {"kat", ""},
          {"cd1", "<n>b.txt</n><r>1 KB</r>\r\n<n>c.txt</n>\r\n"}});
  }
  // The category view, which the page owns once it is given.
  QWidget& giveCategoryView() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("Panel20"));
    page.setCategoryView(view);
    return *view;
  }
  // Records what categoryViewShown carries.
  std::vector<bool>& recordCategoryViewShown() {
    QObject::connect(&page, &ManagementPage::categoryViewShown,
                     [this](bool afresh) { categoryViewShown.push_back(afresh); });
    return categoryViewShown;
  }
  void click(const char* name) { Click(control(name)); }

  std::vector<bool> categoryViewShown;
};

const Lines kDisc1 = {"<n>b.txt</n><r>1 KB</r>", "<n>c.txt</n>"};

TEST_F(ManagementPageTest, TheCategoryViewIsTakenPlacedAndHidden) {
  QWidget& categories = giveCategoryView();
  EXPECT_EQ(categories.parentWidget(), &page);
  EXPECT_EQ(categories.geometry(), QRect(0, 22, 642, 367));
  EXPECT_EQ(control("Panel19").geometry(), QRect(0, 22, 642, 367));
  EXPECT_TRUE(categories.isHidden());
  EXPECT_TRUE(control("Panel19").isVisible());
  EXPECT_EQ(page.contentList(), &control<QListView>("ListBox1"));
}

TEST_F(ManagementPageTest, ViewButtonsSwitchTheViews) {
  QWidget& categories = giveCategoryView();
  const std::vector<bool>& shown = recordCategoryViewShown();
  click("ToolButton2");
  EXPECT_TRUE(categories.isVisible());
  EXPECT_FALSE(control("Panel19").isVisible());
  EXPECT_TRUE(control<QToolButton>("ToolButton2").isChecked());
  EXPECT_FALSE(control<QToolButton>("ToolButton1").isChecked());
  EXPECT_EQ(shown, std::vector<bool>{false});  // the view fills itself only when empty
  click("ToolButton1");
  EXPECT_TRUE(control("Panel19").isVisible());
  EXPECT_FALSE(categories.isVisible());
  EXPECT_TRUE(control<QToolButton>("ToolButton1").isChecked());
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ManagementPageTest, ShowingThePageShowsTheCategoryViewAfresh) {
  giveCategoryView();
  const std::vector<bool>& shown = recordCategoryViewShown();
  page.refreshShownView();
  EXPECT_TRUE(shown.empty());  // the disc view shows
  click("ToolButton2");
  page.refreshShownView();
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST_F(ManagementPageTest, ACarriedDiscIsChosenWithoutLoadingItsContent) {
  openTwoDiscs();
  page.chooseDisc(1);
  EXPECT_EQ(control<QComboBox>("ComboBox4").currentIndex(), 1);
  EXPECT_TRUE(pending().empty());
}

TEST_F(ManagementPageTest, ShowingThePageLoadsTheChosenDiscInChangeModeOnly) {
  openTwoDiscs();
  page.chooseDisc(1);
  page.refreshShownView();
  EXPECT_TRUE(pending().empty());
  select("RadioButton4");
  page.refreshShownView();
  EXPECT_EQ(pending(), kDisc1);
  // Each showing reads the content list again.
  WriteFile(catalogFile("cd1"), "<n>d.txt</n>\r\n");
  page.refreshShownView();
  EXPECT_EQ(pending(), Lines{"<n>d.txt</n>"});
}

TEST_F(ManagementPageTest, TheDiscViewButtonLoadsTheChosenDiscWhenNothingIsShown) {
  openTwoDiscs();
  giveCategoryView();
  page.chooseDisc(1);
  click("ToolButton2");
  click("ToolButton1");
  EXPECT_TRUE(pending().empty());  // add mode
  select("RadioButton4");
  click("ToolButton2");
  click("ToolButton1");
  EXPECT_EQ(pending(), kDisc1);
  // What the list shows stays.
  WriteFile(catalogFile("cd1"), "<n>d.txt</n>\r\n");
  click("ToolButton2");
  click("ToolButton1");
  EXPECT_EQ(pending(), kDisc1);
}

TEST_F(ManagementPageTest, ChoosingADiscShowsItsContentList) {
  openTwoDiscs();
  QComboBox& chooser = control<QComboBox>("ComboBox4");
  // The change mode does not offer the chooser yet; the test does.
  chooser.setEnabled(true);
  ChooseRow(chooser, 1);
  EXPECT_EQ(pending(), kDisc1);
  // A disc without a content list leaves the list as it is.
  ChooseRow(chooser, 0);
  EXPECT_EQ(chooser.currentIndex(), 0);
  EXPECT_EQ(pending(), kDisc1);
}

TEST_F(ManagementPageTest, ADoubleClickAsksForTheEntrysFileInformation) {
  openTwoDiscs();
  std::vector<std::pair<std::string, int>> requests;
  QObject::connect(
      &page, &ManagementPage::fileInfoRequested,
      [&requests](const std::string& entry, int disc) { requests.emplace_back(entry, disc); });
  select("RadioButton4");
  ChooseRow(control<QComboBox>("ComboBox4"), 1);
  QListView& list = control<QListView>("ListBox1");
  DoubleClickRow(list, 1);
  // In add mode the entries read from the drive belong to no disc of the catalog.
  select("RadioButton3");
  WriteFile(scratch / "drive/b.txt", "");
  prefs.driveRoot = scratch / "drive/";
  Click(control<PictureButton>("Image4"));
  DoubleClickRow(list, 0);
  EXPECT_EQ(requests, (std::vector<std::pair<std::string, int>>{
                          {"<n>c.txt</n>", 1}, {"<n>b.txt</n><r>0.00 B</r>", -1}}));
}

TEST_F(ManagementPageTest, OpeningACatalogForgetsTheChosenDiscAndTheList) {
  openTwoDiscs();
  select("RadioButton4");
  page.chooseDisc(1);
  page.refreshShownView();
  ASSERT_EQ(pending(), kDisc1);
  catalog.reload();
  EXPECT_EQ(control<QComboBox>("ComboBox4").currentIndex(), -1);
  EXPECT_TRUE(pending().empty());
}

}  // namespace
}  // namespace spinfolio::test
