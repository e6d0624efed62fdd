// The options page on its own: the preferences follow its options, the language choice is
// announced and stored, and a choice that cannot be stored is reported.

#include "options/options_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "catalog/open_catalog.h"
#include "catalog/settings.h"
#include "shell/preferences.h"
#include "shell/radio_group.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_input.h"

namespace spinfolio::test {
namespace {

class OptionsPageTest : public ::testing::Test {
 protected:
  OptionsPageTest() {
    preferences.settingsFolder = dir.path();
    page.showTexts(Language::English);
  }

  // Starts the page as start-up does with default settings, and shows it.
  void start(const OptionalLibraries& libraries, const StartupSettings& settings = {}) {
    page.showStartupSettings(settings, libraries);
    page.show();
  }

  QRadioButton& archivingItem(int item) const {
    return *Find<RadioGroup>(page, "RadioGroup1")->findChildren<QRadioButton*>().at(item);
  }

  TempDir dir;
  Preferences preferences;
  OpenCatalog catalog;
  ScriptedDialogs dialogs;
  // No drives: the system's drives are not the test's business.
  OptionsPage page{preferences, catalog, dialogs,
                   DriveSources{.mountsTable = dir / "mounts", .blockClass = dir / "block"},
                   nullptr};
};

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

  ChooseRow(*Find<QComboBox>(page, "ComboBox3"), 3);
  EXPECT_EQ(preferences.compressionLevel, 9);

  ClickIndicator(archivingItem(1));
  EXPECT_EQ(preferences.archivingMoment, 1);
  EXPECT_EQ(ReadFile(preferences.iniPath()), "[Opcje]\r\nMet Kompresji=3\r\nArchiwizacja=1\r\n");
}

TEST_F(OptionsPageTest, BackgroundsAreOnWhileTheirOptionIsShownAndTicked) {
  struct Case {
    bool backdrop;  // the background library is there
    bool stored;    // backgrounds were on at the last exit
    bool on;
  };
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
  ChooseRow(*Find<QComboBox>(page, "ComboBox6"), 1);
  EXPECT_EQ(announced, std::vector<Language>{Language::Polish});
  EXPECT_EQ(preferences.language, Language::Polish);
  EXPECT_EQ(ReadFile(preferences.iniPath()), "[Opcje]\r\nJezyk=1\r\n");
}

TEST_F(OptionsPageTest, TheArchiveHearsOfANewArchivingMomentOnlyOnceItIsStored) {
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable);
    WriteFile(preferences.iniPath(), "");
    ASSERT_EQ(::chmod(preferences.iniPath().c_str(), writable ? 0644 : 0444), 0);
    dialogs.messages.clear();
    start({});
    int changes = 0;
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

}  // namespace
}  // namespace spinfolio::test
