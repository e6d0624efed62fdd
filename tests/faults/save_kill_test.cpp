// The save at shut-down through the window and the real archive library: a run killed at each
// file operation of its shut-down leaves the old archive or the new one whole, and the next start
// opens the catalog with every disc; a save that fails tells the user and keeps the catalog.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "acquire/disc_data_editor.h"
#include "common/catalog_names.h"
#include "common/empty_folder.h"
#include "common/file_ops.h"
#include "common/text_file.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "tests/support/armed_fault.h"
#include "tests/support/child_scenario.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;

constexpr char kRootsVariable[] = "SPINFOLIO_TEST_FAULT_ROOTS";
constexpr char kKillAtVariable[] = "SPINFOLIO_TEST_KILL_AT";
constexpr char kPointsVariable[] = "SPINFOLIO_TEST_POINTS_FILE";
constexpr char kAddedDisc[] = "<n>Added before the save</n>";

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The child's side: opens the archive, adds a disc to the catalog and shuts down, with the n-th
// file operation under the roots killing it (none: it writes the operations it counted).
int AddADiscAndShutDown() {
  ScriptedDialogs dialogs;
  const FixedClock clock;
  MainWindow form(ChildStartContext(clock, dialogs));
  if (form.start() != StartResult::Run) return 10;
  const std::string folder = form.location().catalogFolder();
  Lines discs = ReadLinesOrEmpty(folder + kDiscListFile);
  discs.push_back(kAddedDisc);
  if (WriteLines(folder + ContentFileName(static_cast<int>(discs.size()) - 1), Lines{"<d>/</d>"}) ||
      WriteLines(folder + kDiscListFile, discs)) {
    return 11;
  }
  form.saveAfterChange();
  const long killAt = std::atol(std::getenv(kKillAtVariable));
  std::vector<FaultPoint> counted;
  {
    const ArmedFault fault(Split(std::getenv(kRootsVariable), ':'), killAt,
                           killAt > 0 ? FaultAction::Kill : FaultAction::CountOnly);
    form.close();
    if (killAt > 0) return 12;  // the kill point was never reached
    counted = fault.points();
  }
  std::ofstream points(std::getenv(kPointsVariable));
  for (const FaultPoint& point : counted) points << Describe(point) << '\n';
  return dialogs.messages.empty() ? 0 : 13;
}
const bool kAddADiscAndShutDownRegistered =
    RegisterChildScenario("add-a-disc-and-shut-down", AddADiscAndShutDown);

class SaveKills : public StartupFixture {
 protected:
  std::string archive() const { return settingsFolder() + "spinfolio.sfa"; }
  // Beside the settings folder, outside the folders whose operations count.
  std::string pointsFile() const { return env.home() + "points"; }

  /// A run with the real archive library that leaves an archive of two discs.
  void archiveTwoDiscs() {
    install(PACKHOLD_LIBRARY, "libpackhold.so");
    auto form = makeForm();
    ASSERT_EQ(form->start(), StartResult::Run);
    const std::string folder = form->location().catalogFolder();
    WriteFile(folder + kDiscListFile, "<n>Disc 0</n>\r\n<n>Disc 1</n>\r\n");
    WriteFile(folder + ContentFileName(0), "<d>/</d>\r\nzero\r\n");
    WriteFile(folder + ContentFileName(1), "<d>/</d>\r\none\r\n");
    WriteFile(folder + DescriptionFileName(1), "About disc 1\r\n");
    WriteFile(folder + kCategoryListFile, "<n>Films</n>\r\n");
    WriteFile(folder + MemberFileName(0), "1\r\n");
    WriteFile(PhotoFolderFor(archive()) + PhotoFileName(0), std::string(2000, 'p'));
    form->saveAfterChange();
    form->close();
    ASSERT_TRUE(catalogFoldersLeft().empty());
  }

