// Shut-down, the archive library's arguments and the rule of saving after every change.

#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <cctype>

#include "common/file_ops.h"
#include "platform/folders.h"
#include "shell/radio_group.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using Call = std::vector<std::string>;
using StartResult = MainWindow::StartResult;

// Builds one row as calls() splits a log line, so field order must match: entry, closing flag,
// level, "Spinfolio", archive, system temp folder, catalog folder name, language, photos flag.
// SaveCall(true, 9, a, 1, false) gives {"_SaveArch","1","9","Spinfolio",a,tmp,name,"1","0"}.
Call SaveCall(bool closing, int level, const std::string& archive, int language, bool photos) {
  return {"_SaveArch",       closing ? "1" : "0", std::to_string(level), "Spinfolio",
          archive,           SystemTempFolder(),  kCatalogFolderName,    std::to_string(language),
          photos ? "1" : "0"};
}

// Pairs the raw value stored under Met Kompresji with the level the exit save must pass; stored
// also feeds the generated test name.
struct CompressionCase {
  const char* stored;
  int level;
};

class CompressionLevels : public StartupFixture,
                          public ::testing::WithParamInterface<CompressionCase> {};

// Nothing is packed while starting; closing packs exactly once, with the closing flag, the mapped
// level, the archive in the settings folder, language 1 and photos off.
TEST_P(CompressionLevels, ExitSaveHandsTheLibraryExactlyTheseArguments) {
  installPackhold();
  writeIni(std::string("[Opcje]\r\nMet Kompresji=") + GetParam().stored +
           "\r\nJezyk=1\r\nSavePic=0\r\n");
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  EXPECT_TRUE(callsOf("_SaveArch").empty());
  form->close();
  EXPECT_EQ(callsOf("_SaveArch"),
            (std::vector<Call>{
                SaveCall(true, GetParam().level, settingsFolder() + "spinfolio.sfa", 1, false)}));
}

