// Removing and reordering discs on a catalog folder: each disc's files and category memberships
// follow it to its new index, and a change that fails leaves every file as it was.

#include "catalog/disc_order.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "common/file_ops.h"
#include "tests/support/system_limits.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

namespace fs = std::filesystem;

// Each case lists, for discs 0 up to the count, where the disc ends up, with nullopt for the
// removed disc. In Move(3, 1, 5) disc 3 lands at 1, discs 1 and 2 step up to 2 and 3, and discs 0
// and 4 keep their places; Move(2, 2, 4) maps every disc to itself.
TEST(DiscRenumberingTest, EachChangeMapsEveryIndex) {
  struct Case {
    const char* name;
    DiscRenumbering renumbering;
    std::vector<std::optional<int>> newIndices;  // for discs 0, 1, 2, …
  };
  const Case cases[] = {
      {"remove 1 of 4", DiscRenumbering::Removal(1, 4), {0, std::nullopt, 1, 2}},
      {"remove the last", DiscRenumbering::Removal(2, 3), {0, 1, std::nullopt}},
      {"swap 0 and 2", DiscRenumbering::Swap(0, 2, 4), {2, 1, 0, 3}},
      {"move 0 to 3 of 5", DiscRenumbering::Move(0, 3, 5), {3, 0, 1, 2, 4}},
      {"move 3 to 1", DiscRenumbering::Move(3, 1, 5), {0, 2, 3, 1, 4}},
      {"move to the next", DiscRenumbering::Move(1, 2, 4), {0, 2, 1, 3}},
      {"move to itself", DiscRenumbering::Move(2, 2, 4), {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t disc = 0; disc < c.newIndices.size(); ++disc) {
      EXPECT_EQ(c.renumbering.newIndex(static_cast<int>(disc)), c.newIndices[disc]) << disc;
    }
    // Indices below zero or equal to the count lie outside the catalog and map to nothing.
    EXPECT_EQ(c.renumbering.newIndex(-1), std::nullopt);
    EXPECT_EQ(c.renumbering.newIndex(static_cast<int>(c.newIndices.size())), std::nullopt);
  }
}

// chosenAfter carries a chosen index through the change; -1 stands for no choice and stays -1.
TEST(DiscRenumberingTest, ChoosersFollowTheirDisc) {
  // The same disc at its new index; for the removed disc the one that took its place.
  EXPECT_EQ(DiscRenumbering::Removal(1, 4).chosenAfter(3), 2);
  // Removing disc 1 of 4 while it is chosen hands the choice to the disc that was at 2, which now
  // sits at 1.
  EXPECT_EQ(DiscRenumbering::Removal(1, 4).chosenAfter(1), 1);
  EXPECT_EQ(DiscRenumbering::Removal(1, 4).chosenAfter(0), 0);
  // Removing the last of four leaves the new last disc, at 2, chosen; removing the only disc
  // leaves nothing to choose.
  EXPECT_EQ(DiscRenumbering::Removal(3, 4).chosenAfter(3), 2);
  EXPECT_EQ(DiscRenumbering::Removal(0, 1).chosenAfter(0), -1);
  EXPECT_EQ(DiscRenumbering::Removal(1, 4).chosenAfter(-1), -1);
  // Disc 3 shifts down to 2 when disc 0 moves past it to 3.
  EXPECT_EQ(DiscRenumbering::Move(0, 3, 5).chosenAfter(3), 2);
  EXPECT_EQ(DiscRenumbering::Move(3, 1, 5).chosenAfter(1), 2);
  EXPECT_EQ(DiscRenumbering::Swap(0, 2, 3).chosenAfter(2), 0);
}

// A disc of the fixture: its files hold its name, so where each file went can be told.
struct Disc {
  std::string name;
  // When set, photo gives the disc a cd<index>.jpg in the photo folder, and description gives it
  // an op<index> in the catalog folder.
  bool photo = false;
  bool description = false;
};

// Every file of the catalog and photo folders, by folder-relative name.
using Files = std::map<std::string, std::string>;

// Lays out a catalog folder and a separate photo folder under a fresh temporary directory, runs
// RenumberDiscs on them and checks where every file ended up.
class DiscOrderTest : public ::testing::Test {
 public:
  // location places the catalog folder under the temporary root and the photo folder beside it;
  // both are made before any test writes into them.
  DiscOrderTest() {
    location.TempRoot = dir.path();
    location.CatalogFolderName = "catalog/";
    location.PhotoFolder = dir / "photos/";
    MakeFolders(location.catalogFolder());
    MakeFolders(location.PhotoFolder);
  }

  std::string catalog(const std::string& name) const { return location.catalogFolder() + name; }
  std::string photo(const std::string& name) const { return location.PhotoFolder + name; }

  // Writes each disc at its list index: cd<i> holds the disc's name, op<i> and the photo exist
  // only when the disc has them, and plyty gets one <n>name</n> line per disc with CRLF line ends.
  void file(const std::vector<Disc>& discs) {
    std::string list;
    for (std::size_t i = 0; i < discs.size(); ++i) {
      const std::string index = std::to_string(i);
      const Disc& disc = discs[i];
      list += "<n>" + disc.name + "</n>\r\n";
      WriteFile(catalog("cd" + index), "files of " + disc.name + "\r\n");
      if (disc.description) WriteFile(catalog("op" + index), "about " + disc.name + "\r\n");
      if (disc.photo) WriteFile(photo("cd" + index + ".jpg"), "photo of " + disc.name);
    }
    WriteFile(catalog("plyty"), list);
  }

  // The discs in "plyty" order must each find their own files at their index, and no file may
  // lie at an index past the list.
  void expectFiled(const std::vector<Disc>& discs) const {
    std::string list;
    for (std::size_t i = 0; i < discs.size(); ++i) {
      const std::string index = std::to_string(i);
      const Disc& disc = discs[i];
      SCOPED_TRACE(disc.name);
      list += "<n>" + disc.name + "</n>\r\n";
      EXPECT_EQ(ReadFile(catalog("cd" + index)), "files of " + disc.name + "\r\n");
      EXPECT_EQ(PathExists(catalog("op" + index)), disc.description);
      if (disc.description) {
        EXPECT_EQ(ReadFile(catalog("op" + index)), "about " + disc.name + "\r\n");
      }
      EXPECT_EQ(PathExists(photo("cd" + index + ".jpg")), disc.photo);
      if (disc.photo) {
        EXPECT_EQ(ReadFile(photo("cd" + index + ".jpg")), "photo of " + disc.name);
      }
    }
    EXPECT_EQ(ReadFile(catalog("plyty")), list);
    // A change leaves the list shorter or the same length, so a file at the index just past it
    // would be a leftover of the disc that sat there, as cd3 after removing one disc of four.
    const std::string past = std::to_string(discs.size());
    for (const std::string& name :
         {catalog("cd" + past), catalog("op" + past), photo("cd" + past + ".jpg")}) {
      EXPECT_FALSE(PathExists(name)) << name;
    }
    // Temporary names (cdt, opt) and .undo copies belong to a change in progress; none may survive
    // one that finished.
    for (const auto& [name, bytes] : files()) {
      EXPECT_EQ(name.find("cdt"), std::string::npos) << name;
      EXPECT_EQ(name.find("opt"), std::string::npos) << name;
      EXPECT_EQ(name.find(".undo"), std::string::npos) << name;
    }
  }

  // Walks the whole temporary directory, so files outside the two folders, like the filler of the
  // full-disk test, are part of every before and after comparison.
  Files files() const {
    Files found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir.path())) {
      if (entry.is_regular_file()) {
        found[fs::relative(entry.path(), dir.path()).string()] = ReadFile(entry.path().string());
      }
    }
    return found;
  }

  // categoryCount is passed straight to RenumberDiscs; the default of 4 covers the member files k0
  // to k3 that these tests write.
  DiscListChange change(const DiscRenumbering& renumbering, int categoryCount = 4) const {
    return RenumberDiscs(location, renumbering, categoryCount);
  }

  TempDir dir;
  CatalogLocation location;
};