  /// Runs the child killed at the n-th operation (0: counted only); its wait status.
  int runChild(long n) {
    const EnvironmentValue program(kProgramFolderVariable, env.programFolder().c_str());
    const EnvironmentValue roots(kRootsVariable,
                                 (SystemTempFolder() + ":" + settingsFolder()).c_str());
    const EnvironmentValue killAt(kKillAtVariable, std::to_string(n).c_str());
    const EnvironmentValue points(kPointsVariable, pointsFile().c_str());
    return RunChildScenario("add-a-disc-and-shut-down");
  }

  /// Removes the catalog folders that runs left in the temp root.
  static void removeCatalogFolders() {
    for (const auto& entry : std::filesystem::directory_iterator(SystemTempFolder())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("spinfoliotemp_") || name.starts_with(kRemovedFolderPrefix)) {
        RemoveFolderTree(entry.path());
      }
    }
  }

  /// Puts the folder back as the snapshot holds it.
  static void restore(const std::string& folder, const FolderSnapshot& snapshot) {
    EmptyFolder(folder);
    for (const auto& [name, bytes] : snapshot) {
      if (bytes == "<folder>") {
        MakeFolders(folder + name);
      } else {
        WriteFile(folder + name, bytes);
      }
    }
  }
};

TEST_F(SaveKills, AKillAnywhereInTheShutDownLeavesAWholeArchiveAndTheNextStartHasEveryDisc) {
  ASSERT_TRUE(kAddADiscAndShutDownRegistered);
  archiveTwoDiscs();
  const std::string oldArchive = ReadFile(archive());
  const FolderSnapshot settingsBefore = SnapshotOf(settingsFolder());

  ASSERT_EQ(runChild(0), 0);
  const std::string newArchive = ReadFile(archive());
  ASSERT_NE(newArchive, oldArchive);
  std::vector<std::string> points;
  for (const std::string& line : ReadLinesOrEmpty(pointsFile())) points.push_back(line);
  ASSERT_GE(points.size(), 5u);

  const Lines expectedDiscs{"<n>Disc 0</n>", "<n>Disc 1</n>", kAddedDisc};
  std::size_t tried = 0;
  std::size_t settingsPoints = 0;
  for (std::size_t n = 1; n <= points.size(); ++n) {
    // The settings file is rewritten once per key in the same four steps: the first rewrite
    // stands for them all.
    if (points[n - 1].find(".ini") != std::string::npos && ++settingsPoints > 4) continue;
    ++tried;
    SCOPED_TRACE("killed at point " + std::to_string(n) + ": " + points[n - 1]);
    restore(settingsFolder(), settingsBefore);
    removeCatalogFolders();
    const int status = runChild(static_cast<long>(n));
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    const std::string archiveAfter = ReadFile(archive());
    EXPECT_TRUE(archiveAfter == oldArchive || archiveAfter == newArchive);

    // A catalog folder left whole is offered and taken; the catalog opened has every disc.
    dialogs.messages.clear();
    dialogs.messageAnswers = {MessageAnswer::Yes};
    auto form = makeForm();
    ASSERT_EQ(form->start(), StartResult::Run);
    EXPECT_EQ(ReadLinesOrEmpty(form->location().catalogFolder() + kDiscListFile), expectedDiscs);
    EXPECT_EQ(ReadFile(form->location().catalogFolder() + DescriptionFileName(1)),
              "About disc 1\r\n");
    EXPECT_LE(dialogs.messages.size(), 1u);
    form->close();
    form.reset();
    EXPECT_EQ(ReadFile(archive()), newArchive);
    EXPECT_TRUE(catalogFoldersLeft().empty());
  }
  RecordProperty("kill_points", static_cast<int>(tried));
}