// "0", "1", "2" and "3" map to -1, 0, 1 and 9; the out-of-range "7" and "-1" fall back to 0, while
// the non-numeric "x" gives -1.
INSTANTIATE_TEST_SUITE_P(EveryItem, CompressionLevels,
                         ::testing::Values(CompressionCase{"0", -1}, CompressionCase{"1", 0},
                                           CompressionCase{"2", 1}, CompressionCase{"3", 9},
                                           CompressionCase{"7", 0}, CompressionCase{"-1", 0},
                                           CompressionCase{"x", -1}),
                         [](const auto& testCase) {
                           // Test names may hold only letters, digits and underscores, so every
                           // other character becomes '_': "-1" yields Stored__1.
                           std::string name = std::string("Stored_") + testCase.param.stored;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// Without an ini, saveAfterChange packs nothing; the single save comes at close with closing flag
// "1".
TEST_F(StartupFixture, SavingAtExitPacksOnlyAtExit) {
  installPackhold();
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->saveAfterChange();
  EXPECT_TRUE(callsOf("_SaveArch").empty());
  form->close();
  EXPECT_EQ(callsOf("_SaveArch").size(), 1u);
  EXPECT_EQ(callsOf("_SaveArch")[0][1], "1");
}

// With Archiwizacja=1, saveAfterChange packs at once with closing flag "0", level -1, language 0
// and photos included, and the window stays enabled.
TEST_F(StartupFixture, SavingAfterEveryChangePacksAtOnceAndNotAtExit) {
  installPackhold();
  writeIni("[Opcje]\r\nArchiwizacja=1\r\nSavePic=1\r\n");
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->saveAfterChange();
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(callsOf("_SaveArch"),
            (std::vector<Call>{SaveCall(false, -1, settingsFolder() + "spinfolio.sfa", 0, true)}));
  const std::string photos = form->location().PhotoFolder;
  ASSERT_TRUE(FolderExists(photos));
  form->close();
  // Close adds no second save, because the last change was already packed.
  EXPECT_EQ(callsOf("_SaveArch").size(), 1u);
  // The program removes the folders itself, the photos having been packed with the last change.
  EXPECT_TRUE(catalogFoldersLeft().empty());
  EXPECT_FALSE(PathExists(photos));
}

// With SavePic=0 photos stay outside the archive, so the photo file survives close while the
// temporary catalog folders are removed.
TEST_F(StartupFixture, PhotoFolderStaysWhenPhotosAreKeptOutside) {
  installPackhold();
  writeIni("[Opcje]\r\nArchiwizacja=1\r\nSavePic=0\r\n");
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  const std::string photos = form->location().PhotoFolder;
  WriteFile(photos + "cd0.jpg", "jpeg");
  form->close();
  EXPECT_EQ(ReadFile(photos + "cd0.jpg"), "jpeg");
  EXPECT_TRUE(catalogFoldersLeft().empty());
}

TEST_F(StartupFixture, ChoosingAfterEveryChangeStoresItAndPacksAtOnce) {
  installPackhold();
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->show();
  form->showPage(Page::Options);
  // The second radio button (index 1) selects saving after every change; it is written directly
  // after the [Opcje] header and packs at once.
  ClickIndicator(*Find<RadioGroup>(*form, "RadioGroup1")->findChildren<QRadioButton*>().at(1));
  EXPECT_NE(ReadFile(iniPath()).find("[Opcje]\r\nArchiwizacja=1\r\n"), std::string::npos);
  ASSERT_EQ(callsOf("_SaveArch").size(), 1u);
  EXPECT_EQ(callsOf("_SaveArch")[0][1], "0");
  form->close();
  EXPECT_EQ(callsOf("_SaveArch").size(), 1u);
}

TEST_F(StartupFixture, ChoosingACompressionStoresItAndSetsTheLevel) {
  installPackhold();
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->show();
  form->showPage(Page::Options);
  // Row 2 gives level 1, matching the "2" case above; the choice is stored at once but packing
  // waits for the exit save, whose field 2 carries it.
  ChooseRow(*Find<QComboBox>(*form, "ComboBox3"), 2);
  EXPECT_EQ(form->compressionLevel(), 1);
  EXPECT_NE(ReadFile(iniPath()).find("Met Kompresji=2\r\n"), std::string::npos);
  EXPECT_TRUE(callsOf("_SaveArch").empty());
  form->close();
  EXPECT_EQ(callsOf("_SaveArch")[0][2], "1");
}

TEST_F(StartupFixture, OptionsChosenOnThePageAreActedOnAndWrittenAtExit) {
  installPackhold();
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->show();
  form->showPage(Page::Options);
  // Photos kept beside the archive: it is packed again at once, without them.
  ClickIndicator(*Find<QCheckBox>(*form, "CheckBox8"));
  // Exactly two saves follow: the immediate repack from CheckBox8 and the closing one, both level
  // -1, language 0 and without photos.
  ClickIndicator(*Find<QCheckBox>(*form, "CheckBox7"));
  ChooseRow(*Find<QComboBox>(*form, "ComboBox7"), 2);
  EXPECT_TRUE(form->reduceFonts());
  form->close();
  const std::string archive = settingsFolder() + "spinfolio.sfa";
  EXPECT_EQ(callsOf("_SaveArch"), (std::vector<Call>{SaveCall(false, -1, archive, 0, false),
                                                     SaveCall(true, -1, archive, 0, false)}));
  // The changed options must be written as one contiguous block, in this order.
  EXPECT_NE(ReadFile(iniPath()).find("Tla=0\r\nWersja=1\r\nZmnCzci=1\r\nSavePic=0\r\nWysun=2\r\n"),
            std::string::npos);
}

TEST_F(StartupFixture, FailedClosingSaveKeepsTheCatalogFolders) {
  installPackhold();
  provideCatalog({{"plyty", "<n>Jedyna kopia</n>\r\n"}, {"cd0", ""}});
  ::setenv("SPINFOLIO_FAKE_SAVE_FAILS", "1", 1);
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  const std::string catalog = form->location().catalogFolder();
  const std::string photos = form->location().PhotoFolder;
  WriteFile(photos + "cd0.jpg", "jpeg");
  form->close();
  EXPECT_EQ(ReadFile(catalog + "plyty"), "<n>Jedyna kopia</n>\r\n");
  EXPECT_EQ(ReadFile(photos + "cd0.jpg"), "jpeg");
}

TEST_F(StartupFixture, WindowPositionIsKeptOrErasedAtExit) {
  installPackhold();
  writeIni("[Polozenie]\r\nPoziomo=30\r\nPionowo=40\r\n[Opcje]\r\nJezyk=0\r\n");
  {
    auto form = makeForm();
    ASSERT_EQ(form->start(), StartResult::Run);
    // The new position replaces 30,40 at the head of the ini, and the next run opens there.
    form->move(50, 60);
    form->close();
    EXPECT_TRUE(ReadFile(iniPath()).starts_with("[Polozenie]\r\nPoziomo=50\r\nPionowo=60\r\n"));
  }
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  EXPECT_EQ(form->pos(), QPoint(50, 60));
  form->show();
  form->showPage(Page::Options);
  // Toggling CheckBox5 makes the next close drop the Polozenie section entirely.
  ClickIndicator(*Find<QCheckBox>(*form, "CheckBox5"));
  form->close();
  EXPECT_EQ(ReadFile(iniPath()).find("Polozenie"), std::string::npos);
}

TEST_F(StartupFixture, UnwritableSettingsAreReportedAndTheCatalogIsStillPacked) {
  installPackhold();
  writeIni("[Sciezki]\r\nArchiwa=" + settingsFolder() + "spinfolio.sfa\r\n");
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  // A read-only ini makes the exit write fail: one error box naming the path, the file left
  // unchanged, yet the catalog is still packed once and its temporary folders removed.
  ASSERT_EQ(::chmod(iniPath().c_str(), 0444), 0);
  const std::string before = ReadFile(iniPath());
  form->close();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text.toStdString(), "Unable to write to " + iniPath());
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(ReadFile(iniPath()), before);
  EXPECT_EQ(callsOf("_SaveArch").size(), 1u);
  EXPECT_TRUE(catalogFoldersLeft().empty());
}

}  // namespace
}  // namespace spinfolio::test

