// Unpacking and packing under bad conditions: full and unwritable temp roots, archives that
// cannot be read, members that cannot be read, and links planted where files are written.

#include <sys/stat.h>
#include <unistd.h>

#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "tests/archive/archive_fixture.h"
#include "tests/support/system_limits.h"

namespace spinfolio::archive::test {
namespace {

using spinfolio::test::MountSmallTmpfs;
using spinfolio::test::PermissionsApply;

// Bytes that do not compress, so that an archive's size on disk is its content's.
std::string Noise(std::size_t size, std::uint32_t seed) {
  // Each byte is the top eight bits of a linear congruential step on the seed, so the seed alone
  // fixes the stream and different seeds give different streams.
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<char>(seed >> 24);
  }
  return bytes;
}

// True as soon as any message contains the text as a substring; an empty list of errors always
// gives false.
bool HasText(const std::vector<std::string>& errors, const std::string& text) {
  for (const auto& error : errors) {
    if (error.find(text) != std::string::npos) return true;
  }
  return false;
}

// Adds a large archive to the shared fixture, plus open and save calls that keep every argument
// from openArguments and saveArguments except the temporary root they unpack into or pack from.
class ArchiveSafety : public ArchiveFixture {
 protected:
  /// An archive of 43 members, 3.6 MB that do not compress, written through a catalog folder
  /// that is then removed; the archive's bytes.
  std::string writeLargeArchive() {
    std::string discList;
    std::vector<std::pair<std::string, std::string>> files;
    // 41 discs of 88000 bytes each come to 3,608,000 bytes of content; the disc list and the empty
    // category list bring the member count to 43.
    for (int disc = 0; disc < 41; ++disc) {
      // One "<n>" line per disc, ended by CRLF, so the disc list names exactly as many discs as
      // there are content files.
      discList += "<n>Disc " + std::to_string(disc) + "</n>\r\n";
      // Each disc gets its own seed, so no two content files are alike and none shrinks when
      // packed.
      files.emplace_back(ContentFileName(disc), Noise(88000, static_cast<std::uint32_t>(disc)));
    }
    files.emplace_back(kDiscListFile, discList);
    files.emplace_back(kCategoryListFile, "");
    writeCatalog(files);
    EXPECT_EQ(save(true, true), SaveOutcome::Saved);
    // Clearing the recorder drops what this save reported, so the tests see only what the
    // following open or save reports.
    progress = {};
    return ReadFile(archive());
  }

  // The open reports into the fixture's progress recorder, so errors add up there until it is
  // reset.
  OpenOutcome openInto(const std::string& tempRoot) {
    auto arguments = openArguments();
    arguments.tempRoot = tempRoot;
    return ReadArchive(arguments, progress);
  }

