// The options page on its own: the preferences follow its options, the language choice is
// announced and stored, and a choice that cannot be stored is reported.

#include "options/options_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "catalog/settings.h"
#include "common/file_ops.h"
#include "platform/folders.h"
#include "shell/catalog_list_delegate.h"
#include "shell/preferences.h"
#include "shell/radio_group.h"
#include "tests/options/options_page_parts.h"
#include "tests/support/ui_input.h"

namespace spinfolio::test {
namespace {

// The settings are written into the test's own folder, and texts start in English, so every
// message checked before a language change is in English.
class OptionsPageTest : public ::testing::Test, protected OptionsPageParts {
 protected:
  OptionsPageTest() {
    preferences.settingsFolder = dir.path();
    page.showTexts(Language::English);
  }

  // Starts the page as start-up does with default settings, and shows it.
  void start(const OptionalLibraries& libraries, const StartupSettings& settings = {}) {
    // showStartupSettings comes before show, as at start-up; a test may call start again on the
    // same page, as the backgrounds test does four times.
    page.showStartupSettings(settings, libraries);
    page.show();
  }

  // The item of RadioGroup1 at that position, in the order findChildren returns the buttons.
  QRadioButton& archivingItem(int item) const {
    return *Find<RadioGroup>(page, "RadioGroup1")->findChildren<QRadioButton*>().at(item);
  }
};

// Each option is checked before and after one change, so the test shows that the change itself
// moved the preference.
TEST_F(OptionsPageTest, ThePreferencesFollowWhatTheUserChooses) {
  start({});
  ASSERT_TRUE(preferences.photosInside);
  ClickIndicator(*Find<QCheckBox>(page, "CheckBox8"));
  EXPECT_FALSE(preferences.photosInside);

  ASSERT_FALSE(preferences.reduceFonts);
  ClickIndicator(*Find<QCheckBox>(page, "CheckBox7"));
  EXPECT_TRUE(preferences.reduceFonts);

  ChooseRow(*Find<QComboBox>(page, "ComboBox7"), 2);
  EXPECT_EQ(preferences.ejectItem, 2);
  // The eject choice survives a change of language.
  page.showTexts(Language::Polish);
  EXPECT_EQ(preferences.ejectItem, 2);

  // Row 3 of ComboBox3 gives compression level 9, while the ini keeps the row number, 3, under its
  // key.
  ChooseRow(*Find<QComboBox>(page, "ComboBox3"), 3);
  EXPECT_EQ(preferences.compressionLevel, 9);

  ClickIndicator(archivingItem(1));
  EXPECT_EQ(preferences.archivingMoment, 1);
  // Only the compression and archiving entries reach the ini; the photo, font and eject choices
  // made above leave no entry in it.
  EXPECT_EQ(ReadFile(preferences.iniPath()), "[Opcje]\r\nMet Kompresji=3\r\nArchiwizacja=1\r\n");
}

TEST_F(OptionsPageTest, BackgroundsAreOnWhileTheirOptionIsShownAndTicked) {
  struct Case {
    bool backdrop;  // the background library is there
    bool stored;    // backgrounds were on at the last exit
    bool on;
  };
  // backgroundsOn is true only when the library is there and backgrounds were stored as on:
  // (true,true) gives on, while (true,false) and (false,true) give off.
  for (const Case c :
       {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.backdrop << c.stored);
    StartupSettings settings;
    settings.backgrounds = c.stored;
    start({.backdrop = c.backdrop}, settings);
    EXPECT_EQ(preferences.backgroundsOn, c.on);
  }
  // Shown: the user's tick turns them on and off.
  start({.backdrop = true});
  QCheckBox& backgrounds = *Find<QCheckBox>(page, "CheckBox4");
  ClickIndicator(backgrounds);
  EXPECT_TRUE(preferences.backgroundsOn);
  ClickIndicator(backgrounds);
  EXPECT_FALSE(preferences.backgroundsOn);
}

TEST_F(OptionsPageTest, ChoosingALanguageAnnouncesItAndStoresIt) {
  start({});
  std::vector<Language> announced;
  QObject::connect(&page, &OptionsPage::languageChosen,
                   [&announced](Language language) { announced.push_back(language); });
  // Row 1 of ComboBox6 is Polish; the signal carries it once, and the ini holds only the language
  // entry, 1.
  ChooseRow(*Find<QComboBox>(page, "ComboBox6"), 1);
  EXPECT_EQ(announced, std::vector<Language>{Language::Polish});
  EXPECT_EQ(preferences.language, Language::Polish);
  EXPECT_EQ(ReadFile(preferences.iniPath()), "[Opcje]\r\nJezyk=1\r\n");
}

TEST_F(OptionsPageTest, TheArchiveHearsOfANewArchivingMomentOnlyOnceItIsStored) {
  // Runs once with the ini writable and once read-only: when writable, the two clicks raise two
  // changed signals and no message; when read-only, they raise no signal and two messages. In both
  // cases archivingMoment ends at 0.
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable);
    WriteFile(preferences.iniPath(), "");
    ASSERT_EQ(::chmod(preferences.iniPath().c_str(), writable ? 0644 : 0444), 0);
    dialogs.messages.clear();
    start({});
    int changes = 0;
    // The connection is kept so it can be cut after the clicks; otherwise the next pass would
    // still increment this pass's changes, which no longer exists.
    const auto counting =
        QObject::connect(&catalog, &OpenCatalog::changed, [&changes] { ++changes; });
    ClickIndicator(archivingItem(1));
    ClickIndicator(archivingItem(0));
    QObject::disconnect(counting);
    EXPECT_EQ(preferences.archivingMoment, 0);
    EXPECT_EQ(changes, writable ? 2 : 0);
    EXPECT_EQ(dialogs.messages.size(), writable ? 0u : 2u);
    if (!writable) {
      EXPECT_EQ(dialogs.messages[0].text.toStdString(),
                "Unable to write to " + preferences.iniPath());
    }
  }
}

