// The program keeps the user's catalog through failed unpacks, crashed runs, second copies and
// bad archive arguments.

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "acquire/disc_data_editor.h"
#include "browse/browse_page.h"
#include "browse/disc_info_window.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "platform/folders.h"
#include "shell/radio_group.h"
#include "tests/support/child_scenario.h"
#include "tests/support/system_limits.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;

// Checks that the user's archive is never replaced and that a catalog with changes is kept when it
// cannot be packed. The cases are a temp root too small or read-only, an unreadable archive, a run
// killed after filing a disc, two copies with or without the lock, failed saves, and archive
// arguments that are no file. DataSafety builds a real archive of known content and reads it back.
// Most tests compare the archive's bytes before and after a run and list the catalog folders left.
// CrashedRun runs a child scenario that files a disc named kDiscFiledBeforeTheCrash and kills
// itself.
constexpr char kDiscFiledBeforeTheCrash[] = "Filed before the crash";

// Substring test for message texts in which only part of the wording is fixed, around paths and
// system error text.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class DataSafety : public StartupFixture {
 protected:
  // The default archive, kept in the settings folder.
  std::string archive() const { return settingsFolder() + "spinfolio.sfa"; }

  /// A run with the real archive library that files the given discs and ends normally, so
  /// that the archive holds them; the archive's bytes.
  std::string archiveWithDiscs(int discs, std::size_t contentBytes = 10) {
    // Puts the real archive library in place. Under installPackhold, the lock tests show the
    // archive reading back as the plain disc list.
    install(PACKHOLD_LIBRARY, "libpackhold.so");
    auto form = makeForm();
    EXPECT_EQ(form->start(), StartResult::Run);
    const std::string folder = form->location().catalogFolder();
    std::string discList;
    for (int disc = 0; disc < discs; ++disc) {
      discList += "<n>Disc " + std::to_string(disc) + "</n>\r\n";
      // Bytes that do not compress, so that the archive is as large as its content.
      std::string content(contentBytes, '\0');
      // The seed differs for each disc, and the shift-and-xor steps give bytes that compression
      // cannot shrink. With 41 discs of 88000 bytes, that is 3,608,000 bytes of content, which is
      // why the first test can assert an archive over 3,000,000 bytes.
      std::uint64_t state = 0x9E3779B97F4A7C15u * static_cast<std::uint64_t>(disc + 1);
      for (char& byte : content) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        byte = static_cast<char>(state);
      }
      WriteFile(folder + ContentFileName(disc), content);
    }
    // One line of the form <n>Disc i</n> for each disc, written after all content files.
    WriteFile(folder + kDiscListFile, discList);
    // Closing packs the catalog into the archive and must remove its folder. Messages are cleared
    // so that tests count only their own.
    form->close();
    EXPECT_TRUE(catalogFoldersLeft().empty());
    dialogs.messages.clear();
    return ReadFile(archive());
  }

  /// The disc entries that a fresh run opens from the archive.
  Lines discsOfTheArchive() {
    // A fresh start unpacks the archive into a new folder, and the disc list is read from there
    // before close.
    auto form = makeForm();
    EXPECT_EQ(form->start(), StartResult::Run);
    Lines discs = ReadLinesOrEmpty(form->location().catalogFolder() + kDiscListFile);
    form->close();
    return discs;
  }
};