TEST_F(SaveKills, ASaveThatFailsTellsTheUserAndKeepsTheCatalogForTheNextStart) {
  archiveTwoDiscs();
  const std::string oldArchive = ReadFile(archive());
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  const std::string folder = form->location().catalogFolder();
  WriteFile(folder + kDiscListFile, "<n>Disc 0</n>\r\n<n>Disc 1</n>\r\n<n>Disc 2</n>\r\n");
  WriteFile(folder + ContentFileName(2), "<d>/</d>\r\n");
  form->saveAfterChange();
  LibraryBoxes boxes;
  {
    // The archive's new file is made durable before it replaces the old one: that fails.
    const ArmedFault fault({settingsFolder()}, 1, FaultAction::Eio, "fsync");
    form->close();
    EXPECT_TRUE(fault.fired());
  }
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("The archive \"" + archive() + "\" could not be saved"),
            std::string::npos)
      << boxes.texts[0];
  EXPECT_NE(boxes.texts[0].find("Input/output error"), std::string::npos) << boxes.texts[0];
  EXPECT_EQ(ReadFile(archive()), oldArchive);
  EXPECT_EQ(catalogFoldersLeft(), std::vector<std::string>{"spinfoliotemp_202612111432"});
  EXPECT_FALSE(PathExists(archive() + ".saving"));
}

TEST_F(SaveKills, AnEmptiedCatalogWhoseSaveFailsIsKeptForTheNextStart) {
  archiveTwoDiscs();
  const std::string oldArchive = ReadFile(archive());
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  const std::string folder = form->location().catalogFolder();
  WriteFile(folder + kDiscListFile, "");
  WriteFile(folder + kCategoryListFile, "");
  form->saveAfterChange();
  LibraryBoxes boxes;
  {
    const ArmedFault fault({settingsFolder()}, 1, FaultAction::Eio, "fsync");
    form->close();
    EXPECT_TRUE(fault.fired());
  }
  EXPECT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(ReadFile(archive()), oldArchive);
  // The archive still holds both discs: the folder holds the only copy of their removal.
  EXPECT_EQ(catalogFoldersLeft(), std::vector<std::string>{"spinfoliotemp_202612111432"});
}

TEST_F(SaveKills, AFilingThatFailsIsShownAndFilesNothing) {
  archiveTwoDiscs();
  TempDir drive;
  WriteFile(drive / "track.mp3", std::string(1536, 'x'));
  IniFile(iniPath()).writeString("Opcje", "Litera CD-ROM", drive.path());
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->show();
  const std::string folder = form->location().catalogFolder();
  Click(*Find(*form, "Image4"));  // reads the disc
  const FolderSnapshot before = SnapshotOf(folder);
  WhenShown<DiscDataEditor>([](DiscDataEditor& editor) {
    QTest::keyClicks(Find(editor, "Edit1"), QStringLiteral("Never filed"));
    Click(editor, "BitBtn1");
  });
  {
    const ArmedFault fault({folder}, 1, FaultAction::Eio, "write");
    Click(*Find(*form, "Image6"));
    EXPECT_TRUE(fault.fired());
  }
  ASSERT_FALSE(dialogs.messages.empty());
  const std::string message = dialogs.messages.back().text.toStdString();
  EXPECT_NE(message.find(folder), std::string::npos) << message;
  EXPECT_NE(message.find("Input/output error"), std::string::npos) << message;
  EXPECT_EQ(form->catalog().discCount(), 2);
  EXPECT_EQ(SnapshotOf(folder), before) << Differences(before, SnapshotOf(folder));
  form->close();
}

TEST_F(SaveKills, ASettingsWriteThatFailsAtShutDownIsShownAndAFullDiskKeepsTheCatalog) {
  archiveTwoDiscs();
  const std::string settingsBefore = ReadFile(iniPath());
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  WriteFile(form->location().catalogFolder() + kDiscListFile, "<n>Only disc</n>\r\n");
  form->saveAfterChange();
  LibraryBoxes boxes;
  {
    const ArmedFault fault({settingsFolder()}, 1, FaultAction::Enospc, "write");
    form->close();
    EXPECT_TRUE(fault.fired());
  }
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text.toStdString(), "Unable to write to " + iniPath());
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(ReadFile(iniPath()), settingsBefore);
  // The full disk of the settings folder holds the archive too: the save fails and says so, and
  // the catalog stays for the next start.
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("No space left on device"), std::string::npos) << boxes.texts[0];
  EXPECT_EQ(catalogFoldersLeft(), std::vector<std::string>{"spinfoliotemp_202612111432"});
}

}  // namespace
}  // namespace spinfolio::test
