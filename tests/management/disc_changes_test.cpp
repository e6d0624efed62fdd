// Change mode of the disc view: switching modes, re-reading and removing the chosen disc, with
// the browse page's chooser following its disc.

#include <sys/stat.h>

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

#include "acquire/disc_order_dialog.h"
#include "browse/browse_page.h"
#include "common/file_ops.h"
#include "shell/picture_button.h"
#include "tests/management/page_fixture.h"

namespace spinfolio::test {
namespace {

// Four disc names, each line ending in CR LF, as the disc list file stores them.
constexpr char kFourDiscs[] = "<n>A</n>\r\n<n>B</n>\r\n<n>C</n>\r\n<n>D</n>\r\n";

class DiscChangesTest : public ManagementPageFixture {
 protected:
  DiscChangesTest() {
    // Change mode asks the browse page for its chosen disc when it needs a starting disc.
    page.setBrowsedDisc([this] { return browse.chosenDisc(); });
    browse.show();
    QObject::connect(&catalog, &OpenCatalog::changed, [this] { ++changes; });
  }

  void openFourDiscs() {
    // Category K's member file k0 lists disc positions 0, 1 and 3. Each disc's content file
    // cd0–cd3 holds one file, so the shown list identifies the disc.
    open({{"plyty", kFourDiscs},
          {"kat", "<n>K</n>\r\n"},
          {"k0", "0\r\n1\r\n3\r\n"},
          {"cd0", "<n>a.txt</n>\r\n"},
          {"cd1", "<n>b.txt</n>\r\n"},
          {"cd2", "<n>c.txt</n>\r\n"},
          {"cd3", "<n>d.txt</n>\r\n"}});
  }
  QComboBox& discChooser() { return control<QComboBox>("ComboBox4"); }
  QComboBox& browseChooser() { return *Find<QComboBox>(browse, "ComboBox1"); }
  // Change mode must be selected first, because the disc chooser is disabled in add mode.
  void chooseDisc(int disc) {
    select("RadioButton4");
    ChooseRow(discChooser(), disc);
  }

  // Chooses the target in the dialog and confirms, moving or swapping.
  static void confirmOrder(int target, bool move) {
    WhenShown<DiscOrderDialog>([target, move](DiscOrderDialog& dialog) {
      if (move) Click(Find<QRadioButton>(dialog, "RadioButton2"));
      ChooseRow(*Find<QComboBox>(dialog, "ComboBox2"), target);
      Click(Find<QPushButton>(dialog, "BitBtn1"));
    });
  }