// kD is the disc with a photo and kE the one with a description, so moves of both optional files
// are seen.
const Disc kA{"A"}, kB{"B"}, kC{"C"}, kD{"D", true}, kE{"E", false, true};

// Removing disc 1 of 4: member lines above 1 drop by one and lines naming 1 vanish. In k2, 3
// becomes 2; x, the out-of-range 9 and the space-led " 2" are dropped; 2 becomes 1; the order of
// the lines is kept.
TEST_F(DiscOrderTest, RemovingMovesTheLaterDiscsDownWithTheirFilesAndMembers) {
  file({kA, kB, {"C", false, true}, kD});
  WriteFile(catalog("k0"), "0\r\n1\r\n3\r\n");
  WriteFile(catalog("k1"), "1\r\n");
  WriteFile(catalog("k2"), "3\r\nx\r\n9\r\n 2\r\n2\r\n");  // lines that name no disc are dropped
  const DiscListChange result = change(DiscRenumbering::Removal(1, 4));
  ASSERT_FALSE(result.failure);
  ASSERT_TRUE(result.discList);
  EXPECT_EQ(result.discList->size(), 3u);
  expectFiled({kA, {"C", false, true}, kD});
  EXPECT_EQ(ReadFile(catalog("k0")), "0\r\n2\r\n");
  EXPECT_EQ(ReadFile(catalog("k1")), "");  // still written, now empty
  EXPECT_EQ(ReadFile(catalog("k2")), "2\r\n1\r\n");
}