TEST_F(DataSafety, FullTempRootLeavesTheArchiveAsItWas) {
  const std::string before = archiveWithDiscs(41, 88000);
  ASSERT_GT(before.size(), 3000000u);
  // A 1 << 20 = 1,048,576-byte tmpfs over the temp root cannot hold the roughly 3.6 MB catalog, so
  // unpacking fails. The test is skipped where no such mount can be made.
  if (const auto why = MountSmallTmpfs(env.tempDir(), 1 << 20)) GTEST_SKIP() << *why;

  LibraryBoxes boxes;
  {
    auto form = makeForm();
    ASSERT_EQ(form->start(), StartResult::Run);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_TRUE(Contains(boxes.texts[0], "No space left on device")) << boxes.texts[0];
    EXPECT_TRUE(Contains(boxes.texts[0], "Your archive was not changed")) << boxes.texts[0];
    // The window knows the catalog is partial.
    EXPECT_FALSE(form->catalogUnpackedWhole());
    // Nothing was changed, so closing removes the partial catalog and leaves the archive as it
    // was.
    form->close();  // nothing changed: the partial catalog goes, the archive stays
  }
  EXPECT_EQ(ReadFile(archive()), before);
  EXPECT_TRUE(catalogFoldersLeft().empty());

  // A change made to a partial catalog is never packed over the archive, and is kept.
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->show();
  form->showPage(Page::Options);
  // Choosing the second button of RadioGroup1 is the change made to the partial catalog.
  ClickIndicator(*Find<RadioGroup>(*form, "RadioGroup1")->findChildren<QRadioButton*>().at(1));
  form->close();
  // The archive keeps its bytes, the last message says the catalog is not saved into it, and the
  // partial folder, named from the fixed clock's minute, is kept.
  EXPECT_EQ(ReadFile(archive()), before);
  ASSERT_GE(dialogs.messages.size(), 2u);
  EXPECT_TRUE(Contains(dialogs.messages.back().text.toStdString(),
                       "is not saved into \"" + archive() + "\""));
  EXPECT_EQ(catalogFoldersLeft(), std::vector<std::string>{"spinfoliotemp_202612111432"});
}

TEST_F(DataSafety, TempRootThatCannotBeWrittenOpensNothingAndChangesNothing) {
  const std::string before = archiveWithDiscs(2);
  const std::string locked = scratch / "locked/";
  MakeFolders(locked);
  // Mode 0555 allows reading and entering but not writing, and the ini's Temp points the catalog
  // folders there.
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  writeIni("[Sciezki]\r\nTemp=" + locked + "\r\n");
  PermissionsApply permissions;
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text.toStdString(),
            "No catalog folder could be made in \"" + locked +
                "\": Permission denied.\nThe archive \"" + archive() +
                "\" is not opened and will not be changed. Make room in that folder or make it "
                "writable, then start the program again.");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  // The archive library is never asked to open the archive, and the catalog stays empty.
  EXPECT_TRUE(callsOf("_OpenArch").empty());
  EXPECT_EQ(form->catalog().discCount(), 0);
  form->close();
  EXPECT_EQ(ReadFile(archive()), before);
}

TEST_F(DataSafety, ArchiveThatCannotBeReadIsNeverReplaced) {
  const std::string before = archiveWithDiscs(2);
  // Mode 0 makes the archive unreadable. It is set back to 0644 afterwards so that its bytes can
  // be compared.
  ASSERT_EQ(::chmod(archive().c_str(), 0), 0);
  {
    PermissionsApply permissions;
    LibraryBoxes boxes;
    auto form = makeForm();
    ASSERT_EQ(form->start(), StartResult::Run);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_TRUE(Contains(boxes.texts[0], "cannot be read: Permission denied")) << boxes.texts[0];
    form->close();
  }
  ASSERT_EQ(::chmod(archive().c_str(), 0644), 0);
  EXPECT_EQ(ReadFile(archive()), before);
  EXPECT_TRUE(catalogFoldersLeft().empty());
}

