// The category rules on a catalog folder: names, members and the file work of the commands.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

#include "catalog/categories.h"
#include "common/file_ops.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

// Member files by category index, each as its bytes.
using MemberFiles = std::map<int, std::string>;

// Checks the category functions against a real temporary folder: the name rules, reading a name
// from a category line, and how add, rename, remove and move rewrite the list file "kat" and the
// member files k0, k1 and so on. The fixture owns a TempDir and wraps the shared file helpers.
// Each test writes its starting files, calls one function with folder(), and compares the bytes
// left behind. members() takes a snapshot of whichever member files exist, so a whole folder state
// compares as one map. The parameterized suites reuse the fixture through WithParamInterface, and
// the failure checks compare the reported path with folder() joined directly to a file name.
class CategoryRulesTest : public ::testing::Test {
 protected:
  const std::string& folder() const { return dir.path(); }
  void write(const std::string& name, const std::string& bytes) const {
    // Names may hold a slash, as in "kt1/stuck", which puts a folder where a member or swap file
    // is expected.
    WriteFile(dir / name, bytes);
  }
  std::string read(const std::string& name) const { return ReadFile(dir / name); }
  bool exists(const std::string& name) const { return PathExists(dir / name); }

  void writeMembers(const MemberFiles& files) const {
    // Each key becomes the name k<index>: key 2 with bytes "3\r\n" is written as file k2 holding
    // "3\r\n".
    for (const auto& [category, bytes] : files) write("k" + std::to_string(category), bytes);
  }
  // Every member file k0 … k9 that lies in the folder.
  MemberFiles members() const {
    // Only indices 0 to 9 are probed. An absent file is left out of the map rather than stored as
    // empty, so a test can tell a deleted member file from an emptied one.
    MemberFiles found;
    for (int category = 0; category < 10; ++category) {
      const std::string name = "k" + std::to_string(category);
      if (exists(name)) found[category] = read(name);
    }
    return found;
  }

  TempDir dir;
};

// Three category lines A, B and C, each ending in CR LF; the rename, remove and move expectations
// are edits of these bytes.
constexpr char kAbc[] = "<n>A</n>\r\n<n>B</n>\r\n<n>C</n>\r\n";

// Pairs a candidate name with the answer IsCategoryNameUsable must give.
struct NameCase {
  const char* name;
  bool usable;
};

class CategoryNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CategoryNameTest, OnlyNamesThatKeepTheLineWholeAreUsable) {
  EXPECT_EQ(IsCategoryNameUsable(GetParam().name), GetParam().usable);
}

// An empty name, a CR or LF, and the lowercase tags <n> or </n> are refused. "<N>" and other
// markup such as <p> pass, so the tag check is case sensitive.
INSTANTIATE_TEST_SUITE_P(Names, CategoryNameTest,
                         ::testing::Values(NameCase{"Filmy", true}, NameCase{"Zdjęcia <p>", true},
                                           NameCase{"<N>", true}, NameCase{"", false},
                                           NameCase{"a\nb", false}, NameCase{"a\rb", false},
                                           NameCase{"x<n>y", false}, NameCase{"x</n>", false}),
                         [](const ::testing::TestParamInfo<NameCase>& param) {
                           // The suffix is built from the index because the names hold characters
                           // a test name cannot carry.
                           return "Case" + std::to_string(param.index);
                         });

