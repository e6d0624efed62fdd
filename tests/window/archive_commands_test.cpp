// The archive file commands of the options page: New, Open and Save as close the catalog into
// its archive before another opens, and the window, the options page and the settings follow the
// new archive path; a catalog that cannot be packed stays open.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/file_ops.h"
#include "platform/folders.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using Call = std::vector<std::string>;
using StartResult = MainWindow::StartResult;

// Each test starts the main window through StartupFixture, clicks the archive buttons and inspects
// the recorded dialogs, library calls and files.
class ArchiveCommandsTest : public StartupFixture {
 protected:
  // start() must report Run; the window is then shown on the Options page, which holds the archive
  // buttons.
  std::unique_ptr<MainWindow> started() {
    auto form = makeForm();
    EXPECT_EQ(form->start(), StartResult::Run);
    form->show();
    form->showPage(Page::Options);
    return form;
  }
  // The archive path as every place that shows or keeps it tells it.
  void expectArchive(MainWindow& form, const std::string& path) {
    EXPECT_EQ(form.location().ArchivePath, path);
    EXPECT_EQ(Find<QLineEdit>(form, "Edit2")->text().toStdString(), path);
    // The name is the text after the last slash, because the label ends with it in brackets after
    // four spaces.
    const std::string name = path.substr(path.rfind('/') + 1);
    EXPECT_TRUE(Find<QLabel>(form, "Label2")
                    ->text()
                    .endsWith(QString::fromStdString("    [" + name + "]")));
    // The settings file must hold the path on an "Archiwa=" line ending in CR LF.
    EXPECT_NE(ReadFile(iniPath()).find("Archiwa=" + path + "\r\n"), std::string::npos);
  }
  // The default archive lies in the settings folder.
  std::string defaultArchive() const { return settingsFolder() + "spinfolio.sfa"; }
};

TEST_F(ArchiveCommandsTest, NewReplacesTheChosenFileAndItsPhotosWithAnEmptyCatalog) {
  installPackhold();
  provideCatalog({{"plyty", "<n>Stara</n>\r\n"}});
  auto form = started();
  // Judging by the cases in the Open test, an archive's photo folder is its name without the
  // extension plus "-graph", so nowe.sfa owns nowe-graph.
  const std::string chosen = scratch / "nowe.sfa";
  WriteFile(chosen, "an archive the user agreed to replace");
  WriteFile(scratch / "nowe-graph/cd0.jpg", "its photo");
  // textAnswers supplies the answer to the file dialog that BitBtn4 opens.
  dialogs.textAnswers = {QString::fromStdString(chosen)};
  Click(*form, "BitBtn4");
  ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
  // The dialog asks before overwriting and adds the sfa suffix by default.
  EXPECT_TRUE(dialogs.fileDialogs[0].confirmOverwrite);
  EXPECT_EQ(dialogs.fileDialogs[0].defaultSuffix, QStringLiteral("sfa"));
  EXPECT_EQ(dialogs.fileDialogs[0].filter, QStringLiteral("Program archive (*.sfa)|*.sfa"));
  // The old catalog went into its archive and its folder; the new one opened from nothing.
  EXPECT_EQ(ReadFile(defaultArchive()), "<n>Stara</n>\r\n");
  // New deletes both the chosen file and the photos in its folder, because the new catalog starts
  // empty.
  EXPECT_FALSE(PathExists(chosen));
  EXPECT_FALSE(PathExists(scratch / "nowe-graph/cd0.jpg"));
  // Element 1 of a recorded _OpenArch call is the archive path.
  EXPECT_EQ(callsOf("_OpenArch").back()[1], chosen);
  expectArchive(*form, chosen);
  EXPECT_EQ(form->location().PhotoFolder, scratch / "nowe-graph/");
}

TEST_F(ArchiveCommandsTest, OpenTakesAnArchiveAsItIsAndAnOlderFileAsItsFoldersArchive) {
  installPackhold();
  struct Case {
    const char* chosen;
    const char* archive;
    const char* photoFolder;
  };
  // An .sfa file, even in upper case, is its own archive. An older .sfz or data1.z file is
  // unpacked where it lies, but the catalog then belongs to spinfolio.sfa in the same folder.
  const Case cases[] = {
      {"X/CAT.SFA", "X/CAT.SFA", "X/CAT-graph/"},
      {"Old/spinfolio.sfz", "Old/spinfolio.sfa", "Old/spinfolio-graph/"},
      {"Old/data1.z", "Old/spinfolio.sfa", "Old/spinfolio-graph/"},
  };
  auto form = started();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    WriteFile(scratch / c.chosen, "");
    dialogs.textAnswers = {QString::fromStdString(scratch / c.chosen)};
    Click(*form, "BitBtn5");
    EXPECT_EQ(dialogs.fileDialogs.back().filter,
              QStringLiteral("Program archive (*.sfa)|*.sfa|Older program archive "
                             "(*.sfz,data1.z,data2.z)|*.sfz;data1.z;data2.z"));
    EXPECT_EQ(callsOf("_OpenArch").back()[1], scratch / c.chosen);  // the chosen file unpacks
    expectArchive(*form, scratch / c.archive);
    EXPECT_EQ(form->location().PhotoFolder, scratch / c.photoFolder);
  }
  // None of the three opens showed a message.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ArchiveCommandsTest, SaveAsPacksWithThePhotosAndOpensTheCopy) {
  installPackhold();
  // SavePic=0 starts with photo saving off, and Save as turns CheckBox8 on.
  writeIni("[Opcje]\r\nSavePic=0\r\n");
  provideCatalog({{"plyty", "<n>Jedna</n>\r\n"}});
  auto form = started();
  ASSERT_FALSE(Find<QCheckBox>(*form, "CheckBox8")->isChecked());
  const std::string chosen = scratch / "kopia.sfa";
  dialogs.textAnswers = {QString::fromStdString(chosen)};
  Click(*form, "BitBtn6");
  // The file dialog opens at the current archive.
  EXPECT_EQ(dialogs.fileDialogs.back().initialPath, QString::fromStdString(defaultArchive()));
  EXPECT_TRUE(Find<QCheckBox>(*form, "CheckBox8")->isChecked());
  // Packed with the photos, then packed and closed, then copied and the copy opened.
  const std::vector<Call> saves = callsOf("_SaveArch");
  // Save as makes exactly two _SaveArch calls. Element 1 is 0 in the first and 1 in the second,
  // while element 8 is 1 in both.
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[0][1], "0");
  EXPECT_EQ(saves[1][1], "1");
  EXPECT_EQ(saves[0][8], "1");
  EXPECT_EQ(saves[1][8], "1");
  // The chosen file is a byte-for-byte copy of the default archive.
  EXPECT_EQ(ReadFile(chosen), ReadFile(defaultArchive()));
  EXPECT_EQ(callsOf("_OpenArch").back()[1], chosen);
  expectArchive(*form, chosen);
}