// The child's side of the crash tests: files a disc read from the drive of the settings, through
// the read command and the disc data editor, and is killed before it can shut down.
int FileADiscAndDie() {
  // The return codes mark the step that failed: 10 for start and 11 for the disc count. SIGKILL
  // ends the process before any shut-down code runs, so 12 is returned only if raise comes back.
  ScriptedDialogs dialogs;
  const FixedClock clock;
  MainWindow form(ChildStartContext(clock, dialogs));
  if (form.start() != StartResult::Run) return 10;
  form.show();
  Click(*Find(form, "Image4"));
  // The handler, set up between the two clicks, types the disc's name into Edit1 of the editor
  // that opens and presses BitBtn1.
  WhenShown<DiscDataEditor>([](DiscDataEditor& editor) {
    QTest::keyClicks(Find(editor, "Edit1"), QString::fromLatin1(kDiscFiledBeforeTheCrash));
    Click(editor, "BitBtn1");
  });
  Click(*Find(form, "Image6"));
  // Two discs are expected: the archive's one and the one just filed.
  if (form.catalog().discCount() != 2) return 11;
  ::raise(SIGKILL);
  return 12;
}
// Registered during static initialisation so that RunChildScenario can find it by name.
// crashAfterFiling checks the flag first.
const bool kFileADiscAndDieRegistered =
    RegisterChildScenario("file-a-disc-and-die", FileADiscAndDie);

// One hour after the fixed clock: a later start.
class LaterClock final : public Clock {
 public:
  // One hour after the fixed clock, so a new catalog folder gets a different name from the crashed
  // run's folder.
  QDateTime now() const override { return FixedClock().now().addSecs(3600); }
};

class CrashedRun : public DataSafety {
 protected:
  /// An archive of one disc, and a run that filed a second one and was killed.
  void crashAfterFiling() {
    ASSERT_TRUE(kFileADiscAndDieRegistered);
    archiveBefore = archiveWithDiscs(1);
    // The drive holds one 1536-byte file, and the ini names it as the drive to read.
    WriteFile(drive / "track.mp3", std::string(1536, 'x'));
    writeIni("[Opcje]\r\nLitera CD-ROM=" + drive.path() + "\r\n");
    ::setenv(kProgramFolderVariable, env.programFolder().c_str(), 1);
    const int status = RunChildScenario("file-a-disc-and-die");
    ::unsetenv(kProgramFolderVariable);
    // The child must have died by SIGKILL, leaving exactly one catalog folder and the archive as
    // it was.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_EQ(catalogFoldersLeft(), std::vector<std::string>{"spinfoliotemp_202612111432"});
    ASSERT_EQ(ReadFile(archive()), archiveBefore);  // the filing never reached the archive
  }

  std::unique_ptr<MainWindow> restart(const Clock& startClock) {
    // The context is built by hand so that the clock can be chosen. It shares the fixture's
    // dialogs and drive sources.
    StartContext context;
    context.programFolder = env.programFolder();
    context.clock = &startClock;
    context.dialogs = &dialogs;
    context.driveSources = drives;
    auto form = std::make_unique<MainWindow>(std::move(context));
    EXPECT_EQ(form->start(), StartResult::Run);
    return form;
  }

  TempDir drive;
  std::string archiveBefore;
};

TEST_F(CrashedRun, RestartInTheSameMinuteOffersTheFolderAndYesSavesIt) {
  crashAfterFiling();
  // The Yes answer is queued before start, because the question comes during start.
  dialogs.messageAnswers.push_back(MessageAnswer::Yes);
  auto form = restart(clock);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const MessageRequest& question = dialogs.messages[0];
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_EQ(question.caption, QStringLiteral("Question"));
  // The question names the leftover folder, its disc count of 2 and the archive it would be opened
  // instead of.
  EXPECT_TRUE(Contains(question.text.toStdString(),
                       SystemTempFolder() + "spinfoliotemp_202612111432/\nLast changed on "));
  EXPECT_TRUE(Contains(question.text.toStdString(),
                       ", discs: 2.\n\nOpen it instead of the "
                       "archive \"" +
                           archive() + "\"?"));
  // The leftover folder is opened as it is, with both discs, and is marked changed so that close
  // packs it.
  EXPECT_EQ(form->location().CatalogFolderName, "spinfoliotemp_202612111432/");
  EXPECT_EQ(form->catalog().discCount(), 2);
  EXPECT_EQ(Find<QComboBox>(*form, "ComboBox1")->itemText(1).toStdString(),
            std::string("<n>") + kDiscFiledBeforeTheCrash + "</n>");
  EXPECT_TRUE(form->changedSinceSave());
  form->close();
  form.reset();
  EXPECT_TRUE(catalogFoldersLeft().empty());
  // After close no folder is left, and the archive now holds the old disc and the one filed before
  // the crash.
  EXPECT_EQ(discsOfTheArchive(),
            (Lines{"<n>Disc 0</n>", std::string("<n>") + kDiscFiledBeforeTheCrash + "</n>"}));
}