TEST(CategoryNameAtTest, ReadsTheNameOfALineThatIsThere) {
  // The second line has text after </n> and still yields "Gry". A line without tags, an index past
  // the end and -1 all give an empty name instead of failing.
  const Lines categories = {"<n>Filmy</n>", "<n>Gry</n>x", "bez nazwy"};
  const struct {
    int category;
    const char* name;
  } cases[] = {{0, "Filmy"}, {1, "Gry"}, {2, ""}, {3, ""}, {-1, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(CategoryNameAt(categories, c.category), c.name) << c.category;
}

// The match is exact and case sensitive: "filmy" is free while "Filmy" is taken, and neither
// "Film" nor "Gry" is held, since "<n>Gry</n>x" is not exactly the tagged name. skipIndex ignores
// that one line, so category 0 may keep "Filmy" yet still cannot take "Muzyka".
TEST_F(CategoryRulesTest, ANameIsFreeUnlessAnotherLineHoldsItExactly) {
  write("kat", "<n>Filmy</n>\r\n<n>Muzyka</n>\r\n<n>Gry</n>x\r\n");
  struct {
    const char* name;
    int skipIndex;
    bool free;
  } const cases[] = {{"Filmy", -1, false}, {"filmy", -1, true}, {"Filmy", 0, true},
                     {"Muzyka", 0, false}, {"Gry", -1, true},   {"Film", -1, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsCategoryNameFree(folder(), c.name, c.skipIndex), c.free)
        << c.name << " skipping " << c.skipIndex;
  }
}

TEST_F(CategoryRulesTest, WithoutACategoryListEveryNameIsFree) {
  // No "kat" is written, so a missing list counts as empty rather than as an error.
  EXPECT_TRUE(IsCategoryNameFree(folder(), "Filmy", -1));
}

TEST_F(CategoryRulesTest, AddingAppendsTheCategoryLine) {
  write("kat", "<n>A</n>\r\n");
  const CategoryListChange change = AddCategory(folder(), "Zdjęcia");
  ASSERT_FALSE(change.failure);
  // The returned lines match what was written, and the new line gets the same CR LF end as the
  // others.
  EXPECT_EQ(change.categories, (Lines{"<n>A</n>", "<n>Zdjęcia</n>"}));
  EXPECT_EQ(read("kat"), "<n>A</n>\r\n<n>Zdjęcia</n>\r\n");
}

TEST_F(CategoryRulesTest, RenamingReplacesOnlyItsLine) {
  write("kat", kAbc);
  ASSERT_FALSE(RenameCategory(folder(), 1, "Bb").failure);
  // The lines before and after index 1 keep their exact bytes.
  EXPECT_EQ(read("kat"), "<n>A</n>\r\n<n>Bb</n>\r\n<n>C</n>\r\n");
}

// before and after are whole-folder member maps, and title becomes the test name.
struct RemoveCase {
  const char* title;
  MemberFiles before;
  int removed;
  const char* categoriesAfter;
  MemberFiles after;
};

class RemoveCategoryTest : public CategoryRulesTest,
                           public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveCategoryTest, MemberFilesFollowTheirCategories) {
  const RemoveCase& c = GetParam();
  write("kat", kAbc);
  // A member file is named by its category's index, so removing a category has to shift the member
  // files above it down by one.
  writeMembers(c.before);
  const CategoryListChange change = RemoveCategory(folder(), c.removed);
  ASSERT_FALSE(change.failure);
  EXPECT_EQ(read("kat"), c.categoriesAfter);
  // kAbc has three lines, so two remain after any single removal.
  EXPECT_EQ(change.categories.size(), 2u);
  EXPECT_EQ(members(), c.after);
}

// Removing 0 from {k0:1, k1:2, k2:3} leaves {k0:2, k1:3}. When B has no k1, C's k2 becomes k1 and
// no k0 is left, so gaps move with their categories. Removing the last category only deletes its
// own file.
INSTANTIATE_TEST_SUITE_P(Cases, RemoveCategoryTest,
                         ::testing::Values(RemoveCase{"FirstOfThree",
                                                      {{0, "1\r\n"}, {1, "2\r\n"}, {2, "3\r\n"}},
                                                      0,
                                                      "<n>B</n>\r\n<n>C</n>\r\n",
                                                      {{0, "2\r\n"}, {1, "3\r\n"}}},
                                           RemoveCase{"FirstWhenTheSecondHasNoMembers",
                                                      {{0, "1\r\n"}, {2, "3\r\n"}},
                                                      0,
                                                      "<n>B</n>\r\n<n>C</n>\r\n",
                                                      {{1, "3\r\n"}}},
                                           RemoveCase{"Middle",
                                                      {{0, "1\r\n"}, {1, "2\r\n"}, {2, "3\r\n"}},
                                                      1,
                                                      "<n>A</n>\r\n<n>C</n>\r\n",
                                                      {{0, "1\r\n"}, {1, "3\r\n"}}},
                                           RemoveCase{"Last",
                                                      {{0, "1\r\n"}, {1, "2\r\n"}, {2, "3\r\n"}},
                                                      2,
                                                      "<n>A</n>\r\n<n>B</n>\r\n",
                                                      {{0, "1\r\n"}, {1, "2\r\n"}}}),
                         [](const ::testing::TestParamInfo<RemoveCase>& param) {
                           return param.param.title;
                         });

TEST_F(CategoryRulesTest, RemovingTheOnlyCategoryLeavesAnEmptyList) {
  write("kat", "<n>A</n>\r\n");
  write("k0", "1\r\n");
  const CategoryListChange change = RemoveCategory(folder(), 0);
  ASSERT_FALSE(change.failure);
  EXPECT_TRUE(change.categories.empty());
  // The list file stays but is empty, and the removed category's k0 is deleted.
  EXPECT_EQ(read("kat"), "");
  EXPECT_FALSE(exists("k0"));
}

// category is the index being moved, and move is the direction.
struct MoveCase {
  const char* title;
  MemberFiles before;
  int category;
  CategoryMove move;
  const char* categoriesAfter;
  MemberFiles after;
};

class MoveCategoryTest : public CategoryRulesTest,
                         public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveCategoryTest, MemberFilesAreSwappedWithTheLines) {
  const MoveCase& c = GetParam();
  write("kat", kAbc);
  writeMembers(c.before);
  ASSERT_FALSE(MoveCategory(folder(), c.category, c.move).failure);
  EXPECT_EQ(read("kat"), c.categoriesAfter);
  EXPECT_EQ(members(), c.after);
  // The swap passes through a file named "kt" followed by the moved index, and that file must not
  // remain after a move that succeeds.
  EXPECT_FALSE(exists("kt" + std::to_string(c.category)));
}

