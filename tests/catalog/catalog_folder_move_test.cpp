// Moving the catalog folder of a run to another temp root: every file or none, and the folder
// stays the one the run holds.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>

#include "catalog/catalog_folder.h"
#include "common/file_ops.h"
#include "tests/support/system_limits.h"
#include "tests/support/temp_dir.h"

namespace spinfolio {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

constexpr char kBase[] = "spinfoliotemp_202612111432/";
constexpr std::time_t kChanged = 1'000'000'000;

// A run's folder holding catalog files, a run mark, a read-only file and a link.
void FillCatalog(const std::string& folder) {
  WriteFile(folder + "plyty", "<n>Jedna</n>\r\n");
  WriteFile(folder + "cd0", "<n>\\a.txt</n>\r\n");
  WriteFile(folder + ".archive", "/home/u/spinfolio.sfa\r\n");
  WriteFile(folder + "op0", "opis");
  const timespec times[2] = {{kChanged, 0}, {kChanged, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder + "op0").c_str(), times, 0), 0);
  ASSERT_EQ(::chmod((folder + "op0").c_str(), 0444), 0);
  ASSERT_EQ(::symlink("plyty", (folder + "link").c_str()), 0);
}

void ExpectCatalogIn(const std::string& folder) {
  EXPECT_EQ(ReadFile(folder + "plyty"), "<n>Jedna</n>\r\n");
  EXPECT_EQ(ReadFile(folder + "cd0"), "<n>\\a.txt</n>\r\n");
  EXPECT_EQ(ReadFile(folder + ".archive"), "/home/u/spinfolio.sfa\r\n");
  EXPECT_EQ(ReadFile(folder + "op0"), "opis");
  struct stat info {};
  ASSERT_EQ(::stat((folder + "op0").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);
  EXPECT_EQ(info.st_mtim.tv_sec, kChanged);
  char target[16] = {};
  EXPECT_EQ(::readlink((folder + "link").c_str(), target, sizeof target - 1), 5);
  EXPECT_STREQ(target, "plyty");
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// No other copy can take the folder: the run still holds it.
void ExpectHeld(const std::string& tempRoot, const std::string& name) {
  CatalogFolder other;
  EXPECT_FALSE(other.adopt(tempRoot, name)) << tempRoot + name;
  EXPECT_TRUE(FindLeftoverCatalogs(tempRoot).empty());
}

std::vector<std::string> RunFoldersIn(const std::string& folder) {
  std::vector<std::string> names;
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return names;
  for (const std::string& name : EntryNames(fd.get()))
    if (name.starts_with("spinfoliotemp_")) names.push_back(name);
  return names;
}

// A run's folder made and filled in its own temp root under the test's folder.
struct HeldRun {
  HeldRun(const TempDir& root, const std::string& under) : tempRoot(root / under) {
    EXPECT_FALSE(folder.create(this->tempRoot, kBase));
    FillCatalog(path());
  }
  std::string path() const { return tempRoot + folder.name(); }

  std::string tempRoot;
  CatalogFolder folder;
};

// A private tmpfs in the test's folder: a second file system. The reason when it cannot be had
// (it needs root).
std::optional<std::string> MountOther(const TempDir& root, std::size_t bytes) {
  MakeFolders(root / "other");
  return test::MountSmallTmpfs(root / "other", bytes);
}

TEST(CatalogFolderMove, TheFolderArrivesWholeAndHeldUnderAFreeName) {
  TempDir root;
  for (const bool otherFileSystem : {false, true}) {
    SCOPED_TRACE(otherFileSystem);
    if (otherFileSystem) {
      if (const auto why = MountOther(root, 8 << 20)) GTEST_SKIP() << *why;
    }
    HeldRun run(root, otherFileSystem ? "old2/" : "old1/");
    const std::string from = run.path();
    const std::string to = root / (otherFileSystem ? "other/deeper/" : "new/deeper/");
    // Another run's folder has the name there already.
    WriteFile(to + kBase + "plyty", "theirs");

    const FolderMove move = run.folder.moveTo(to);
    ASSERT_TRUE(move.moved) << move.failure.file << ": " << move.failure.reason.message();
    EXPECT_FALSE(move.failure.reason);
    EXPECT_EQ(run.folder.name(), "spinfoliotemp_202612111432_2/");
    ExpectCatalogIn(to + run.folder.name());
    EXPECT_EQ(ReadFile(to + kBase + "plyty"), "theirs");
    EXPECT_FALSE(PathExists(from));
    CatalogFolder other;
    EXPECT_FALSE(other.adopt(to, run.folder.name()));
    EXPECT_TRUE(run.folder.exists());
  }
}

TEST(CatalogFolderMove, AFileThatCannotBeCarriedLeavesEverythingWhereItWas) {
  TempDir root;
  struct Case {
    const char* what;
    std::function<std::string(const std::string& folder)> prepare;  // gives the new temp root
    std::string failedFile;  // relative to the old folder, or the new temp root when empty
    std::errc reason;
    bool otherFileSystem;
  };
  const auto inOther = [&root](const std::string&) { return root / "other/"; };
  const std::vector<Case> cases = {
      {"the new root inside the folder", [](const std::string& folder) { return folder + "sub/"; },
       "", std::errc::invalid_argument, false},
      {"a file where the new root would be",
       [&root](const std::string&) {
         WriteFile(root / "file", "x");
         return root / "file/";
       },
       "", std::errc::file_exists, false},
      {"a full disk",
       [&inOther](const std::string& folder) {
         WriteFile(folder + "zz-big", std::string(2 << 20, 'b'));
         return inOther(folder);
       },
       "zz-big", std::errc::no_space_on_device, true},
      {"a folder in the catalog folder",
       [&inOther](const std::string& folder) {
         MakeFolders(folder + "photos");
         return inOther(folder);
       },
       "photos", std::errc::is_a_directory, true},
  };
  bool mounted = false;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    if (c.otherFileSystem && !mounted) {
      if (const auto why = MountOther(root, 1 << 20)) GTEST_SKIP() << *why;
      mounted = true;
    }
    HeldRun run(root, "old" + std::to_string(i) + "/");
    const std::string from = run.path();
    const std::string tempRoot = c.prepare(from);

    const FolderMove move = run.folder.moveTo(tempRoot);
    EXPECT_FALSE(move.moved);
    EXPECT_EQ(move.failure.file, c.failedFile.empty() ? tempRoot : from + c.failedFile);
    EXPECT_EQ(move.failure.reason, std::make_error_code(c.reason)) << move.failure.reason.message();
    EXPECT_EQ(run.folder.name(), kBase);
    ExpectCatalogIn(from);
    ExpectHeld(run.tempRoot, run.folder.name());
    EXPECT_EQ(RunFoldersIn(tempRoot), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace spinfolio