TEST_F(CrashedRun, RestartLaterWithNoKeepsTheFolderAsideAndOpensTheArchive) {
  crashAfterFiling();
  const LaterClock later;
  // With Jezyk=1, the question carries the caption and disc-count wording checked below instead of
  // those in the test above.
  writeIni("[Opcje]\r\nJezyk=1\r\n");
  auto form = restart(later);  // the box gets its escape answer, No
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Zapytanie"));
  EXPECT_TRUE(Contains(dialogs.messages[0].text.toStdString(), "płyt: 2."));
  // A new folder named from the later clock is made, and only the archive's one disc is opened.
  EXPECT_EQ(form->location().CatalogFolderName, "spinfoliotemp_202612111532/");
  EXPECT_EQ(form->catalog().discCount(), 1);
  form->close();
  form.reset();
  EXPECT_EQ(ReadFile(archive()), archiveBefore);
  // The leftover folder is renamed with the -kept suffix and still lists both discs.
  EXPECT_EQ(catalogFoldersLeft(), std::vector<std::string>{"spinfoliotemp_202612111432-kept"});
  EXPECT_EQ(ReadLinesOrEmpty(SystemTempFolder() + "spinfoliotemp_202612111432-kept/plyty").size(),
            2u);
  // A folder kept aside is not offered again.
  dialogs.messages.clear();
  // Restarting with the crashed run's clock asks nothing.
  restart(clock)->close();
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DataSafety, TwoCopiesWithDifferentRuntimeFoldersStillMeetAtTheLock) {
  installPackhold();
  auto first = makeForm();
  ASSERT_EQ(first->start(), StartResult::Run);
  const std::string otherRuntime = scratch / "other-run/";
  MakeFolders(otherRuntime);
  ::setenv("XDG_RUNTIME_DIR", otherRuntime.c_str(), 1);
  ScriptedDialogs secondDialogs;
  auto second = makeFormWith(secondDialogs);
  EXPECT_EQ(second->start(), StartResult::End);
  ASSERT_EQ(secondDialogs.messages.size(), 1u);
  EXPECT_EQ(secondDialogs.messages[0].text, QStringLiteral("Program already started"));
  first->close();
}

TEST_F(DataSafety, WithoutTheLockTwoCopiesStillWorkInFoldersOfTheirOwn) {
  installPackhold();
  // A folder in the lock file's place: it cannot be opened, whatever the rights.
  MakeFolders(settingsFolder() + "spinfolio.lock");
  auto first = makeForm();
  ASSERT_EQ(first->start(), StartResult::Run);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text.toStdString(),
            "The lock file \"" + settingsFolder() +
                "spinfolio.lock\" could not be created: Is a directory.\nSpinfolio cannot tell "
                "whether another copy of it is running; each copy still works on a catalog "
                "folder of its own.");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
  // The first copy writes a one-disc catalog and saves it after the change.
  const std::string firstFolder = first->location().catalogFolder();
  WriteFile(firstFolder + "plyty", "<n>First copy's disc</n>\r\n");
  WriteFile(firstFolder + "cd0", "");
  first->saveAfterChange();

  ScriptedDialogs secondDialogs;
  auto second = makeFormWith(secondDialogs);
  ASSERT_EQ(second->start(), StartResult::Run);
  // The first copy's folder is held, so it is neither offered nor reused.
  ASSERT_EQ(secondDialogs.messages.size(), 1u);
  // The first copy's folder is taken, so the second gets the same name with _2 appended. Its one
  // message is the lock warning.
  EXPECT_EQ(second->location().CatalogFolderName, "spinfoliotemp_202612111432_2/");
  second->close();
  EXPECT_EQ(ReadFile(firstFolder + "plyty"), "<n>First copy's disc</n>\r\n");
  first->close();
  EXPECT_TRUE(catalogFoldersLeft().empty());
  // After both close, the archive holds the first copy's list.
  EXPECT_EQ(ReadFile(archive()), "<n>First copy's disc</n>\r\n");  // the stand-in's archive
}