// Each category has its own member file holding a distinct disc number, so a swap shows up in the
// bytes.
const MemberFiles kAllMembers = {{0, "1\r\n"}, {1, "2\r\n"}, {2, "3\r\n"}};
// The result of moving B up, or A down: the first two lines of kAbc swapped.
constexpr char kBac[] = "<n>B</n>\r\n<n>A</n>\r\n<n>C</n>\r\n";

// Only existing member files travel: with just k1 present, moving B up or A down leaves a single
// k0 with B's "2". Moving the first up or the last down succeeds but leaves the list and the files
// as they were.
INSTANTIATE_TEST_SUITE_P(Cases, MoveCategoryTest,
                         ::testing::Values(MoveCase{"SecondUp",
                                                    kAllMembers,
                                                    1,
                                                    CategoryMove::Up,
                                                    kBac,
                                                    {{0, "2\r\n"}, {1, "1\r\n"}, {2, "3\r\n"}}},
                                           MoveCase{"SecondUpWhenOnlyItHasMembers",
                                                    {{1, "2\r\n"}},
                                                    1,
                                                    CategoryMove::Up,
                                                    kBac,
                                                    {{0, "2\r\n"}}},
                                           MoveCase{"FirstDownWhenOnlyTheSecondHasMembers",
                                                    {{1, "2\r\n"}},
                                                    0,
                                                    CategoryMove::Down,
                                                    kBac,
                                                    {{0, "2\r\n"}}},
                                           MoveCase{"FirstUpDoesNothing", kAllMembers, 0,
                                                    CategoryMove::Up, kAbc, kAllMembers},
                                           MoveCase{"LastDownDoesNothing", kAllMembers, 2,
                                                    CategoryMove::Down, kAbc, kAllMembers}),
                         [](const ::testing::TestParamInfo<MoveCase>& param) {
                           return param.param.title;
                         });