  // The browse page shares the catalog and preferences, so removals and reorders must update both
  // choosers.
  BrowsePage browse{catalog, prefs, nullptr};
  int changes = 0;
};

TEST_F(DiscChangesTest, TheModeSwitchSwapsCommandsForTheirGreyedPictures) {
  openFourDiscs();
  const auto shown = [this](const char* name) { return control(name).isVisible(); };
  const char* const addCommands[] = {"Image4", "Image10"};
  const char* const addGreyed[] = {"Image5", "Image11"};
  const char* const changeCommands[] = {"Image12", "Image14", "Image49", "Image16"};
  const char* const changeGreyed[] = {"Image13", "Image15", "Image50", "Image17"};
  // The modes are switched there, back and there again, so both directions of the switch are
  // checked.
  for (const bool change : {true, false, true}) {
    SCOPED_TRACE(change ? "change mode" : "add mode");
    select(change ? "RadioButton4" : "RadioButton3");
    for (const char* name : addCommands) EXPECT_EQ(shown(name), !change) << name;
    for (const char* name : addGreyed) EXPECT_EQ(shown(name), change) << name;
    for (const char* name : changeCommands) EXPECT_EQ(shown(name), change) << name;
    for (const char* name : changeGreyed) EXPECT_EQ(shown(name), !change) << name;
    EXPECT_TRUE(shown("Image7"));  // nothing read to file
    EXPECT_FALSE(shown("Image6"));
    EXPECT_EQ(discChooser().isEnabled(), change);
    EXPECT_EQ(control<QLabel>("Label16").isEnabled(), change);
    // Add mode starts with nothing read; change mode shows the chosen disc's content.
    EXPECT_EQ(pending(), change ? Lines{"<n>a.txt</n>"} : Lines{});
  }
}

TEST_F(DiscChangesTest, ChangeModeStartsOnTheBrowsedDiscOrTheFirst) {
  openFourDiscs();
  // Browse shows disc 2, so change mode, starting with no disc chosen, takes disc 2 and its
  // content.
  ChooseRow(browseChooser(), 2);
  select("RadioButton4");
  EXPECT_EQ(discChooser().currentIndex(), 2);
  EXPECT_EQ(pending(), Lines{"<n>c.txt</n>"});
  // A disc already chosen stays chosen.
  select("RadioButton3");
  // When returning to change mode, the earlier choice (2) wins over the browse page's new disc
  // (3).
  ChooseRow(browseChooser(), 3);
  select("RadioButton4");
  EXPECT_EQ(discChooser().currentIndex(), 2);
}

TEST_F(DiscChangesTest, RemovalAsksWithTheDiscsNameAndNoChangesNothing) {
  openFourDiscs();
  chooseDisc(1);
  dialogs.messageAnswers = {MessageAnswer::No};
  // Answering No leaves every file, the pending list and the change count as they were.
  Click(control<PictureButton>("Image16"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const MessageRequest& question = dialogs.messages[0];
  EXPECT_EQ(question.text, QStringLiteral("Czy napewno usunąć z katalogu płytę \"B\" ?"));
  EXPECT_EQ(question.caption, QStringLiteral("Zapytanie"));
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_EQ(ReadFile(catalogFile("plyty")), kFourDiscs);
  EXPECT_EQ(ReadFile(catalogFile("cd1")), "<n>b.txt</n>\r\n");
  EXPECT_EQ(pending(), Lines{"<n>b.txt</n>"});
  EXPECT_EQ(changes, 0);

  // The language is read when the question is asked, so the next question is in English without
  // reopening.
  prefs.language = Language::English;
  dialogs.messageAnswers = {MessageAnswer::No};
  Click(control<PictureButton>("Image16"));
  EXPECT_EQ(dialogs.messages.back().text, QStringLiteral("Really delete CD \"B\" ?"));
  EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral("Question"));
}

TEST_F(DiscChangesTest, RemovalRechoosesBothChoosersAndSaves) {
  openFourDiscs();
  ChooseRow(browseChooser(), 3);
  chooseDisc(1);
  dialogs.messageAnswers = {MessageAnswer::Yes};
  Click(control<PictureButton>("Image16"));
  // Removing B shifts the later discs down. In k0, "0, 1, 3" loses 1 and 3 becomes 2, giving "0,
  // 2".
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<n>A</n>\r\n<n>C</n>\r\n<n>D</n>\r\n");
  EXPECT_EQ(ReadFile(catalogFile("k0")), "0\r\n2\r\n");
  // The disc that took position 1 is chosen and shown; the browse page keeps showing D.
  EXPECT_EQ(discChooser().currentIndex(), 1);
  EXPECT_EQ(pending(), Lines{"<n>c.txt</n>"});
  EXPECT_EQ(browseChooser().currentIndex(), 2);
  EXPECT_EQ(changes, 1);

  // The last disc chosen on both pages: both move to the new last.
  ChooseRow(browseChooser(), 2);
  // Both choosers are on the last disc D (2). After removing it, both move to the new last, C at
  // 1.
  ChooseRow(discChooser(), 2);
  dialogs.messageAnswers = {MessageAnswer::Yes};
  Click(control<PictureButton>("Image16"));
  EXPECT_EQ(discChooser().currentIndex(), 1);
  EXPECT_EQ(browseChooser().currentIndex(), 1);
  EXPECT_EQ(pending(), Lines{"<n>c.txt</n>"});
}

TEST_F(DiscChangesTest, RemovingTheOnlyDiscEmptiesBothChoosers) {
  open({{"plyty", "<n>A</n>\r\n"}, {"kat", ""}, {"cd0", "<n>a.txt</n>\r\n"}});
  ChooseRow(browseChooser(), 0);
  chooseDisc(0);
  dialogs.messageAnswers = {MessageAnswer::Yes};
  Click(control<PictureButton>("Image16"));
  // The disc list becomes empty and cd0 is deleted. With no disc left, both choosers show index
  // -1.
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "");
  EXPECT_FALSE(PathExists(catalogFile("cd0")));
  EXPECT_EQ(discChooser().currentIndex(), -1);
  EXPECT_EQ(browseChooser().currentIndex(), -1);
  EXPECT_TRUE(pending().empty());
  EXPECT_TRUE(control("Image16").isVisible());  // the change commands stay shown
}

TEST_F(DiscChangesTest, AFailedRemovalSaysWhichFileAndChangesNothing) {
  openFourDiscs();
  ::chmod(catalogFile("k0").c_str(), 0444);
  chooseDisc(1);
  dialogs.messageAnswers = {MessageAnswer::Yes};
  Click(control<PictureButton>("Image16"));
  // The first message is the question and the second is the error, which names k0 and says the
  // catalog was not changed.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  const MessageRequest& error = dialogs.messages[1];
  EXPECT_TRUE(error.text.startsWith(QStringLiteral("Nie można zmienić pliku \"%1\": ")
                                        .arg(QString::fromStdString(catalogFile("k0")))))
      << error.text.toStdString();
  EXPECT_TRUE(error.text.endsWith(QStringLiteral("Katalog nie został zmieniony.")));
  EXPECT_EQ(error.caption, QStringLiteral("Błąd"));
  EXPECT_EQ(error.icon, MessageIcon::Error);
  EXPECT_EQ(ReadFile(catalogFile("plyty")), kFourDiscs);
  EXPECT_EQ(ReadFile(catalogFile("cd1")), "<n>b.txt</n>\r\n");
  EXPECT_EQ(discChooser().currentIndex(), 1);
  EXPECT_EQ(pending(), Lines{"<n>b.txt</n>"});
  EXPECT_EQ(changes, 0);
}

TEST_F(DiscChangesTest, RereadingReplacesTheStoredListAfterTheWarning) {
  openFourDiscs();
  // The drive root holds one empty file, new.txt.
  WriteFile(scratch / "drive/new.txt", "");
  prefs.driveRoot = scratch / "drive/";
  chooseDisc(1);
  ChooseRow(browseChooser(), 1);
  ASSERT_EQ(Find<QListView>(browse, "ListBox2")->model()->rowCount(), 1);

  // Cancel at the warning leaves cd1 as it was.
  dialogs.messageAnswers = {MessageAnswer::Cancel};
  Click(control<PictureButton>("Image14"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const MessageRequest& warning = dialogs.messages[0];
  EXPECT_EQ(warning.text, QStringLiteral("Ponowne wczytanie zawartości płyty\nusunie poprzednią "
                                         "informację o jej zawartości"));
  EXPECT_EQ(warning.caption, QStringLiteral("Informacja"));
  EXPECT_EQ(warning.icon, MessageIcon::Warning);
  EXPECT_EQ(warning.buttons, MessageButtons::OkCancel);
  EXPECT_EQ(ReadFile(catalogFile("cd1")), "<n>b.txt</n>\r\n");

  dialogs.messageAnswers = {MessageAnswer::Ok};
  Click(control<PictureButton>("Image14"));
  EXPECT_EQ(dialogs.messages.size(), 2u);  // no message on success
  // The reread replaces cd1 with the one file found, stored with the size 0.00 B.
  EXPECT_EQ(ReadFile(catalogFile("cd1")), "<n>new.txt</n><r>0.00 B</r>\r\n");
  EXPECT_EQ(pending(), Lines{"<n>new.txt</n><r>0.00 B</r>"});
  // The browse page, showing disc 1, goes from one row in ListBox2 to none after the reread.
  EXPECT_EQ(Find<QListView>(browse, "ListBox2")->model()->rowCount(), 0);
  EXPECT_EQ(changes, 1);
  // The page is enabled again once the reread is over.
  EXPECT_TRUE(page.isEnabled());
}

TEST_F(DiscChangesTest, ARereadThatTakesNothingKeepsTheStoredList) {
  openFourDiscs();
  const std::string stored = ReadFile(catalogFile("cd1"));
  chooseDisc(1);
  struct Case {
    const char* name;
    std::string driveRoot;
    const char* messageStart;
  };
  MakeFolders(scratch / "empty/");
  // A missing drive folder and an empty one each end in their own error after the warning, and cd1
  // is never touched.
  const Case cases[] = {
      {"no disc in the drive", scratch / "nowhere/", "Brak płyty w napędzie"},
      {"an empty disc", scratch / "empty/", "Nie wczytano plików z płyty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.driveRoot = c.driveRoot;
    dialogs.messages.clear();
    dialogs.messageAnswers = {MessageAnswer::Ok};
    Click(control<PictureButton>("Image14"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.startsWith(QString::fromUtf8(c.messageStart)));
    EXPECT_EQ(ReadFile(catalogFile("cd1")), stored);
    EXPECT_EQ(changes, 0);
  }
}

TEST_F(DiscChangesTest, ReorderingFollowsTheDiscInBothChoosers) {
  openFourDiscs();
  ChooseRow(browseChooser(), 3);
  chooseDisc(0);
  // Disc A to position 3: B, C, D move up; the browse page keeps showing D, now at 2.
  confirmOrder(3, true);
  Click(control<PictureButton>("Image49"));
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<n>B</n>\r\n<n>C</n>\r\n<n>D</n>\r\n<n>A</n>\r\n");
  EXPECT_EQ(ReadFile(catalogFile("k0")), "3\r\n0\r\n2\r\n");
  EXPECT_EQ(discChooser().currentIndex(), 3);
  EXPECT_EQ(pending(), Lines{"<n>a.txt</n>"});
  EXPECT_EQ(browseChooser().currentIndex(), 2);
  EXPECT_EQ(changes, 1);

  // A back with B (now at 0): a swap.
  confirmOrder(0, false);
  Click(control<PictureButton>("Image49"));
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<n>A</n>\r\n<n>C</n>\r\n<n>D</n>\r\n<n>B</n>\r\n");
  EXPECT_EQ(ReadFile(catalogFile("cd3")), "<n>b.txt</n>\r\n");
  EXPECT_EQ(discChooser().currentIndex(), 0);
  EXPECT_EQ(browseChooser().currentIndex(), 2);
  EXPECT_EQ(changes, 2);
}

TEST_F(DiscChangesTest, ReorderingOntoItselfOrCancelledChangesNoFile) {
  openFourDiscs();
  chooseDisc(1);
  // A move onto its own position and a cancel (BitBtn2) each leave every file and the choice
  // unchanged.
  confirmOrder(1, true);
  Click(control<PictureButton>("Image49"));
  WhenShown<DiscOrderDialog>(
      [](DiscOrderDialog& dialog) { Click(Find<QPushButton>(dialog, "BitBtn2")); });
  Click(control<PictureButton>("Image49"));
  EXPECT_EQ(ReadFile(catalogFile("plyty")), kFourDiscs);
  EXPECT_EQ(ReadFile(catalogFile("k0")), "0\r\n1\r\n3\r\n");
  EXPECT_EQ(discChooser().currentIndex(), 1);
  EXPECT_EQ(pending(), Lines{"<n>b.txt</n>"});
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace spinfolio::test