  // The closing flag is passed through; the second argument to saveArguments is always true here.
  SaveOutcome saveFrom(const std::string& tempRoot, bool closing) {
    auto arguments = saveArguments(closing, true);
    arguments.tempRoot = tempRoot;
    return WriteArchive(arguments, progress);
  }
};

TEST_F(ArchiveSafety, FullTempRootStopsTheUnpackAndTheArchiveIsNeverPackedOverFromIt) {
  const std::string before = writeLargeArchive();
  const std::string small = dir / "small/";
  MakeFolders(small);
  // 1 << 20 is 1,048,576 bytes, under a third of the 3,608,000 bytes of disc content, so the
  // unpack has to run out of space. When the mount cannot be made, the helper returns a reason and
  // the test is skipped.
  if (const auto why = MountSmallTmpfs(small, 1 << 20)) GTEST_SKIP() << *why;

  EXPECT_EQ(openInto(small), OpenOutcome::Incomplete);
  ASSERT_EQ(progress.errors.size(), 1u);
  // Only the start of the file name is matched, because which "cd" member was being written when
  // space ran out depends on the filesystem.
  EXPECT_NE(progress.errors[0].find("could not be opened completely: the file \"" + small +
                                    kFolderName + "cd"),
            std::string::npos)
      << progress.errors[0];
  EXPECT_TRUE(HasText(progress.errors, "No space left on device"));
  EXPECT_TRUE(HasText(progress.errors, "Your archive was not changed"));
  // The unpack-pending marker stays in the half-filled folder after the failed open.
  EXPECT_TRUE(PathExists(small + kFolderName + kUnpackPendingFile));

  // Neither a save while working nor the closing one replaces the archive.
  for (const bool closing : {false, true}) {
    progress = {};
    // Failed rather than NothingToSave: a partly unpacked folder exists here and is refused. In
    // the unwritable-root test there is no folder at all.
    EXPECT_EQ(saveFrom(small, closing), SaveOutcome::Failed);
    EXPECT_TRUE(HasText(progress.errors, "was not opened completely")) << closing;
    EXPECT_EQ(ReadFile(archive()), before);
    // Even the closing save keeps the partial folder, so nothing is thrown away.
    EXPECT_TRUE(FolderExists(small + kFolderName));
  }
  // The archive itself could be read, so it is not copied aside as damaged.
  EXPECT_FALSE(PathExists(archive() + ".damaged"));
}

TEST_F(ArchiveSafety, AFileThatCannotBeMadeStopsTheUnpackAndSaysWhich) {
  // Two discs, so both cd0 and cd1 are unpacked, with cd0 first.
  writeCatalog({{"plyty", "<n>A</n>\r\n<n>B</n>\r\n"}, {"cd0", "a"}, {"cd1", "b"}});
  ASSERT_EQ(save(true, true), SaveOutcome::Saved);
  const std::string before = ReadFile(archive());
  // A folder in the place of a member's file: it cannot be made, whatever the rights.
  MakeFolders(catalog() + "cd0");
  EXPECT_EQ(open(), OpenOutcome::Incomplete);
  ASSERT_EQ(progress.errors.size(), 1u);
  EXPECT_NE(progress.errors[0].find("the file \"" + catalog() + "cd0\" could not be written: "),
            std::string::npos)
      << progress.errors[0];
  EXPECT_FALSE(PathExists(catalog() + "cd1"));  // nothing more is written after a failure
  EXPECT_TRUE(PathExists(catalog() + kUnpackPendingFile));
  // The half-unpacked catalog is refused, and the archive stays byte for byte as it was.
  EXPECT_EQ(save(true, true), SaveOutcome::Failed);
  EXPECT_EQ(ReadFile(archive()), before);
}

TEST_F(ArchiveSafety, UnwritableTempRootOpensNothingAndSavesNothing) {
  const std::string before = writeLargeArchive();
  const std::string locked = dir / "locked/";
  MakeFolders(locked);
  // Mode 0555 leaves the folder readable and enterable but not writable, so nothing can be created
  // inside it.
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  PermissionsApply permissions;
  EXPECT_EQ(openInto(locked), OpenOutcome::Incomplete);
  EXPECT_TRUE(HasText(progress.errors, "Permission denied"));
  EXPECT_TRUE(HasText(progress.errors, "Your archive was not changed"));
  for (const bool closing : {false, true}) {
    // NothingToSave, because no catalog folder could be made under the locked root, so there is
    // nothing to pack.
    EXPECT_EQ(saveFrom(locked, closing), SaveOutcome::NothingToSave);
    EXPECT_EQ(ReadFile(archive()), before);
  }
}

TEST_F(ArchiveSafety, ArchiveThatCannotBeReadIsReportedAndNeverSavedOver) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", "a"}});
  ASSERT_EQ(save(true, true), SaveOutcome::Saved);
  const std::string before = ReadFile(archive());
  // Mode 0 removes every right, so reading the archive fails with "Permission denied".
  ASSERT_EQ(::chmod(archive().c_str(), 0), 0);
  {
    PermissionsApply permissions;
    EXPECT_EQ(open(), OpenOutcome::Incomplete);
  }
  ASSERT_EQ(progress.errors.size(), 1u);
  // The whole message is fixed: the path, the system's error text, and the promise that the
  // archive is not overwritten.
  EXPECT_EQ(progress.errors[0], "The archive \"" + archive() +
                                    "\" cannot be read: Permission denied.\nIt was not changed, "
                                    "and the catalog opened in its place is not saved over it.");
  // An archive that cannot be read is not copied aside, unlike a damaged one.
  EXPECT_FALSE(PathExists(archive() + ".damaged"));
  // The empty catalog opened in the archive's place is refused, as the message promised.
  EXPECT_EQ(save(true, true), SaveOutcome::Failed);
  // The rights are restored so that the final comparison can read the file.
  ASSERT_EQ(::chmod(archive().c_str(), 0644), 0);
  EXPECT_EQ(ReadFile(archive()), before);
}

TEST_F(ArchiveSafety, APipeOrAFolderInTheArchivesPlaceIsRefusedAtOnce) {
  MakeFolders(dir / "data");
  ASSERT_EQ(::mkfifo(archive().c_str(), 0600), 0);  // opening it to read would wait forever
  // The open returns Incomplete without reading from the pipe, so the test does not block.
  EXPECT_EQ(open(), OpenOutcome::Incomplete);
  ::unlink(archive().c_str());
  // A folder now takes the archive's path for the second attempt.
  MakeFolders(archive());
  auto arguments = openArguments();
  // Language index 1 makes the second report appear in the other language. The recorder is not
  // reset, so both reports are kept, hence two errors.
  arguments.languageIndex = 1;
  EXPECT_EQ(ReadArchive(arguments, progress), OpenOutcome::Incomplete);
  ASSERT_EQ(progress.errors.size(), 2u);
  EXPECT_NE(progress.errors[0].find("cannot be read: it is not a regular file."),
            std::string::npos);
  EXPECT_NE(progress.errors[1].find("nie jest zwykłym plikiem"), std::string::npos);
}