TEST_F(CategoryRulesTest, ALeftoverSwapFileIsRemovedBeforeAMove) {
  // Only A has members; "kt1" is left from a move that was cut short.
  write("kat", kAbc);
  write("k0", "1\r\n");
  write("kt1", "9\r\n");
  // The stale kt1 must be deleted rather than read as B's members.
  ASSERT_FALSE(MoveCategory(folder(), 1, CategoryMove::Up).failure);
  EXPECT_EQ(read("kat"), kBac);
  EXPECT_EQ(members(), (MemberFiles{{1, "1\r\n"}}));  // B has no members, A's moved with it
  EXPECT_FALSE(exists("kt1"));
}

TEST_F(CategoryRulesTest, ASwapFileThatCannotBeRemovedStopsTheMoveBeforeAnyChange) {
  write("kat", kAbc);
  writeMembers(kAllMembers);
  // kt1 is a folder holding a file, so it cannot be removed as a file.
  write("kt1/stuck", "");
  const CategoryListChange change = MoveCategory(folder(), 1, CategoryMove::Up);
  ASSERT_TRUE(change.failure);
  // The failure names the leftover, and since neither kat nor any member file changed, the move
  // stopped before touching anything.
  EXPECT_EQ(change.failure->file, folder() + "kt1");
  EXPECT_EQ(read("kat"), kAbc);
  EXPECT_EQ(members(), kAllMembers);
}

TEST_F(CategoryRulesTest, ASwapThatFailsHalfWayIsUndone) {
  // A's member "file" is a folder: B's members cannot take its name.
  write("kat", kAbc);
  write("k0/stuck", "");
  write("k1", "2\r\n");
  const CategoryListChange change = MoveCategory(folder(), 1, CategoryMove::Up);
  ASSERT_TRUE(change.failure);
  // The failure names k0, the name B's members could not take. Afterwards B's bytes are back in k1
  // and no kt1 is left, so the half-done swap was rolled back.
  EXPECT_EQ(change.failure->file, folder() + "k0");
  EXPECT_EQ(read("kat"), kAbc);
  EXPECT_EQ(read("k1"), "2\r\n");
  EXPECT_FALSE(exists("kt1"));
}

// A command run on the catalog folder.
struct Command {
  const char* title;
  // Takes the folder and returns the command's change, so one test body can drive every command.
  std::function<CategoryListChange(const std::string& folder)> run;
};

class ReadOnlyCategoryListTest : public CategoryRulesTest,
                                 public ::testing::WithParamInterface<Command> {};

TEST_P(ReadOnlyCategoryListTest, IsReportedAndNoFileChanges) {
  write("kat", kAbc);
  writeMembers(kAllMembers);
  // Read-only permissions on kat make the list write fail with permission_denied.
  ASSERT_EQ(::chmod((dir / "kat").c_str(), 0444), 0);
  const CategoryListChange change = GetParam().run(folder());
  ASSERT_TRUE(change.failure);
  EXPECT_EQ(change.failure->file, folder() + "kat");
  EXPECT_EQ(change.failure->reason, std::errc::permission_denied);
  EXPECT_EQ(read("kat"), kAbc);
  // The member files are checked as well, so a command whose list write fails leaves no renumbered
  // or swapped member file behind.
  EXPECT_EQ(members(), kAllMembers);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ReadOnlyCategoryListTest,
    ::testing::Values(
        Command{"Add", [](const std::string& f) { return AddCategory(f, "D"); }},
        Command{"Rename", [](const std::string& f) { return RenameCategory(f, 0, "D"); }},
        Command{"Remove", [](const std::string& f) { return RemoveCategory(f, 0); }},
        Command{"MoveUp",
                [](const std::string& f) { return MoveCategory(f, 1, CategoryMove::Up); }}),
    [](const ::testing::TestParamInfo<Command>& param) { return param.param.title; });

