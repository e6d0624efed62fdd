// The read and re-read commands with a slowed walk: the progress line, Cancel, and a window
// that keeps answering.

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <chrono>
#include <thread>

#include "shell/picture_button.h"
#include "tests/management/page_fixture.h"
#include "tests/scanner/tree_fixture.h"
#include "tests/support/sanitizer_slowdown.h"

namespace spinfolio::test {
namespace {

using namespace std::chrono_literals;

class BackgroundReadCommandTest : public ManagementPageFixture {
 protected:
  BackgroundReadCommandTest() {
    std::vector<TreeItem> items;
    for (int i = 0; i < 400; ++i) items.push_back({"Docs/f" + std::to_string(i), 2048});
    MakeTree(slowDrive.path(), items);
    MakeTree(quickDrive.path(), {{"x.txt", 1}});
    // Every entry of a walk takes a while, so a read of slowDrive lasts about two seconds.
    page.setEntryHook([] { std::this_thread::sleep_for(5ms); });
  }

  QLabel& line() { return control<QLabel>("Label41"); }
  QPushButton& cancelButton() { return control<QPushButton>("Button41"); }
  bool filingOffered() { return !control<PictureButton>("Image6").isHidden(); }

  // Runs the command of the button while, at `after` into the read (longer in a slower build;
  // the read lasts two seconds at least), `during` runs on the window's thread.
  void clickWhileReading(const char* command, std::function<void()> during,
                         std::chrono::milliseconds after = 300ms) {
    bool ran = false;
    QTimer::singleShot(Scaled(after), &page, [&] {
      ran = true;
      during();
    });
    Click(control<PictureButton>(command));
    EXPECT_TRUE(ran) << "the read ended before the window's events went on";
  }

  TempDir slowDrive;
  TempDir quickDrive;
};

TEST_F(BackgroundReadCommandTest, TheLineShowsTheProgressWhileTheCommandsWait) {
  struct Case {
    Language language;
    const char* pattern;
    const char* cancel;
  };
  const Case cases[] = {
      {Language::Polish,
       "^Pliki: [1-9][0-9]*, foldery: 1, rozmiar: [0-9]+[.,][0-9]{2} (KB|MB), czas: 0:00 — Docs$",
       "Anuluj"},
      {Language::English,
       "^Files: [1-9][0-9]*, folders: 1, size: [0-9]+[.,][0-9]{2} (KB|MB), time: 0:00 — Docs$",
       "Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancel);
    prefs.language = c.language;
    prefs.driveRoot = slowDrive.path();
    QString shown;
    clickWhileReading("Image4", [&] {
      shown = line().text();
      EXPECT_TRUE(line().isVisible());
      EXPECT_EQ(cancelButton().text(), QString::fromUtf8(c.cancel));
      EXPECT_TRUE(cancelButton().isEnabled());
      // The other commands wait for the read's end.
      EXPECT_FALSE(control<PictureButton>("Image4").isEnabled());
      EXPECT_FALSE(control("RadioButton4").isEnabled());
      EXPECT_FALSE(control("ListBox1").isEnabled());
      Click(cancelButton());
    });
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.pattern)).match(shown).hasMatch())
        << shown.toStdString();
    EXPECT_TRUE(control<PictureButton>("Image4").isEnabled());
    EXPECT_TRUE(control("RadioButton4").isEnabled());
  }
}

TEST_F(BackgroundReadCommandTest, ACancelledReadKeepsThePendingListAndSaysSoInTheLine) {
  struct Case {
    Language language;
    bool readBefore;  // a disc was read before, so its list is pending and may be filed
    QString said;
  };
  const Case cases[] = {
      {Language::Polish, true, QStringLiteral("Wczytywanie przerwano; niczego nie zmieniono.")},
      {Language::English, false, QStringLiteral("Reading cancelled; nothing was changed.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said.toStdString());
    prefs.language = c.language;
    Click(control<PictureButton>("Image10"));  // clear what was read
    if (c.readBefore) {
      prefs.driveRoot = quickDrive.path();
      Click(control<PictureButton>("Image4"));
      ASSERT_TRUE(filingOffered());
    }
    const Lines before = pending();
    dialogs.messages.clear();
    prefs.driveRoot = slowDrive.path();
    clickWhileReading("Image4", [&] { Click(cancelButton()); });
    EXPECT_EQ(pending(), before);
    EXPECT_EQ(filingOffered(), c.readBefore);
    EXPECT_TRUE(dialogs.messages.empty());  // no box
    EXPECT_TRUE(line().isVisible());
    EXPECT_EQ(line().text(), c.said);
    EXPECT_TRUE(cancelButton().isHidden());
  }
  // The next read takes the line away again.
  prefs.driveRoot = quickDrive.path();
  Click(control<PictureButton>("Image4"));
  EXPECT_FALSE(line().isVisible());
  EXPECT_EQ(pending(), Lines{"<n>x.txt</n><r>1.00 B</r>"});
}

TEST_F(BackgroundReadCommandTest, ACancelledRereadLeavesTheStoredListUntouched) {
  open({{"plyty", "<n>A</n>\r\n"}, {"cd0", "<n>old.txt</n>\r\n"}});
  int changes = 0;
  QObject::connect(&catalog, &OpenCatalog::changed, [&] { ++changes; });
  select("RadioButton4");
  ASSERT_EQ(pending(), Lines{"<n>old.txt</n>"});
  prefs.driveRoot = slowDrive.path();
  dialogs.messageAnswers = {MessageAnswer::Ok};
  const PendingListRules rules = page.pendingListRules();
  ASSERT_TRUE(rules.editingAllowed());
  clickWhileReading("Image14", [&] {
    // The content menu's shortcuts act window-wide and ask this before they edit.
    EXPECT_FALSE(rules.editingAllowed());
    Click(cancelButton());
  });
  EXPECT_TRUE(rules.editingAllowed());
  EXPECT_EQ(ReadFile(catalogFile("cd0")), "<n>old.txt</n>\r\n");
  EXPECT_EQ(pending(), Lines{"<n>old.txt</n>"});
  EXPECT_EQ(dialogs.messages.size(), 1u);  // the warning before the read only
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(line().text(), QStringLiteral("Wczytywanie przerwano; niczego nie zmieniono."));
  EXPECT_TRUE(control<PictureButton>("Image14").isEnabled());
  // The other mode takes the line away.
  select("RadioButton3");
  EXPECT_FALSE(line().isVisible());
}

TEST_F(BackgroundReadCommandTest, AReadThatIsNotCancelledGivesTheWholeList) {
  prefs.driveRoot = slowDrive.path();
  page.setEntryHook({});
  Click(control<PictureButton>("Image4"));
  Lines expected = ExpectedListing(slowDrive.path());
  Lines read = pending();
  std::sort(expected.begin(), expected.end());
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, expected);
  EXPECT_FALSE(line().isVisible());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Wczytano zawartość płyty."));
}

}  // namespace
}  // namespace spinfolio::test
