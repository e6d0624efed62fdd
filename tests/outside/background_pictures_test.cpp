// The program's side of the background picture library: a request loads it from the program's
// folder, and a library that cannot be loaded is reported.

#include "outside/background_pictures.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "common/file_ops.h"
#include "shell/preferences.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

// Each test gets a fresh fixture: an empty temporary folder that the preferences name as the
// program folder, scripted dialogs that record every message instead of showing it, and a window
// to act as the dialogs' parent.
class BackgroundPicturesTest : public ::testing::Test {
 protected:
  // The library is looked for in the program folder, so pointing it at the temporary folder lets
  // each test choose what, if anything, is found there.
  BackgroundPicturesTest() { preferences.programFolder = folder.path(); }

  void install(const char* library) {
    // Replace::Yes lets a later install overwrite an earlier one, so one test can move from an
    // empty library to the real one; a false result from CopyFileTo means the copy succeeded.
    ASSERT_FALSE(CopyFileTo(library, folder / "libbackdrop.so", Replace::Yes));
  }

  TempDir folder;
  Preferences preferences;
  ScriptedDialogs dialogs;
  QWidget window;
};

TEST_F(BackgroundPicturesTest, ARequestGetsThePictureOfTheLibraryInTheProgramsFolder) {
  // Nothing is installed yet, so the request stops at loading the library.
  EXPECT_EQ(FetchBackgroundPicture(folder.path(), 2).call, LibraryCall::LibraryMissing);
  install(FAKE_EMPTY);
  // This library loads but lacks the entry point, so the call ends early and no picture comes
  // back.
  const BackgroundAnswer noEntry = FetchBackgroundPicture(folder.path(), 2);
  EXPECT_EQ(noEntry.call, LibraryCall::EntryMissing);
  EXPECT_TRUE(noEntry.picture.isNull());

  install(BACKDROP_LIBRARY);
  const BackgroundAnswer answer = FetchBackgroundPicture(folder.path(), 2);
  EXPECT_EQ(answer.call, LibraryCall::Done);
  EXPECT_EQ(answer.picture.size(), QSize(742, 347));
  // The library answers for index 6 but has no picture for it: the call is Done and the picture is
  // still null.
  const BackgroundAnswer unknown = FetchBackgroundPicture(folder.path(), 6);
  EXPECT_EQ(unknown.call, LibraryCall::Done);
  EXPECT_TRUE(unknown.picture.isNull());
}

TEST_F(BackgroundPicturesTest, OnlyALibraryThatCannotBeLoadedIsReported) {
  // With no library present, the first request shows exactly one warning, in Polish.
  EXPECT_TRUE(BackgroundPicture(3, preferences, dialogs, &window).isNull());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("Nie znaleziono wymaganej biblioteki 'libbackdrop.so'"));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Ostrzeżenie"));
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);

  // A file that exists under the library's name but cannot be loaded is reported as well, which
  // makes a second message.
  WriteFile(folder / "libbackdrop.so", "not a library");
  EXPECT_TRUE(BackgroundPicture(3, preferences, dialogs, &window).isNull());
  EXPECT_EQ(dialogs.messages.size(), 2u);

  // A library that loads but lacks the entry gives a null picture without a message: only a load
  // failure is reported.
  install(FAKE_EMPTY);
  EXPECT_TRUE(BackgroundPicture(3, preferences, dialogs, &window).isNull());
  EXPECT_EQ(dialogs.messages.size(), 2u);

  install(BACKDROP_LIBRARY);
  EXPECT_EQ(BackgroundPicture(3, preferences, dialogs, &window).size(), QSize(571, 387));
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(BackgroundPicturesTest, ADialogAsksOnlyWhileBackgroundsAreOn) {
  // Off: the library is not even looked for, so its absence is not reported.
  EXPECT_TRUE(DialogBackground(5, preferences, dialogs, &window).isNull());
  EXPECT_TRUE(dialogs.messages.empty());
  install(BACKDROP_LIBRARY);
  EXPECT_TRUE(DialogBackground(5, preferences, dialogs, &window).isNull());
  // The same call with the library in place gives nothing until backgrounds are switched on.
  preferences.backgroundsOn = true;
  EXPECT_EQ(DialogBackground(5, preferences, dialogs, &window).size(), QSize(400, 310));
}

}  // namespace
}  // namespace spinfolio::test
