// The archive save against a failure of each of its file operations: the archive is the old one
// or the new one whole, a failure is reported with the file and the system's reason, a catalog
// that was not saved stays as it was, and nothing is left that a later run would take for a
// catalog.

#include <gtest/gtest.h>

#include <optional>

#include "archive/archive_writer.h"
#include "catalog/catalog_folder.h"
#include "common/catalog_names.h"
#include "common/text_file.h"
#include "tests/archive/archive_fixture.h"
#include "tests/faults/fault_cases.h"
#include "tests/support/folder_snapshot.h"

namespace spinfolio::test {
namespace {

using archive::SaveOutcome;
using archive::test::RecordingProgress;

// A catalog opened from an archive of two discs and changed since: a third disc with a photo
// and a description, and a category.
class SaveScene {
 public:
  SaveScene() {
    writeCatalog({"<n>One</n>", "<n>Two</n>"}, {});
    RecordingProgress quiet;
    EXPECT_EQ(archive::WriteArchive(request(false), quiet), SaveOutcome::Saved);
    writeCatalog({"<n>One</n>", "<n>Two</n>", "<f><n>Three</n>"}, {"<n>Films</n>"});
    WriteFile(catalog() + DescriptionFileName(2), "About the third disc\r\n");
    WriteFile(catalog() + MemberFileName(0), "2\r\n");
    WriteFile(photos() + PhotoFileName(2), std::string(3000, 'j'));
  }

  std::string tempRoot() const { return dir_ / "tmp/"; }
  std::string catalog() const { return tempRoot() + kFolderName; }
  std::string data() const { return dir_ / "data/"; }
  std::string archivePath() const { return data() + "spinfolio.sfa"; }
  std::string photos() const { return PhotoFolderFor(archivePath()); }
  std::vector<std::string> roots() const { return {tempRoot(), data()}; }

  SaveOutcome save(bool closing) { return archive::WriteArchive(request(closing), progress); }

  RecordingProgress progress;

 private:
  static constexpr char kFolderName[] = "spinfoliotemp_202612131000/";

  SaveArchiveRequest request(bool closing) const {
    SaveArchiveRequest request;
    request.closeCatalog = closing;
    request.title = "Spinfolio";
    request.archivePath = archivePath();
    request.tempRoot = tempRoot();
    request.catalogFolderName = kFolderName;
    request.photosInside = true;
    return request;
  }

  void writeCatalog(const Lines& discs, const Lines& categories) const {
    std::string list;
    for (std::size_t disc = 0; disc < discs.size(); ++disc) {
      list += discs[disc] + "\r\n";
      WriteFile(catalog() + ContentFileName(static_cast<int>(disc)),
                "<d>/</d>\r\nfile" + std::to_string(disc) + "\r\n");
    }
    WriteFile(catalog() + kDiscListFile, list);
    std::string categoryList;
    for (const std::string& category : categories) categoryList += category + "\r\n";
    WriteFile(catalog() + kCategoryListFile, categoryList);
  }

  const EnvironmentValue scenes_{"TMPDIR", ScenesFolder()};
  TempDir dir_;
};

class ArchiveSaveFaults : public ::testing::TestWithParam<bool> {};

TEST_P(ArchiveSaveFaults, EveryFailureLeavesTheOldArchiveOrTheNewOneAndIsReported) {
  const bool closing = GetParam();
  std::vector<FaultPoint> points;
  std::string newArchive;
  {
    SaveScene scene;
    points = CountedOperations(scene.roots(),
                               [&] { EXPECT_EQ(scene.save(closing), SaveOutcome::Saved); });
    newArchive = ReadFile(scene.archivePath());
  }
  ASSERT_GE(points.size(), 4u);  // at least the new file's creation, a write, its close, the rename
  RecordProperty("points", static_cast<int>(points.size()));

  for (const FailureCase& failure : Failures()) {
    for (long n = 1; n <= static_cast<long>(points.size()); ++n) {
      SCOPED_TRACE(RunName(points[static_cast<std::size_t>(n - 1)], n, failure));
      SaveScene scene;
      const std::string oldArchive = ReadFile(scene.archivePath());
      const FolderSnapshot catalogBefore = SnapshotOf(scene.catalog());
      const FolderSnapshot dataBefore = SnapshotOf(scene.data());
      std::optional<SaveOutcome> outcome;
      {
        const ArmedFault fault(scene.roots(), n, failure.action);
        outcome = scene.save(closing);
        EXPECT_TRUE(fault.fired());
      }
      const std::string archive = ReadFile(scene.archivePath());
      if (archive == oldArchive) {
        EXPECT_EQ(outcome, SaveOutcome::Failed);
        ASSERT_EQ(scene.progress.errors.size(), 1u);
        const std::string& message = scene.progress.errors[0];
        EXPECT_NE(message.find(scene.archivePath()), std::string::npos) << message;
        EXPECT_NE(message.find(ReasonText(failure.error)), std::string::npos) << message;
        // Nothing changed, and no half-written archive is left beside the old one.
        EXPECT_EQ(SnapshotOf(scene.data()), dataBefore)
            << Differences(dataBefore, SnapshotOf(scene.data()));
        EXPECT_EQ(SnapshotOf(scene.catalog()), catalogBefore)
            << Differences(catalogBefore, SnapshotOf(scene.catalog()));
      } else {
        EXPECT_EQ(archive, newArchive);
        if (!closing) {
          EXPECT_EQ(SnapshotOf(scene.catalog()), catalogBefore);
        }
      }
      // Whatever stays of the catalog folder is offered back only when whole.
      for (const LeftoverCatalog& leftover : FindLeftoverCatalogs(scene.tempRoot())) {
        EXPECT_EQ(SnapshotOf(scene.tempRoot() + leftover.name), catalogBefore)
            << "offered: " << leftover.name
            << Differences(catalogBefore, SnapshotOf(scene.tempRoot() + leftover.name));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SaveAndClose, ArchiveSaveFaults, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "Closing" : "Keeping"; });

}  // namespace
}  // namespace spinfolio::test