TEST_F(DataSafety, AnArchiveAnotherCopyWroteMeanwhileIsNotSavedOver) {
  installPackhold();
  MakeFolders(settingsFolder() + "spinfolio.lock");  // so that two copies run at once
  auto first = makeForm();
  ASSERT_EQ(first->start(), StartResult::Run);
  ScriptedDialogs secondDialogs;
  auto second = makeFormWith(secondDialogs);
  ASSERT_EQ(second->start(), StartResult::Run);
  // Each copy writes a different one-disc list and saves after the change.
  for (MainWindow* form : {first.get(), second.get()}) {
    const bool isFirst = form == first.get();
    WriteFile(form->location().catalogFolder() + "plyty",
              isFirst ? "<n>First</n>\r\n" : "<n>Second</n>\r\n");
    WriteFile(form->location().catalogFolder() + "cd0", "");
    form->saveAfterChange();
  }
  first->close();
  // The first copy packs at close. The second copy refuses at close because the archive changed
  // after it was opened, so it still holds First.
  ASSERT_EQ(ReadFile(archive()), "<n>First</n>\r\n");
  second->close();
  EXPECT_EQ(ReadFile(archive()), "<n>First</n>\r\n");
  // The second copy's messages are the lock warning, then the refusal naming its kept folder.
  ASSERT_EQ(secondDialogs.messages.size(), 2u);
  EXPECT_EQ(secondDialogs.messages[1].text.toStdString(),
            "The archive \"" + archive() +
                "\" was changed by another program, or by another copy of Spinfolio, after this "
                "catalog was opened from it. The catalog is not saved over it, as that would lose "
                "those changes; your archive was not changed.\nThe catalog is kept in the folder "
                "\"" +
                SystemTempFolder() +
                "spinfoliotemp_202612111432_2/\", which is offered again when the program "
                "starts.");
  EXPECT_EQ(catalogFoldersLeft(), std::vector<std::string>{"spinfoliotemp_202612111432_2"});
}

TEST_F(DataSafety, FailedSavesAfterEveryChangeArePackedAtExitOrKept) {
  installPackhold();
  writeIni("[Opcje]\r\nArchiwizacja=1\r\n");
  ::setenv("SPINFOLIO_FAKE_SAVE_FAILS", "1", 1);
  {
    auto form = makeForm();
    ASSERT_EQ(form->start(), StartResult::Run);
    WriteFile(form->location().catalogFolder() + "plyty", "<n>Unsaved</n>\r\n");
    WriteFile(form->location().catalogFolder() + "cd0", "");
    form->saveAfterChange();
    EXPECT_TRUE(form->changedSinceSave());
    form->close();
  }
  // Shut-down tried once more, and kept the folder when that failed too.
  ASSERT_EQ(callsOf("_SaveArch").size(), 2u);
  EXPECT_EQ(callsOf("_SaveArch")[1][1], "1");
  ASSERT_EQ(catalogFoldersLeft(), std::vector<std::string>{"spinfoliotemp_202612111432"});

  // The next run offers it back; once saving works again it reaches the archive.
  ::unsetenv("SPINFOLIO_FAKE_SAVE_FAILS");
  // Yes takes the offered folder. Its one disc is then packed at close and the folder removed.
  dialogs.messageAnswers.push_back(MessageAnswer::Yes);
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  EXPECT_EQ(form->catalog().discCount(), 1);
  form->close();
  EXPECT_EQ(ReadFile(archive()), "<n>Unsaved</n>\r\n");
  EXPECT_TRUE(catalogFoldersLeft().empty());
}