TEST_F(ArchiveSafety, MemberThatCannotBeReadFailsTheSave) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", "first"}});
  ASSERT_EQ(save(), SaveOutcome::Saved);
  const std::string before = ReadFile(archive());
  // The changed catalog adds a photo, which writeCatalog places in the photo folder (see the check
  // on photos() below).
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", "changed"}, {"cd0.jpg", "photo"}});
  // With cd0 unreadable, packing fails part way through the member list.
  ASSERT_EQ(::chmod((catalog() + "cd0").c_str(), 0), 0);
  {
    PermissionsApply permissions;
    EXPECT_EQ(save(true, true), SaveOutcome::Failed);
  }
  ASSERT_EQ(progress.errors.size(), 1u);
  EXPECT_EQ(progress.errors[0], "The archive \"" + archive() +
                                    "\" could not be saved: the file \"" + catalog() +
                                    "cd0\" could not be packed: Permission denied.\nThe previous "
                                    "archive has been left unchanged and the catalog is kept.");
  // Although the save was a closing one, the archive, the changed cd0 and the photo are all still
  // there.
  EXPECT_EQ(ReadFile(archive()), before);
  ::chmod((catalog() + "cd0").c_str(), 0644);
  EXPECT_EQ(ReadFile(catalog() + "cd0"), "changed");
  EXPECT_EQ(ReadFile(photos() + "cd0.jpg"), "photo");
}

TEST_F(ArchiveSafety, FolderWithoutACatalogNeverReplacesTheArchive) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", "a"}});
  ASSERT_EQ(save(), SaveOutcome::Saved);
  const std::string before = ReadFile(archive());
  // Without the disc list the folder no longer counts as a catalog, so even a closing save packs
  // nothing and leaves the archive alone.
  ASSERT_FALSE(DeleteFileAt(catalog() + "plyty"));
  EXPECT_EQ(save(true, true), SaveOutcome::NothingToSave);
  EXPECT_EQ(ReadFile(archive()), before);
}

TEST_F(ArchiveSafety, LinkedPhotoFolderIsRemovedAsALinkAndItsTargetKept) {
  const std::string pictures = dir / "pictures/";
  WriteFile(pictures + "holiday.jpg", "mine");
  WriteFile(pictures + "cd0.jpg", "photo");
  MakeFolders(dir / "data");
  // The photo folder is a symbolic link to a folder the user owns, which holds a file that does
  // not belong to the catalog.
  ASSERT_EQ(::symlink(pictures.c_str(), (dir / "data/spinfolio-graph").c_str()), 0);
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", "a"}});
  ASSERT_EQ(save(true, true), SaveOutcome::Saved);
  // The closing save removes the link itself, while both files in the target folder survive.
  EXPECT_FALSE(PathExists(dir / "data/spinfolio-graph"));
  EXPECT_EQ(ReadFile(pictures + "holiday.jpg"), "mine");
  EXPECT_EQ(ReadFile(pictures + "cd0.jpg"), "photo");
  // The photo reached through the link was still packed into the archive.
  EXPECT_NE(Inflated(ReadFile(archive())).find("photo"), std::string::npos);
}

TEST_F(ArchiveSafety, LinksPlantedWhereFilesAreWrittenNeverRedirectAWrite) {
  const std::string victim = dir / "victim";
  WriteFile(victim, "precious");
  // Creates the parent folders, then a symbolic link to the victim. An ASSERT inside the lambda
  // only leaves the lambda, and the test goes on.
  const auto plant = [&victim](const std::string& at) {
    MakeFolders(std::filesystem::path(at).parent_path());
    ASSERT_EQ(::symlink(victim.c_str(), at.c_str()), 0) << at;
  };
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", "content"}, {"cd0.jpg", "photo"}});
  // ".saving" is the temporary name the save writes to before replacing the archive.
  plant(archive() + ".saving");
  ASSERT_EQ(save(true, true), SaveOutcome::Saved);
  EXPECT_EQ(ReadFile(victim), "precious");

  // Links sit where the open will write the disc list, a content file and a photo.
  plant(catalog() + "plyty");
  plant(catalog() + "cd0");
  plant(photos() + "cd0.jpg");
  ASSERT_EQ(open(), OpenOutcome::Opened);
  EXPECT_EQ(ReadFile(victim), "precious");
  // The files now hold the archive's content while the victim is unchanged, so each link was
  // replaced rather than written through.
  EXPECT_EQ(ReadFile(catalog() + "cd0"), "content");
  EXPECT_EQ(ReadFile(photos() + "cd0.jpg"), "photo");

  // The copy of a damaged archive, too.
  WriteFile(archive(), "not an archive");
  plant(archive() + ".damaged");
  EXPECT_EQ(open(), OpenOutcome::Damaged);
  EXPECT_EQ(ReadFile(victim), "precious");
  // The copy now lives at the planted path as a regular file holding the bad bytes.
  EXPECT_EQ(ReadFile(archive() + ".damaged"), "not an archive");
}

}  // namespace
}  // namespace spinfolio::archive::test