struct MembersCase {
  const char* title;
  // A null pointer means no k2 is written at all.
  const char* bytes;  // nullptr: no member file
  std::vector<int> discs;
  bool damaged;
};

class ReadMembersTest : public CategoryRulesTest,
                        public ::testing::WithParamInterface<MembersCase> {};

TEST_P(ReadMembersTest, OnlyDiscIndicesOfTheCatalogCount) {
  const MembersCase& c = GetParam();
  if (c.bytes != nullptr) write("k2", c.bytes);
  // Category 2 in a catalog of five discs, so only the disc indices 0 to 4 are valid.
  const CategoryMembers members = ReadCategoryMembers(folder(), 2, 5);
  EXPECT_EQ(members.discs, c.discs);
  EXPECT_EQ(members.damaged, c.damaged);
}

// Lines may end in CR LF, LF or CR alone, the file order is kept, and a leading zero still reads
// as the number. Any line that is not a plain number in range, including an empty one, is dropped
// and marks the file damaged, while the good lines around it stay: of "5" and "4" only 4 survives.
// Spaces, a minus sign and an overflowing number are refused, not trimmed or wrapped.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadMembersTest,
    ::testing::Values(MembersCase{"Missing", nullptr, {}, false},
                      MembersCase{"Empty", "", {}, false},
                      MembersCase{"InFileOrder", "3\r\n0\n4\r", {3, 0, 4}, false},
                      MembersCase{"LeadingZero", "01\r\n", {1}, false},
                      MembersCase{"Word", "1\r\nx\r\n2\r\n", {1, 2}, true},
                      MembersCase{"EmptyLine", "1\r\n\r\n2\r\n", {1, 2}, true},
                      MembersCase{"PastTheLastDisc", "5\r\n4\r\n", {4}, true},
                      MembersCase{"Negative", "-1\r\n", {}, true},
                      MembersCase{"Spaces", " 1\r\n1 \r\n", {}, true},
                      MembersCase{"TooLarge", "99999999999999999999\r\n", {}, true}),
    [](const ::testing::TestParamInfo<MembersCase>& param) { return param.param.title; });

TEST_F(CategoryRulesTest, StoredMembersAreAscendingAndEachOnce) {
  write("k1", "2\r\n");
  // {5, 0, 3, 0} is sorted and the duplicate dropped, so "0\r\n3\r\n5\r\n" replaces the old "2".
  ASSERT_FALSE(StoreCategoryMembers(folder(), 1, {5, 0, 3, 0}));
  EXPECT_EQ(read("k1"), "0\r\n3\r\n5\r\n");
}

TEST_F(CategoryRulesTest, StoringNoMembersKeepsTheOldOnes) {
  write("k1", "2\r\n");
  // An empty list reports no failure but writes nothing: k1 keeps "2" and k0 is never created.
  EXPECT_FALSE(StoreCategoryMembers(folder(), 1, {}));
  EXPECT_EQ(read("k1"), "2\r\n");
  EXPECT_FALSE(StoreCategoryMembers(folder(), 0, {}));
  EXPECT_FALSE(exists("k0"));
}

TEST_F(CategoryRulesTest, AReadOnlyMemberFileIsReportedAndKept) {
  write("k1", "2\r\n");
  ASSERT_EQ(::chmod((dir / "k1").c_str(), 0444), 0);
  const auto failure = StoreCategoryMembers(folder(), 1, {0});
  ASSERT_TRUE(failure);
  // The failure names the read-only file, and its old bytes stay.
  EXPECT_EQ(failure->file, folder() + "k1");
  EXPECT_EQ(read("k1"), "2\r\n");
}

}  // namespace
}  // namespace spinfolio::test