TEST_F(DataSafety, ArgumentsThatAreNoFileAreRefusedByName) {
  installPackhold();
  // A folder and a named pipe, both ending in .sfa, must be refused as no file. A missing path
  // must be refused as not existing.
  MakeFolders(scratch / "folder.sfa");
  ASSERT_EQ(::mkfifo((scratch / "pipe.sfa").c_str(), 0600), 0);
  const std::pair<std::string, const char*> cases[] = {
      {scratch / "pipe.sfa", "it is not a file"},
      {scratch / "folder.sfa", "it is not a file"},
      {scratch / "missing.sfa", "it does not exist"},
  };
  for (const auto& [argument, reason] : cases) {
    dialogs.messages.clear();
    auto form = makeForm({QString::fromStdString(argument)});
    ASSERT_EQ(form->start(), StartResult::Run);
    ASSERT_EQ(dialogs.messages.size(), 1u) << argument;
    EXPECT_EQ(dialogs.messages[0].text.toStdString(),
              "\"" + argument + "\" cannot be opened as an archive: " + reason + ".");
    // Each refused argument leaves the default archive in use.
    EXPECT_EQ(form->location().ArchivePath, archive());
    form->close();
  }
  // No refused argument is stored under Archiwa.
  EXPECT_EQ(ReadFile(iniPath()).find("Archiwa=" + scratch.path()), std::string::npos);
}

TEST_F(DataSafety, RelativeArchiveArgumentIsStoredAbsolute) {
  installPackhold();
  WriteFile(scratch / "here/cat.sfa", "archive");
  const std::string previous = std::filesystem::current_path().string();
  // The relative argument is resolved against the working directory at start, which is restored
  // right after.
  std::filesystem::current_path(scratch / "here");
  auto form = makeForm({QStringLiteral("./cat.sfa")});
  ASSERT_EQ(form->start(), StartResult::Run);
  std::filesystem::current_path(previous);
  // lexically_normal drops the ./ part. That absolute form is both used and written under Archiwa.
  const std::string absolute =
      std::filesystem::path(scratch / "here/cat.sfa").lexically_normal().string();
  EXPECT_EQ(form->location().ArchivePath, absolute);
  EXPECT_TRUE(Contains(ReadFile(iniPath()), "Archiwa=" + absolute + "\r\n"));
  form->close();
}

TEST_F(DataSafety, DiscInformationWindowIsGoneBeforeTheFinalPack) {
  installPackhold();
  // The disc's line carries <p>, and after choosing it the browse page must hold a disc info
  // window.
  provideCatalog({{"plyty", "<n>Lent</n><p>\r\n"}, {"cd0", ""}});
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->show();
  ChooseRow(*Find<QComboBox>(*form, "ComboBox1"), 0);
  DiscInfoWindow* window = Find<BrowsePage>(*form, "Panel14")->discInfoWindow();
  ASSERT_NE(window, nullptr);
  bool packedBeforeItWent = true;
  // Records whether any pack had happened by the time the window was destroyed. It must not have,
  // and exactly one pack happens in all.
  QObject::connect(window, &QObject::destroyed, form.get(),
                   [&] { packedBeforeItWent = !callsOf("_SaveArch").empty(); });
  form->close();
  EXPECT_FALSE(packedBeforeItWent);
  EXPECT_EQ(callsOf("_SaveArch").size(), 1u);
}

}  // namespace
}  // namespace spinfolio::test
