/*
 * Tests the decisions taken at start-up without running the program: the temporary catalog folder
 * name drawn from the start time, how a command-line argument is classed, relative paths made
 * absolute, which catalog file a folder or a missing path leads to, where the settings folder
 * goes, and how a disc list's format is told. Each test builds the files it needs in its own
 * temporary directory, and the archive choice test makes a fresh one per case so earlier files
 * cannot affect later ones.
 */
#include "catalog/startup_rules.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "common/file_ops.h"
#include "tests/support/temp_dir.h"

namespace spinfolio {
namespace {

using test::TempDir;
using test::WriteFile;

// The name carries the date, hour and minute, zero-padded; seconds are dropped, so 14:32:59 gives
// 1432.
TEST(StartupRules, CatalogFolderNameIsTheStartMinute) {
  EXPECT_EQ(CatalogFolderNameAt({QDate(2006, 11, 25), QTime(14, 32, 59)}),
            "spinfoliotemp_200611251432/");
  EXPECT_EQ(CatalogFolderNameAt({QDate(2027, 1, 2), QTime(3, 4)}), "spinfoliotemp_202701020304/");
}

// Only an existing regular file, or a link to one, whose name ends in .sfa in any letter case
// counts as an archive. A missing .sfa path is Missing, while an existing folder, pipe or device
// is NotAFile even without the extension. Other names, a bare sfa, a .sfa.bak and the empty
// argument are ignored.
TEST(StartupRules, ArchiveArgumentsByLowerCasedExtensionAndKind) {
  TempDir dir;
  for (const char* name : {"a.sfa", "B.SFA", "c.Sfa", "d.txt", "e.sfa.bak", "sfa"}) {
    WriteFile(dir / name, "x");
  }
  MakeFolders(dir / "folder.sfa");
  MakeFolders(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe.sfa").c_str(), 0600), 0);
  ASSERT_EQ(::symlink((dir / "a.sfa").c_str(), (dir / "link.sfa").c_str()), 0);
  using enum ArgumentKind;
  const std::pair<std::string, ArgumentKind> cases[] = {
      {dir / "a.sfa", Archive},       {dir / "B.SFA", Archive},       {dir / "c.Sfa", Archive},
      {dir / "link.sfa", Archive},    {dir / "d.txt", Ignored},       {dir / "e.sfa.bak", Ignored},
      {dir / "sfa", Ignored},         {dir / "missing.txt", Ignored}, {"", Ignored},
      {dir / "missing.sfa", Missing}, {dir / "folder.sfa", NotAFile}, {dir / "folder", NotAFile},
      {dir / "pipe.sfa", NotAFile},   {"/dev/null", NotAFile},
  };
  for (const auto& [argument, kind] : cases) {
    EXPECT_EQ(ClassifyArchiveArgument(argument), kind) << argument;
  }
}

// Relative paths are joined to the working directory with . and .. resolved; an absolute path
// comes back as given, doubled slash kept.
TEST(StartupRules, RelativePathsBecomeAbsolute) {
  const std::string cwd = std::filesystem::current_path().string();
  EXPECT_EQ(AbsolutePath("cat.sfa"), cwd + "/cat.sfa");
  EXPECT_EQ(AbsolutePath("./a/../cat.sfa"), cwd + "/cat.sfa");
  EXPECT_EQ(AbsolutePath("/x//y/cat.sfa"), "/x//y/cat.sfa");
}

struct ChoiceCase {
  std::vector<const char*> files;  // in the folder "old/"
  const char* opened;
  const char* archive;  // the archive path afterwards
};

// A folder is searched for spinfolio.sfz first, then data1.z together with data2.z, then
// spinfolio.sfa; data1.z alone is not enough. Whatever is opened, the archive path is
// spinfolio.sfa in that folder, and finding nothing falls back to the settings folder.
TEST(StartupRules, AFolderOpensTheFirstCatalogFoundInIt) {
  const ChoiceCase cases[] = {
      {{}, "settings/spinfolio.sfa", "settings/spinfolio.sfa"},
      {{"spinfolio.sfa"}, "old/spinfolio.sfa", "old/spinfolio.sfa"},
      {{"spinfolio.sfz", "spinfolio.sfa", "data1.z", "data2.z"},
       "old/spinfolio.sfz",
       "old/spinfolio.sfa"},
      {{"data1.z", "data2.z", "spinfolio.sfa"}, "old/data1.z", "old/spinfolio.sfa"},
      {{"data1.z", "spinfolio.sfa"}, "old/spinfolio.sfa", "old/spinfolio.sfa"},
      {{"data1.z"}, "settings/spinfolio.sfa", "settings/spinfolio.sfa"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    MakeFolders(dir / "settings");
    MakeFolders(dir / "old");
    for (const char* file : c.files) WriteFile(dir / "old/" + file, "x");
    const ArchiveChoice choice = ChooseArchive(dir / "old/", dir / "settings/");
    EXPECT_EQ(choice.pathToOpen, dir / c.opened) << c.opened;
    EXPECT_EQ(choice.archivePath, dir / c.archive);
    EXPECT_TRUE(choice.storeArchivePath);
  }
}

TEST(StartupRules, MissingArchiveOrFolder) {
  TempDir dir;
  MakeFolders(dir / "settings");
  MakeFolders(dir / "data");
  WriteFile(dir / "data/mine.sfa", "x");
  WriteFile(dir / "data/spinfolio.sfz", "x");

  // An existing file is opened as it is, whatever its folder holds.
  const ArchiveChoice existing = ChooseArchive(dir / "data/mine.sfa", dir / "settings/");
  EXPECT_EQ(existing.pathToOpen, dir / "data/mine.sfa");
  EXPECT_EQ(existing.archivePath, dir / "data/mine.sfa");
  // A path naming an existing file is not stored back as the archive path.
  EXPECT_FALSE(existing.storeArchivePath);

  // A missing file looks in its folder.
  const ArchiveChoice missing = ChooseArchive(dir / "data/gone.sfa", dir / "settings/");
  EXPECT_EQ(missing.pathToOpen, dir / "data/spinfolio.sfz");
  EXPECT_EQ(missing.archivePath, dir / "data/spinfolio.sfa");

  // A missing folder falls back on the settings folder.
  const ArchiveChoice noFolder = ChooseArchive(dir / "nowhere/x.sfa", dir / "settings/");
  EXPECT_EQ(noFolder.pathToOpen, dir / "settings/spinfolio.sfa");
  EXPECT_EQ(noFolder.archivePath, dir / "settings/spinfolio.sfa");
}

TEST(StartupRules, SettingsFolderIsMadeAndTheOldFileMoved) {
  TempDir dir;
  WriteFile(dir / "program/spinfolio.ini", "[Opcje]\r\n");
  // The settings go into a Spinfolio folder under the configuration folder, and an ini left in the
  // program folder is moved there.
  EXPECT_EQ(PrepareSettingsFolder(dir / "config/", dir / "program/"), dir / "config/Spinfolio/");
  EXPECT_EQ(test::ReadFile(dir / "config/Spinfolio/spinfolio.ini"), "[Opcje]\r\n");
  EXPECT_FALSE(PathExists(dir / "program/spinfolio.ini"));
  // Without a configuration folder the program's folder holds the settings.
  EXPECT_EQ(PrepareSettingsFolder(std::nullopt, dir / "program/"), dir / "program/");
}

TEST(StartupRules, DiscListFormat) {
  // A list is current when it holds an <n> tag, even after other tags; the longer <nazwa> tag and
  // an empty text do not count.
  EXPECT_TRUE(IsCurrentDiscListFormat("<n>Wakacje</n>"));
  EXPECT_TRUE(IsCurrentDiscListFormat("<f><n>x</n><p>"));
  EXPECT_FALSE(IsCurrentDiscListFormat("<nazwa>Wakacje</nazwa>"));
  EXPECT_FALSE(IsCurrentDiscListFormat(""));
}

}  // namespace
}  // namespace spinfolio