TEST_F(DiscOrderTest, RemovingTheLastAndTheOnlyDisc) {
  file({kA, kB, kD});
  // Removing the last disc, which has the photo, must delete cd2 and its photo rather than move
  // them anywhere.
  ASSERT_FALSE(change(DiscRenumbering::Removal(2, 3)).failure);
  expectFiled({kA, kB});

  file({kD});
  // With the only disc removed the list comes back present but empty, and plyty is rewritten with
  // no lines.
  const DiscListChange only = change(DiscRenumbering::Removal(0, 1));
  ASSERT_FALSE(only.failure);
  ASSERT_TRUE(only.discList);
  EXPECT_TRUE(only.discList->empty());
  expectFiled({});
}

// Each case lays out its discs, rewrites member file k3 and checks both the files and the
// renumbered members. In "move 0 to 3 of 5" members 0, 3, 4 become 3, 2, 4: disc 0 lands at 3,
// disc 3 steps down, disc 4 stays.
TEST_F(DiscOrderTest, ReorderingCarriesFilesAndMembers) {
  struct Case {
    const char* name;
    std::vector<Disc> before;
    DiscRenumbering renumbering;
    const char* members;
    std::vector<Disc> after;
    const char* membersAfter;
  };
  const Disc photoA{"A", true};
  const Case cases[] = {
      {"swap 0 and 2",
       {photoA, kB, kC},
       DiscRenumbering::Swap(0, 2, 3),
       "0\r\n1\r\n",
       {kC, kB, photoA},
       "2\r\n1\r\n"},
      {"move 0 to 3 of 5",
       {kA, kB, kD, kE, kC},
       DiscRenumbering::Move(0, 3, 5),
       "0\r\n3\r\n4\r\n",
       {kB, kD, kE, kA, kC},
       "3\r\n2\r\n4\r\n"},
      {"move 3 to 1",
       {kA, kB, kD, kE, kC},
       DiscRenumbering::Move(3, 1, 5),
       "1\r\n3\r\n",
       {kA, kE, kB, kD, kC},
       "2\r\n1\r\n"},
      {"move to the next equals a swap",
       {kA, kD, kE},
       DiscRenumbering::Move(1, 2, 3),
       "1\r\n",
       {kA, kE, kD},
       "2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing both folders keeps a longer layout from an earlier case from leaving files past the
    // new list.
    fs::remove_all(location.catalogFolder());
    fs::remove_all(location.PhotoFolder);
    MakeFolders(location.catalogFolder());
    MakeFolders(location.PhotoFolder);
    file(c.before);
    WriteFile(catalog("k3"), c.members);
    const DiscListChange result = change(c.renumbering);
    ASSERT_FALSE(result.failure);
    expectFiled(c.after);
    EXPECT_EQ(ReadFile(catalog("k3")), c.membersAfter);
  }
}

// Swapping a disc with itself is no change: neither a list nor a failure comes back, and not even
// the stray x line in k0 is cleaned.
TEST_F(DiscOrderTest, SameDiscTwiceChangesNoFile) {
  file({kA, kD, kE});
  WriteFile(catalog("k0"), "x\r\n1\r\n");
  const Files before = files();
  const DiscListChange result = change(DiscRenumbering::Swap(1, 1, 3));
  EXPECT_FALSE(result.discList);
  EXPECT_FALSE(result.failure);
  EXPECT_EQ(files(), before);
}

TEST_F(DiscOrderTest, LeftoverTemporaryNamesNeverReachADisc) {
  file({kA, kD, kE});
  // An interrupted change left these; the swap must not hand them to disc 1 or 2.
  WriteFile(catalog("cdt2"), "stale list\r\n");
  WriteFile(catalog("opt1"), "stale description\r\n");
  WriteFile(photo("cdt2.jpg"), "stale photo");
  // expectFiled also fails on any cdt or opt name left over, so the stale files must be gone, not
  // just kept away from the discs.
  ASSERT_FALSE(change(DiscRenumbering::Swap(1, 2, 3)).failure);
  expectFiled({kA, kE, kD});
}

// The ways a change can fail part way; each must leave every file as it was and say which file.
TEST_F(DiscOrderTest, AFailureLeavesEveryFileAsItWas) {
  struct Case {
    const char* name;
    DiscRenumbering renumbering;
    std::function<std::string(DiscOrderTest&)> breakIt;  // returns the file to be named
  };
  const Case cases[] = {
      {"a leftover temporary name that cannot go", DiscRenumbering::Swap(0, 2, 4),
       [](DiscOrderTest& t) {
         // A file inside cdt2 makes it a non-empty folder, which stops the change from clearing
         // that temporary name.
         WriteFile(t.catalog("cdt2/inside"), "a folder in the way");
         return t.catalog("cdt2");
       }},
      {"a member file marked read-only", DiscRenumbering::Removal(0, 4),
       [](DiscOrderTest& t) {
         ::chmod(t.catalog("k2").c_str(), 0444);
         // Removing disc 0 must rewrite k2, whose 3 becomes 2, so a read-only k2 makes the change
         // fail.
         return t.catalog("k2");
       }},
      {"a disc list marked read-only", DiscRenumbering::Move(3, 0, 4),
       [](DiscOrderTest& t) {
         ::chmod(t.catalog("plyty").c_str(), 0444);
         return t.catalog("plyty");
       }},
      {"a photo folder that cannot be written", DiscRenumbering::Removal(1, 4),
       [](DiscOrderTest& t) {
         ::chmod(t.location.PhotoFolder.c_str(), 0555);
         // Removing disc 1 moves D's photo from cd3.jpg to cd2.jpg, which a folder without write
         // permission refuses; the failure names the photo to be moved.
         return t.photo("cd3.jpg");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(location.catalogFolder());
    // A previous case may have left the photo folder at 0555; write permission must come back
    // before remove_all can delete its entries.
    fs::permissions(location.PhotoFolder, fs::perms::owner_all);
    fs::remove_all(location.PhotoFolder);
    MakeFolders(location.catalogFolder());
    MakeFolders(location.PhotoFolder);
    file({kA, kB, {"C", false, true}, kD});
    WriteFile(catalog("k0"), "0\r\n1\r\n3\r\n");
    WriteFile(catalog("k2"), "3\r\n");
    const std::string named = c.breakIt(*this);
    const Files before = files();
    DiscListChange result;
    {
      // The PermissionsApply guard lives only for the call to change, so the set-up and the file
      // comparison run outside it.
      const PermissionsApply permissions;
      result = change(c.renumbering);
    }
    EXPECT_FALSE(result.discList);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->file, named);
    EXPECT_TRUE(result.failure->reason);
    EXPECT_EQ(files(), before);
  }
  // The last case leaves the photo folder unwritable; it is restored so the temporary directory
  // can be removed.
  fs::permissions(location.PhotoFolder, fs::perms::owner_all);
}

TEST_F(DiscOrderTest, AFullDiskLeavesEveryFileAsItWas) {
  // Needs a 1 MiB tmpfs at the temporary directory; where one cannot be mounted the test is
  // skipped with the reason given.
  if (const auto why = MountSmallTmpfs(dir.path(), 1 << 20)) GTEST_SKIP() << *why;
  // A fresh tmpfs starts empty, so the folders are made again on it.
  MakeFolders(location.catalogFolder());
  MakeFolders(location.PhotoFolder);
  file({kA, kB, {"C", false, true}, kD});
  WriteFile(catalog("k0"), "0\r\n1\r\n3\r\n");
  // Fill the disk to its last byte.
  {
    const std::string block(4096, 'x');
    FILE* filler = std::fopen((dir / "filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    // Writes 4096-byte blocks until one comes up short, leaving the change no room to write.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fclose(filler);
  }
  // The snapshot is taken after filling, so it holds the filler as well.
  const Files before = files();
  const DiscListChange result = change(DiscRenumbering::Removal(1, 4));
  EXPECT_FALSE(result.discList);
  ASSERT_TRUE(result.failure);
  // The failure must carry the disk-full error itself.
  EXPECT_EQ(result.failure->reason, std::errc::no_space_on_device);
  EXPECT_EQ(files(), before);
}

// plyty lists two discs while the change claims three; the mismatch is refused, no file changes,
// and the failure names the disc list.
TEST_F(DiscOrderTest, ADiscListThatDoesNotMatchTheCountIsRefused) {
  file({kA, kB});
  const Files before = files();
  const DiscListChange result = change(DiscRenumbering::Removal(0, 3));
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(result.failure->file, catalog("plyty"));
  EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace spinfolio::test
