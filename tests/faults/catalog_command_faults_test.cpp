// The catalog commands against a failure of each of their file operations: the catalog and photo
// folders are exactly as before the command or exactly as after it (or, when taking the change
// back failed too, become so once the interrupted change is settled, as the next command or start
// does), and a command that did not happen says which file failed and why.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "acquire/disc_filing.h"
#include "catalog/categories.h"
#include "catalog/change_journal.h"
#include "catalog/disc_order.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "tests/faults/fault_cases.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

// A catalog of three discs, the first two with photos, the second with a description, and three
// categories, the first and the third with members.
class CatalogScene {
 public:
  CatalogScene() {
    location.TempRoot = dir_.path();
    location.CatalogFolderName = "spinfoliotemp_1/";
    location.ArchivePath = dir_ / "data/album.sfa";
    location.PhotoFolder = dir_ / "data/album-graph/";
    const std::string folder = location.catalogFolder();
    WriteFile(folder + kDiscListFile, "<n>One</n>\r\n<f><n>Two</n><p>\r\n<n>Three</n>\r\n");
    for (int disc = 0; disc < 3; ++disc) {
      WriteFile(folder + ContentFileName(disc),
                "<d>/</d>\r\nfile " + std::to_string(disc) + "\r\n");
    }
    WriteFile(folder + DescriptionFileName(1), "About two\r\n");
    WriteFile(location.PhotoFolder + PhotoFileName(0), "photo of one");
    WriteFile(location.PhotoFolder + PhotoFileName(1), "photo of two");
    WriteFile(folder + kCategoryListFile, "<n>Films</n>\r\n<n>Music</n>\r\n<n>Games</n>\r\n");
    WriteFile(folder + MemberFileName(0), "0\r\n2\r\n");
    WriteFile(folder + MemberFileName(2), "1\r\n");
    WriteFile(dir_ / "new.jpg", "a new photo");
  }

  std::vector<std::string> roots() const {
    return {location.catalogFolder(), location.PhotoFolder};
  }
  std::string newPhoto() const { return dir_ / "new.jpg"; }

  /// Both folders: the catalog's files, and the photos under "photos/".
  FolderSnapshot state() const {
    FolderSnapshot state = SnapshotOf(location.catalogFolder());
    for (const auto& [name, bytes] : SnapshotOf(location.PhotoFolder))
      state["photos/" + name] = bytes;
    return state;
  }

  CatalogLocation location;

 private:
  const EnvironmentValue scenes_{"TMPDIR", ScenesFolder()};
  TempDir dir_;
};

struct CatalogCommand {
  const char* name;
  std::function<std::optional<FileFailure>(const CatalogScene&)> run;
};

std::optional<FileFailure> Failure(const CategoryListChange& change) { return change.failure; }

// A renumbering that did not happen reports its failure; one that happened may still report a
// clean-up that failed, which is no failure of the command.
std::optional<FileFailure> Failure(const DiscListChange& change) {
  return change.discList ? std::nullopt : change.failure;
}

DiscData NewDisc(const CatalogScene& scene) {
  DiscData disc;
  disc.name = "Four";
  disc.type = 4;
  disc.description = {"About four"};
  disc.hasPhoto = true;
  disc.photoSource = scene.newPhoto();
  return disc;
}

const std::vector<CatalogCommand>& Commands() {
  static const std::vector<CatalogCommand> commands{
      {"file a new disc",
       [](const CatalogScene& scene) -> std::optional<FileFailure> {
         Lines discs;
         return FileNewDisc(scene.location, 3, NewDisc(scene), {}, {"<d>/</d>", "four"}, discs);
       }},
      {"change a disc's data",
       [](const CatalogScene& scene) -> std::optional<FileFailure> {
         DiscData disc = NewDisc(scene);
         disc.name = "Two renamed";
         Lines discs;
         return ChangeDisc(scene.location, 1, disc, {}, discs);
       }},
      {"add a category",
       [](const CatalogScene& scene) {
         return Failure(AddCategory(scene.location.catalogFolder(), "Books"));
       }},
      {"rename a category",
       [](const CatalogScene& scene) {
         return Failure(RenameCategory(scene.location.catalogFolder(), 1, "Songs"));
       }},
      {"remove a category",
       [](const CatalogScene& scene) {
         return Failure(RemoveCategory(scene.location.catalogFolder(), 0));
       }},
      {"move a category",
       [](const CatalogScene& scene) {
         return Failure(MoveCategory(scene.location.catalogFolder(), 0, CategoryMove::Down));
       }},
      {"store a category's members",
       [](const CatalogScene& scene) {
         return StoreCategoryMembers(scene.location.catalogFolder(), 0, {1, 2});
       }},
      {"remove a disc",
       [](const CatalogScene& scene) {
         return Failure(RenumberDiscs(scene.location, DiscRenumbering::Removal(0, 3), 3));
       }},
      {"reorder the discs",
       [](const CatalogScene& scene) {
         return Failure(RenumberDiscs(scene.location, DiscRenumbering::Move(0, 2, 3), 3));
       }},
  };
  return commands;
}

class CatalogCommandFaults : public ::testing::TestWithParam<CatalogCommand> {};

TEST_P(CatalogCommandFaults, EveryFailureLeavesTheCatalogBeforeOrAfterAndIsReported) {
  const CatalogCommand& command = GetParam();
  FolderSnapshot before;
  FolderSnapshot after;
  std::vector<FaultPoint> points;
  {
    CatalogScene scene;
    before = scene.state();
    points = CountedOperations(scene.roots(), [&] { EXPECT_EQ(command.run(scene), std::nullopt); });
    after = scene.state();
  }
  ASSERT_NE(before, after);
  ASSERT_FALSE(points.empty());
  RecordProperty("points", static_cast<int>(points.size()));

  for (const FailureCase& failure : Failures()) {
    for (long n = 1; n <= static_cast<long>(points.size()); ++n) {
      SCOPED_TRACE(RunName(points[static_cast<std::size_t>(n - 1)], n, failure));
      CatalogScene scene;
      std::optional<FileFailure> reported;
      {
        const ArmedFault fault(scene.roots(), n, failure.action);
        reported = command.run(scene);
        EXPECT_TRUE(fault.fired());
      }
      FolderSnapshot state = scene.state();
      if (state != before && state != after) {
        // Taking the change back failed as well: its journal stays, and settling it (as the next
        // command or start does) must bring back one of the two.
        EXPECT_FALSE(SettleInterruptedChange(scene.location.catalogFolder()));
        state = scene.state();
        EXPECT_TRUE(state == before || state == after)
            << "before:" << Differences(before, state) << "\nafter:" << Differences(after, state);
      }
      if (state == before) {
        ASSERT_TRUE(reported.has_value()) << "a command that did not happen said nothing";
        EXPECT_FALSE(reported->file.empty());
        EXPECT_EQ(reported->reason, std::error_code(failure.error, std::generic_category()))
            << reported->reason.message();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, CatalogCommandFaults, ::testing::ValuesIn(Commands()),
                         [](const auto& run) {
                           std::string name = run.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace spinfolio::test