TEST_F(ArchiveCommandsTest, SaveAsCarriesThePhotosWithTheArchiveLibrary) {
  // Unlike installPackhold(), this installs the library built as PACKHOLD_LIBRARY under the name
  // libpackhold.so, so the photo must really go through packing and unpacking.
  install(PACKHOLD_LIBRARY, "libpackhold.so");
  writeIni("[Opcje]\r\nSavePic=0\r\n");
  auto form = started();
  WriteFile(form->location().catalogFolder() + "plyty", "<n>Jedna</n>\r\n");
  WriteFile(form->location().catalogFolder() + "cd0", "<n>a.txt</n>\r\n");
  WriteFile(form->location().PhotoFolder + "cd0.jpg", "jpeg bytes");
  const std::string chosen = scratch / "kopia.sfa";
  dialogs.textAnswers = {QString::fromStdString(chosen)};
  Click(*form, "BitBtn6");
  expectArchive(*form, chosen);
  // The copy carried the photo: it unpacked into the copy's own photo folder.
  EXPECT_EQ(ReadFile(scratch / "kopia-graph/cd0.jpg"), "jpeg bytes");
  // The catalog reopened from the copy still holds its one disc.
  EXPECT_EQ(form->catalog().discCount(), 1);
}

TEST_F(ArchiveCommandsTest, ACatalogThatCannotBePackedStaysOpen) {
  installPackhold();
  provideCatalog({{"plyty", "<n>Jedyna kopia</n>\r\n"}});
  auto form = started();
  const std::string folder = form->location().catalogFolder();
  // With this variable set, saving fails. Each of New, Open and Save as must then show the message
  // and change nothing.
  qputenv("SPINFOLIO_FAKE_SAVE_FAILS", "1");
  for (const char* command : {"BitBtn4", "BitBtn5", "BitBtn6"}) {
    SCOPED_TRACE(command);
    // Clearing the messages lets each command's own message be checked alone.
    dialogs.messages.clear();
    dialogs.textAnswers = {QString::fromStdString(scratch / "inne.sfa")};
    Click(*form, command);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text,
              QStringLiteral("The catalog could not be saved into \"%1\", so it stays open; no "
                             "other archive was opened.")
                  .arg(QString::fromStdString(defaultArchive())));
    EXPECT_EQ(form->location().ArchivePath, defaultArchive());
    EXPECT_EQ(ReadFile(folder + "plyty"), "<n>Jedyna kopia</n>\r\n");
    EXPECT_EQ(form->catalog().discCount(), 1);
    // The only _OpenArch call is the one made at start.
    EXPECT_EQ(callsOf("_OpenArch").size(), 1u);
  }
  qunsetenv("SPINFOLIO_FAKE_SAVE_FAILS");
}

TEST_F(ArchiveCommandsTest, AFailedCopyReopensTheOldArchive) {
  installPackhold();
  provideCatalog({{"plyty", "<n>Jedna</n>\r\n"}});
  auto form = started();
  // The missing folder makes the copy fail after the catalog has been packed into its archive, so
  // the old archive must be reopened.
  const std::string chosen = scratch / "no such folder/kopia.sfa";
  dialogs.textAnswers = {QString::fromStdString(chosen)};
  Click(*form, "BitBtn6");
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.messages.back().text.startsWith(
      QStringLiteral("Cannot write the file \"%1\": ").arg(QString::fromStdString(chosen))));
  EXPECT_FALSE(PathExists(chosen));
  // The last _OpenArch call is the default archive's, so the old catalog is open again.
  EXPECT_EQ(callsOf("_OpenArch").back()[1], defaultArchive());
  EXPECT_EQ(form->location().ArchivePath, defaultArchive());
  EXPECT_EQ(form->catalog().discCount(), 1);
}

}  // namespace
}  // namespace spinfolio::test
