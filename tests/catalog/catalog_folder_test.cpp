// The catalog folder of a run, and the folders that runs leave behind.

#include "catalog/catalog_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/catalog_names.h"
#include "common/empty_folder.h"
#include "common/file_descriptor.h"
#include "common/file_ops.h"
#include "tests/support/temp_dir.h"

namespace spinfolio {
namespace {

using test::TempDir;
using test::WriteFile;

// The base name every test here hands to create; the trailing slash is part of it. When a folder
// of that name exists, create numbers the new one: the first taker gets "_2", the next "_3".
constexpr char kBase[] = "spinfoliotemp_202612111432/";

// Keeps the order FindLeftoverCatalogs returns, so comparing whole vectors also checks that the
// newest comes first.
std::vector<std::string> NamesOf(const std::vector<LeftoverCatalog>& leftovers) {
  std::vector<std::string> names;
  for (const auto& leftover : leftovers) names.push_back(leftover.name);
  return names;
}

// Sets both access and change times; AT_SYMLINK_NOFOLLOW makes it act on a link itself rather than
// on what it points to.
void SetChanged(const std::string& path, std::time_t when) {
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(CatalogFolder, TakenNamesGetANumberAndTheFolderIsPrivateAndHeld) {
  TempDir root;
  // The base name is taken by a folder no run holds, so the two creates below must number their
  // names.
  MakeFolders(root / kBase);  // a folder another run left
  CatalogFolder first;
  ASSERT_FALSE(first.create(root.path(), kBase));
  EXPECT_EQ(first.name(), "spinfoliotemp_202612111432_2/");
  CatalogFolder second;
  ASSERT_FALSE(second.create(root.path(), kBase));
  EXPECT_EQ(second.name(), "spinfoliotemp_202612111432_3/");
  struct stat info {};
  ASSERT_EQ(::stat((root / first.name()).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // Held folders are nobody's leftovers and cannot be taken over.
  EXPECT_EQ(NamesOf(FindLeftoverCatalogs(root.path())), std::vector<std::string>{});
  // Gives the unheld base folder a catalog file, so it now counts as a leftover.
  WriteFile(root / kBase + "plyty", "");
  EXPECT_EQ(NamesOf(FindLeftoverCatalogs(root.path())), std::vector<std::string>{kBase});
  CatalogFolder third;
  // adopt refuses a folder that another copy holds, but takes a leftover; once taken, that one is
  // held and stops being listed.
  EXPECT_FALSE(third.adopt(root.path(), first.name()));
  EXPECT_TRUE(third.adopt(root.path(), kBase));
  EXPECT_EQ(NamesOf(FindLeftoverCatalogs(root.path())), std::vector<std::string>{});
}

TEST(CatalogFolder, UnpackMarkTellsWhetherTheFolderHoldsTheWholeArchive) {
  TempDir root;
  CatalogFolder folder;
  ASSERT_FALSE(folder.create(root.path(), kBase));
  // While the pending mark file is in the folder, unpackedWhole is false; deleting the mark turns
  // it true, and a removed folder reports false again.
  ASSERT_FALSE(folder.markUnpackPending());
  EXPECT_FALSE(folder.unpackedWhole());
  ASSERT_FALSE(DeleteFileAt(root / kBase + kUnpackPendingFile));
  EXPECT_TRUE(folder.unpackedWhole());
  ASSERT_FALSE(RemoveFolder(root / kBase));
  EXPECT_FALSE(folder.exists());
  EXPECT_FALSE(folder.unpackedWhole());
}

TEST(LeftoverCatalogs, OnlyRealFoldersOfThisUserNewestFirstWithWhatTheyHold) {
  TempDir root;
  // Files get their times first and the folder last, because writing files into the folder changes
  // the folder's own change time.
  const auto leftover = [&root](const std::string& name, std::time_t changed,
                                const std::vector<std::pair<std::string, std::string>>& files) {
    const std::string folder = root / name + "/";
    MakeFolders(folder);
    for (const auto& [file, bytes] : files) {
      WriteFile(folder + file, bytes);
      SetChanged(folder + file, changed - 10);
    }
    SetChanged(root / name, changed);
  };
  // Only the 3000 and 1000 folders should be listed, newest first. The kept folder is skipped but
  // stays. The one with only marks and the empty one are removed. The other_ prefix, the plain
  // file and the link are ignored.
  leftover("spinfoliotemp_202601010000", 1000, {{"plyty", "<n>A</n>\r\n<n>B</n>\r\n"}});
  leftover("spinfoliotemp_202602020000", 3000,
           {{"plyty", "<n>C</n>\r\n"}, {kUnpackPendingFile, ""}, {".archive", "/x/a.sfa\r\n"}});
  leftover("spinfoliotemp_202603030000-kept", 5000, {{"plyty", ""}});
  leftover("spinfoliotemp_202604040000", 4000, {{kUnpackPendingFile, ""}, {".archive", "/a\r\n"}});
  leftover("spinfoliotemp_202605050000", 2000, {});
  leftover("other_202606060000", 6000, {{"plyty", ""}});
  WriteFile(root / "spinfoliotemp_file", "not a folder");
  ASSERT_EQ(::symlink((root / "spinfoliotemp_202601010000").c_str(),
                      (root / "spinfoliotemp_link").c_str()),
            0);
  // As root, a folder given to uid 65534 belongs to someone else, so it is neither listed nor
  // removed.
  const bool rootUser = ::geteuid() == 0;
  if (rootUser) {
    leftover("spinfoliotemp_209901010000", 9000, {{"plyty", ""}});
    ASSERT_EQ(::chown((root / "spinfoliotemp_209901010000").c_str(), 65534, 65534), 0);
  }

  const std::vector<LeftoverCatalog> found = FindLeftoverCatalogs(root.path());
  ASSERT_EQ(NamesOf(found), (std::vector<std::string>{"spinfoliotemp_202602020000/",
                                                      "spinfoliotemp_202601010000/"}));
  EXPECT_EQ(found[0].lastChange, 3000);
  // The disc count follows the <n> lines in plyty: one here, two in the older folder. archivePath
  // is the .archive line without its line end, or empty when there is no such file.
  EXPECT_EQ(found[0].discCount, 1);
  EXPECT_FALSE(found[0].unpackedWhole);
  EXPECT_EQ(found[0].archivePath, "/x/a.sfa");
  EXPECT_EQ(found[1].discCount, 2);
  EXPECT_TRUE(found[1].unpackedWhole);
  EXPECT_EQ(found[1].archivePath, "");
  // A folder with nothing but a run's own marks, or nothing at all, held no catalog: it goes.
  EXPECT_FALSE(PathExists(root / "spinfoliotemp_202604040000"));
  EXPECT_FALSE(PathExists(root / "spinfoliotemp_202605050000"));
  EXPECT_TRUE(FolderExists(root / "spinfoliotemp_202603030000-kept"));
  if (rootUser) {
    EXPECT_TRUE(FolderExists(root / "spinfoliotemp_209901010000"));
  }
}

TEST(LeftoverCatalogs, KeptAsideUnderANameThatSaysSo) {
  TempDir root;
  for (const char* name : {"a/", "b/"})
    WriteFile(root / (std::string("spinfoliotemp_1") + name) + "plyty", "x");
  // The plain -kept name is taken, so KeepAside falls back to -kept2.
  MakeFolders(root / "spinfoliotemp_1a-kept");
  const KeptFolder first = KeepAside(root.path(), "spinfoliotemp_1a/");
  ASSERT_FALSE(first.error);
  EXPECT_EQ(first.name, "spinfoliotemp_1a-kept2/");
  EXPECT_EQ(test::ReadFile(root / "spinfoliotemp_1a-kept2/plyty"), "x");
  EXPECT_FALSE(PathExists(root / "spinfoliotemp_1a"));
  EXPECT_EQ(KeepAside(root.path(), "spinfoliotemp_1b/").name, "spinfoliotemp_1b-kept/");
  // A folder that is not there is reported as an error, not as a new name.
  EXPECT_TRUE(KeepAside(root.path(), "spinfoliotemp_missing/").error);
  EXPECT_TRUE(FindLeftoverCatalogs(root.path()).empty());
}

TEST(LeftoverCatalogs, AFolderWhoseRemovalWasCutShortIsNeverOfferedAndGoesUnlessHeld) {
  TempDir root;
  // What a removal killed half way leaves: the renamed folder with some of its files. One is
  // still held by the copy that is removing it.
  const std::string cutShort = root / "spinfoliogone_spinfoliotemp_1";
  const std::string held = root / "spinfoliogone_spinfoliotemp_2";
  WriteFile(cutShort + "/plyty", "<n>One</n>\r\n");
  WriteFile(held + "/plyty", "<n>One</n>\r\n");
  // The exclusive flock is held until the descriptor closes at the end of the test, so the held
  // folder must be left alone while the unlocked one is deleted.
  const FileDescriptor lock(::open(held.c_str(), O_RDONLY | O_DIRECTORY));
  ASSERT_EQ(::flock(lock.get(), LOCK_EX), 0);

  EXPECT_TRUE(FindLeftoverCatalogs(root.path()).empty());
  EXPECT_FALSE(PathExists(cutShort));
  EXPECT_TRUE(PathExists(held + "/plyty"));
}

TEST(LeftoverCatalogs, ACatalogFolderIsRenamedOutOfTheirWayBeforeItIsRemoved) {
  TempDir root;
  WriteFile(root / kBase + "plyty", "<n>One</n>\r\n");
  WriteFile(root / kBase + "cd0", "content");
  // A name taken by a removal still under way: the next number is used.
  WriteFile(root / "spinfoliogone_spinfoliotemp_202612111432/cd0", "held");
  // The folder is first renamed to spinfoliogone_ plus its name, numbered "_2" because that name
  // is taken, and then removed whole. The other removal's file is left untouched. A missing folder
  // returns no error.
  EXPECT_FALSE(RemoveCatalogFolder(root / kBase));
  EXPECT_FALSE(PathExists(root / kBase));
  EXPECT_FALSE(PathExists(root / "spinfoliogone_spinfoliotemp_202612111432_2"));
  EXPECT_EQ(test::ReadFile(root / "spinfoliogone_spinfoliotemp_202612111432/cd0"), "held");
  EXPECT_FALSE(RemoveCatalogFolder(root / "spinfoliotemp_missing/"));
}

}  // namespace
}  // namespace spinfolio