namespace spinfolio::test {
namespace {

TEST_F(StartupFixture, CatalogSurvivesFromRunToRunWithTheArchiveLibrary) {
  // The real archive library replaces the fake, so the round trip through spinfolio.sfa is
  // genuine.
  install(PACKHOLD_LIBRARY, "libpackhold.so");
  {
    auto form = makeForm();
    ASSERT_EQ(form->start(), MainWindow::StartResult::Run);
    const std::string catalog = form->location().catalogFolder();
    WriteFile(catalog + "plyty", "<m><n>Koncert</n><p>\r\n");
    WriteFile(catalog + "cd0", "<n>a.mp3</n><r>3.00 MB</r>\r\n");
    WriteFile(form->location().PhotoFolder + "cd0.jpg", "jpeg");
    form->close();
    EXPECT_TRUE(FileExists(settingsFolder() + "spinfolio.sfa"));
    EXPECT_TRUE(catalogFoldersLeft().empty());
    EXPECT_FALSE(PathExists(form->location().PhotoFolder));  // packed inside the archive
  }
  auto form = makeForm();
  ASSERT_EQ(form->start(), MainWindow::StartResult::Run);
  EXPECT_EQ(form->catalog().discCount(), 1);
  // The disc list shows the stored first line without its trailing CR LF.
  EXPECT_EQ(Find<QComboBox>(*form, "ComboBox1")->itemText(0),
            QStringLiteral("<m><n>Koncert</n><p>"));
  EXPECT_EQ(ReadFile(form->location().catalogFolder() + "cd0"), "<n>a.mp3</n><r>3.00 MB</r>\r\n");
  EXPECT_EQ(ReadFile(form->location().PhotoFolder + "cd0.jpg"), "jpeg");
  EXPECT_TRUE(dialogs.messages.empty());
  form->close();
}

}  // namespace
}  // namespace spinfolio::test
