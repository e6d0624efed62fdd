// File primitives and emptying folders.

#include "common/file_ops.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "common/empty_folder.h"
#include "common/text_file.h"
#include "tests/support/temp_dir.h"

using namespace spinfolio;
using spinfolio::test::ReadFile;
using spinfolio::test::TempDir;
using spinfolio::test::WriteFile;

namespace {

namespace fs = std::filesystem;

// Reads the permission bits of the path itself, because lstat does not follow a link. The 07777
// mask drops the file-type bits, so the result compares directly with octal modes such as 0644. A
// failed lstat is recorded as a test failure and returns 0 from the zeroed struct.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// The dangling link points at a name that never exists, which separates the checks. FileExists is
// false for it while PathExists is true, so PathExists looks at the entry itself rather than at
// where it points.
TEST(FileOpsTest, ExistenceChecksTellFilesFoldersAndLinksApart) {
  TempDir dir;
  WriteFile(dir / "file", "x");
  // These functions return an error value that tests false on success, so ASSERT_FALSE means the
  // folder was made; EXPECT_TRUE elsewhere means an error was reported.
  ASSERT_FALSE(MakeFolders(dir / "folder"));
  fs::create_symlink(dir / "nowhere", dir / "dangling");

  EXPECT_TRUE(FileExists(dir / "file"));
  EXPECT_FALSE(FolderExists(dir / "file"));
  EXPECT_TRUE(FolderExists(dir / "folder"));
  EXPECT_FALSE(FileExists(dir / "folder"));
  EXPECT_FALSE(FileExists(dir / "dangling"));
  EXPECT_TRUE(PathExists(dir / "dangling"));
  EXPECT_FALSE(PathExists(dir / "missing"));
}

TEST(FileOpsTest, MoveWithoutReplaceRefusesAnExistingTarget) {
  TempDir dir;
  WriteFile(dir / "from", "source");
  WriteFile(dir / "to", "target");
  // With Replace::No an existing target gives file_exists, and the two reads below show that
  // neither file was touched.
  EXPECT_EQ(MoveFileTo(dir / "from", dir / "to", Replace::No), std::errc::file_exists);
  EXPECT_EQ(ReadFile(dir / "from"), "source");
  EXPECT_EQ(ReadFile(dir / "to"), "target");
}

TEST(FileOpsTest, MoveReplacesOrCreatesTheTarget) {
  TempDir dir;
  WriteFile(dir / "from", "source");
  WriteFile(dir / "to", "target");
  // Replace::Yes overwrites the target, and the source name disappears, so this is a move and not
  // a copy.
  ASSERT_FALSE(MoveFileTo(dir / "from", dir / "to", Replace::Yes));
  EXPECT_FALSE(PathExists(dir / "from"));
  EXPECT_EQ(ReadFile(dir / "to"), "source");

  // Replace::No is no obstacle when nothing exists at the target yet.
  ASSERT_FALSE(MoveFileTo(dir / "to", dir / "new", Replace::No));
  EXPECT_FALSE(PathExists(dir / "to"));
  EXPECT_EQ(ReadFile(dir / "new"), "source");
}

TEST(FileOpsTest, MoveOfAMissingFileFails) {
  TempDir dir;
  // A missing source reports no_such_file_or_directory and must not leave an empty target behind.
  EXPECT_EQ(MoveFileTo(dir / "missing", dir / "to", Replace::Yes),
            std::errc::no_such_file_or_directory);
  EXPECT_FALSE(PathExists(dir / "to"));
}

TEST(FileOpsTest, CopyKeepsTheSourceAndRefusesAnExistingTargetWithoutReplace) {
  TempDir dir;
  // The CR LF ending checks that the copy keeps the bytes exactly, with no line-ending conversion.
  WriteFile(dir / "from", "source\r\n");
  ASSERT_FALSE(CopyFileTo(dir / "from", dir / "copy", Replace::No));
  EXPECT_EQ(ReadFile(dir / "from"), "source\r\n");
  EXPECT_EQ(ReadFile(dir / "copy"), "source\r\n");

  WriteFile(dir / "to", "target");
  // A non-false result here is the refusal, and the unchanged target shows that nothing was partly
  // written.
  EXPECT_TRUE(CopyFileTo(dir / "from", dir / "to", Replace::No));
  EXPECT_EQ(ReadFile(dir / "to"), "target");
}

TEST(FileOpsTest, CopyWithReplaceOverwritesEvenAReadOnlyTarget) {
  TempDir dir;
  WriteFile(dir / "from", "source");
  WriteFile(dir / "to", "a longer target");
  // Mode 0444 leaves the owner no write permission, yet Replace::Yes must still succeed. The
  // longer old content checks that the result is cut to the source's six bytes rather than written
  // over in place.
  ASSERT_EQ(::chmod((dir / "to").c_str(), 0444), 0);
  ASSERT_FALSE(CopyFileTo(dir / "from", dir / "to", Replace::Yes));
  EXPECT_EQ(ReadFile(dir / "to"), "source");
}

TEST(FileOpsTest, MakeFoldersCreatesParentsAndAcceptsAnExistingFolder) {
  TempDir dir;
  // All three missing levels come from one call.
  ASSERT_FALSE(MakeFolders(dir / "a/b/c"));
  EXPECT_TRUE(FolderExists(dir / "a/b/c"));
  // An existing folder is not an error, with or without a trailing slash.
  EXPECT_FALSE(MakeFolders(dir / "a/b/c"));
  EXPECT_FALSE(MakeFolders(dir / "a/b/c/"));

  WriteFile(dir / "file", "x");
  // A file at the path is an error, and so is a path that needs that file as a parent; the file's
  // content survives both.
  EXPECT_TRUE(MakeFolders(dir / "file"));
  EXPECT_TRUE(MakeFolders(dir / "file/sub"));
  EXPECT_EQ(ReadFile(dir / "file"), "x");
}

TEST(FileOpsTest, ClearAttributesGivesTheOwnerWritePermission) {
  TempDir dir;
  WriteFile(dir / "file", "x");
  ASSERT_EQ(::chmod((dir / "file").c_str(), 0444), 0);
  ASSERT_FALSE(ClearAttributes(dir / "file"));
  // Starting from 0444, the owner gains write permission to give 0644, and the group and other
  // bits stay as they were.
  EXPECT_EQ(ModeOf(dir / "file"), 0644u);

  // A folder also becomes listable and enterable, so that it can be emptied.
  ASSERT_FALSE(MakeFolders(dir / "folder"));
  // Mode 0 removes even the owner's read and search permission on the folder.
  ASSERT_EQ(::chmod((dir / "folder").c_str(), 0), 0);
  ASSERT_FALSE(ClearAttributes(dir / "folder"));
  // The result 0700 gives the owner read to list, execute to enter and write to remove entries.
  EXPECT_EQ(ModeOf(dir / "folder"), 0700u);

  // A missing path reports no_such_file_or_directory rather than being ignored.
  EXPECT_EQ(ClearAttributes(dir / "missing"), std::errc::no_such_file_or_directory);
}

TEST(FileOpsTest, DeleteFileAtDeletesFilesAndLinksButNotFolders) {
  TempDir dir;
  WriteFile(dir / "file", "x");
  ASSERT_FALSE(DeleteFileAt(dir / "file"));
  EXPECT_FALSE(PathExists(dir / "file"));

  WriteFile(dir / "target", "x");
  fs::create_symlink(dir / "target", dir / "link");
  // Deleting a link removes only the link; the file it points at keeps its content.
  ASSERT_FALSE(DeleteFileAt(dir / "link"));
  EXPECT_FALSE(PathExists(dir / "link"));
  EXPECT_EQ(ReadFile(dir / "target"), "x");

  ASSERT_FALSE(MakeFolders(dir / "folder"));
  // A folder is refused with an error and left in place; folders go through RemoveFolder instead.
  EXPECT_TRUE(DeleteFileAt(dir / "folder"));
  EXPECT_TRUE(FolderExists(dir / "folder"));
  EXPECT_EQ(DeleteFileAt(dir / "missing"), std::errc::no_such_file_or_directory);
}

TEST(FileOpsTest, RemoveFolderRemovesOnlyAnEmptyFolder) {
  TempDir dir;
  WriteFile(dir / "full/file", "x");
  // A folder with content is refused and its file survives; only an empty folder is removed.
  EXPECT_TRUE(RemoveFolder(dir / "full"));
  EXPECT_EQ(ReadFile(dir / "full/file"), "x");
  ASSERT_FALSE(MakeFolders(dir / "empty"));
  EXPECT_FALSE(RemoveFolder(dir / "empty"));
  EXPECT_FALSE(PathExists(dir / "empty"));
}

TEST(EmptyFolderTest, DeletesEverythingBelowAndKeepsTheFolder) {
  TempDir dir;
  // The folder text ends in "/", so entries are built by plain concatenation. The tree mixes a
  // hidden file and folder, a read-only file, nested read-only folders and a dangling link.
  const std::string folder = dir / "folder/";
  WriteFile(folder + ".hidden", "h");
  WriteFile(folder + "plain.txt", "p");
  WriteFile(folder + "a/b/c/deep.txt", "d");
  WriteFile(folder + "a/.hidden-folder/file", "f");
  WriteFile(folder + "readonly.txt", "r");
  ASSERT_EQ(::chmod((folder + "readonly.txt").c_str(), 0444), 0);
  WriteFile(folder + "locked/inner.txt", "i");
  WriteFile(folder + "locked/sub/inner.txt", "i");
  ASSERT_EQ(::chmod((folder + "locked/sub").c_str(), 0500), 0);
  // Folders at 0500 lack owner write permission, so their entries cannot be unlinked until write
  // permission is given back.
  ASSERT_EQ(::chmod((folder + "locked").c_str(), 0500), 0);
  fs::create_symlink(dir / "nowhere", folder + "dangling");

  EmptyFolder(folder);

  EXPECT_TRUE(FolderExists(folder));
  // EmptyFolder returns nothing, so success is judged by the folder still existing and having no
  // entries.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(EmptyFolderTest, EmptiesAReadOnlyFolderItself) {
  TempDir dir;
  const std::string folder = dir / "folder/";
  WriteFile(folder + "file", "x");
  // Here the emptied folder itself is 0500, so even its direct entries need its permissions
  // changed first.
  ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
  EmptyFolder(folder);
  EXPECT_TRUE(FolderExists(folder));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(EmptyFolderTest, DeletesLinksWithoutFollowingThem) {
  TempDir dir;
  const std::string folder = dir / "folder/";
  WriteFile(dir / "outside/kept.txt", "k");
  WriteFile(dir / "outside-file.txt", "o");
  ASSERT_FALSE(MakeFolders(folder));
  // One link points at an outside folder and one at an outside file. Removing them must not reach
  // through them, as the last two reads confirm.
  fs::create_directory_symlink(dir / "outside", folder + "to-folder");
  fs::create_symlink(dir / "outside-file.txt", folder + "to-file");

  EmptyFolder(folder);

  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(ReadFile(dir / "outside/kept.txt"), "k");
  EXPECT_EQ(ReadFile(dir / "outside-file.txt"), "o");
}

TEST(EmptyFolderTest, RemoveFolderTreeRemovesTheFolderAndIgnoresAMissingOne) {
  TempDir dir;
  WriteFile(dir / "tree/a/b.txt", "x");
  // The read-only inner folder must not stop the whole tree from being removed.
  ASSERT_EQ(::chmod((dir / "tree/a").c_str(), 0500), 0);
  RemoveFolderTree(dir / "tree");
  EXPECT_FALSE(PathExists(dir / "tree"));

  // A missing tree is no error, since nothing is returned, and nothing is created; is_empty
  // confirms that no stray entry was left in the temporary folder.
  RemoveFolderTree(dir / "missing");
  EXPECT_FALSE(PathExists(dir / "missing"));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(EmptyFolderTest, AFolderThatIsALinkIsRemovedAsALinkAndNeverEmptied) {
  TempDir dir;
  WriteFile(dir / "pictures/holiday.jpg", "mine");
  fs::create_directory_symlink(dir / "pictures", dir / "photos");
  // "photos/" names a link to a folder. A trailing slash makes the system resolve the link, yet
  // the pictures behind it must stay untouched.
  EmptyFolder(dir / "photos/");
  EXPECT_EQ(ReadFile(dir / "pictures/holiday.jpg"), "mine");
  RemoveFolderTree(dir / "photos/");  // the final "/" must not make the link count as its target
  // The link itself is gone while the target's file remains.
  EXPECT_FALSE(PathExists(dir / "photos"));
  EXPECT_EQ(ReadFile(dir / "pictures/holiday.jpg"), "mine");
}

TEST(FileOpsTest, WritesReplaceALinkAtTheirPathInsteadOfWritingThroughIt) {
  TempDir dir;
  WriteFile(dir / "victim", "precious");
  // plant puts a link to victim at the given path, so any write that followed the link would
  // overwrite "precious".
  const auto plant = [&dir](const std::string& at) { fs::create_symlink(dir / "victim", at); };
  plant(dir / "copy");
  WriteFile(dir / "source", "copied");
  // The copy's target path holds a link, which must be replaced instead of being written through.
  ASSERT_FALSE(CopyFileTo(dir / "source", dir / "copy", Replace::Yes));
  plant(dir / "list.~writing");  // the temporary name of a catalog file's write
  // WriteLines writes into the ".~writing" temporary and then renames it. The link planted at that
  // temporary name must therefore be replaced as well.
  ASSERT_FALSE(WriteLines(dir / "list", {"line"}));
  EXPECT_EQ(ReadFile(dir / "victim"), "precious");
  EXPECT_EQ(ReadFile(dir / "copy"), "copied");
  EXPECT_EQ(ReadFile(dir / "list"), "line\r\n");
  // The copy's path now holds a regular file, not the link.
  EXPECT_FALSE(fs::is_symlink(dir / "copy"));
}

}  // namespace