TEST_F(OptionsPageTest, ANewTempRootIsAskedForAndTheCatalogFolderMovesThereWithTheWindowDisabled) {
  start({});
  catalog.location().TempRoot = dir / "old/";
  page.showTempRoot(catalog.location().TempRoot);
  std::vector<std::pair<std::string, bool>> moves;  // the root, and whether the page was enabled
  // The mover records whether the page was enabled while it ran, then sets TempRoot as a real move
  // would, so the test can see the window disabled during the move.
  page.setFolderMover([this, &moves](const std::string& tempRoot) {
    moves.emplace_back(tempRoot, page.isEnabled());
    catalog.location().TempRoot = tempRoot;
    return FolderMove{true, {}};
  });

  // The three answers are a cancel, the current root without its slash, and a new folder; only the
  // third click leads to a move.
  dialogs.textAnswers = {std::nullopt, QString::fromStdString(dir / "old"),
                         QString::fromStdString(dir / "new")};
  for (int click = 0; click < 3; ++click) Click(page, "BitBtn1");
  ASSERT_EQ(dialogs.folderDialogs.size(), 3u);
  EXPECT_EQ(dialogs.folderDialogs[0].title, QStringLiteral("Wybierz katalog"));
  EXPECT_EQ(dialogs.folderDialogs[0].initialFolder.toStdString(), dir / "old/");
  // Cancelled, then the current root again: nothing moved, nothing shown.
  const std::vector<std::pair<std::string, bool>> expected{{dir / "new/", false}};
  // The one move gets the new folder with a slash appended and runs with the page disabled;
  // afterwards the page is enabled again.
  EXPECT_EQ(moves, expected);
  EXPECT_TRUE(page.isEnabled());
  EXPECT_EQ(Find<QLineEdit>(page, "Edit1")->text().toStdString(), dir / "new/");
  // The ini holds only the new Temp entry, slash included.
  EXPECT_EQ(ReadFile(preferences.iniPath()), "[Sciezki]\r\nTemp=" + dir / "new/" + "\r\n");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Temporary files directory has been changed"));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Information);

  // The system's temp folder, in Polish.
  preferences.language = Language::Polish;
  // BitBtn7 moves the folder to SystemTempFolder; the language set just before makes the message
  // and caption Polish, so the page reads the language at the time of the click.
  Click(page, "BitBtn7");
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1].first, SystemTempFolder());
  EXPECT_EQ(catalog.location().TempRoot, SystemTempFolder());
  EXPECT_EQ(dialogs.messages.back().text, QStringLiteral("Zmieniono katalog plików tymczasowych"));
  EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral("Informacja"));
}

// With a mover that reports failure, TempRoot and Edit1 keep the old folder and no ini is written;
// the error message names the file that failed, the target with its slash, the error text and the
// folder that stays.
TEST_F(OptionsPageTest, AFolderThatCouldNotMoveKeepsTheTempRootAndTellsWhichFileFailed) {
  start({});
  catalog.location().TempRoot = dir / "old/";
  page.showTempRoot(catalog.location().TempRoot);
  page.setFolderMover([](const std::string&) {
    return FolderMove{
        false, {"/old/spinfoliotemp_1/cd3", std::make_error_code(std::errc::no_space_on_device)}};
  });
  dialogs.textAnswers = {QString::fromStdString(dir / "full")};
  Click(page, "BitBtn1");
  EXPECT_EQ(catalog.location().TempRoot, dir / "old/");
  EXPECT_EQ(Find<QLineEdit>(page, "Edit1")->text().toStdString(), dir / "old/");
  EXPECT_FALSE(FileExists(preferences.iniPath()));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text.toStdString(),
            "Cannot move \"/old/spinfoliotemp_1/cd3\" to \"" + dir / "full/" +
                "\": No space left on device.\nThe temporary files directory stays \"" +
                dir / "old/" + "\".");
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Error"));
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
}

// What a window shows on screen now, as painted so far (not painted afresh).
QImage OnScreen(const QWidget& window) {
  // grabWindow copies what the screen holds now, not a fresh render, so a difference shows only
  // after a real repaint.
  return window.screen()->grabWindow(window.winId()).toImage();
}

TEST_F(OptionsPageTest, ListsOnScreenRepaintAsSoonAsTheFontOptionChanges) {
  start({});
  LineListModel lines;
  lines.setLines({"<n>A name far too long to fit into this narrow list</n>"});
  QListView list;
  list.setModel(&lines);
  list.setItemDelegate(new CatalogListDelegate(CatalogListDelegate::Kind::Content, catalog,
                                               preferences, Qt::white, Qt::black, &list));
  // The list is placed beside the page, and its name is too long for 120 pixels.
  list.setGeometry(700, 0, 120, 60);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  // The waits let the first paint settle before the baseline is taken; the second grab confirms
  // that nothing repaints on its own, so a later difference comes from the option.
  QTest::qWait(50);
  const QImage before = OnScreen(list);
  QTest::qWait(50);
  ASSERT_EQ(OnScreen(list), before);  // nothing repaints it by itself

  // CheckBox7 is the font option from the first test; nothing is called on the list, yet it must
  // paint differently within 1000 ms.
  ClickIndicator(*Find<QCheckBox>(page, "CheckBox7"));
  // The repaint comes with the window's next update, within a few milliseconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(list) != before; }, 1000));
}

}  // namespace
}  // namespace spinfolio::test
