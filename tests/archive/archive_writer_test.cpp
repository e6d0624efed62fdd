// Packing a catalog folder into an archive.

#include <sys/stat.h>

#include "archive/archive_format.h"
#include "common/file_ops.h"
#include "tests/archive/archive_fixture.h"

namespace spinfolio::archive::test {
namespace {

// Member names in list order, so that orders can be compared without paths or sizes.
std::vector<std::string> Names(const std::vector<Member>& members) {
  std::vector<std::string> names;
  for (const auto& member : members) names.push_back(member.name);
  return names;
}

// A member as it stands in the container.
std::string MemberBytes(const std::string& name, const std::string& content) {
  // Four-byte little-endian size: byte i holds bits 8i to 8i+7. For example, the 14 bytes of
  // "<n>a.txt</n>\r\n" give 0E 00 00 00.
  std::string size(4, '\0');
  for (int i = 0; i < 4; ++i) size[i] = static_cast<char>((content.size() >> (8 * i)) & 0xFF);
  // The name field is always 100 bytes, padded with NULs, followed by the size and then the
  // content.
  return name + std::string(100 - name.size(), '\0') + size + content;
}

TEST_F(ArchiveFixture, MembersInArchiveOrder) {
  writeCatalog({{"plyty", "<n>A</n>\r\n<n>B</n>\r\n<n>C</n>\r\n"},
                {"kat", "<n>K</n>\r\n"},
                {"cd0", ""},
                {"cd1", "x"},
                {"cd1.jpg", "jpeg"},
                {"op1", "opis"},
                {"cd2", ""},
                {"op0", "o"},
                {"k0", "1\r\n"},
                // Not part of the catalog: indices at or above the counts and short-lived names.
                {"cd5", "stale"},
                {"cdt0", "x"},
                {"kt1", "x"},
                {"k1", "x"},
                {"cd3.jpg", "stale photo"}});
  // With counts of 3 discs and 1 category, the order is the two lists, then each disc's content,
  // photo and description, then the category file. Missing files such as cd0.jpg and op2 are
  // skipped. Names at or above the counts, and names like cdt0 and kt1, are left out.
  EXPECT_EQ(Names(ListMembers(catalog(), photos(), 3, 1, true)),
            (std::vector<std::string>{"plyty", "kat", "cd0", "op0", "cd1", "cd1.jpg", "op1", "cd2",
                                      "k0"}));
  // With the last argument false, photos are left out of the list.
  EXPECT_EQ(Names(ListMembers(catalog(), photos(), 3, 1, false)),
            (std::vector<std::string>{"plyty", "kat", "cd0", "op0", "cd1", "op1", "cd2", "k0"}));
  const auto members = ListMembers(catalog(), photos(), 3, 1, true);
  // The photo's path comes from the photo folder rather than the catalog folder, and its size is
  // the 4 bytes of "jpeg".
  EXPECT_EQ(members[5].path, photos() + "cd1.jpg");
  EXPECT_EQ(members[5].size, 4);
}

TEST_F(ArchiveFixture, ContainerBytes) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"kat", ""}, {"cd0", "<n>a.txt</n>\r\n"}});
  ASSERT_EQ(save(), SaveOutcome::Saved);
  // The 24-byte header is "Spinfolio" padded to 16 bytes, then two little-endian 32-bit values;
  // the second is the member count, 3 here. The members follow in archive order.
  EXPECT_EQ(Inflated(ReadFile(archive())),
            std::string("Spinfolio\0\0\0\0\0\0\0\x01\0\0\0\x03\0\0\0", 24) +
                MemberBytes("plyty", "<n>A</n>\r\n") + MemberBytes("kat", "") +
                MemberBytes("cd0", "<n>a.txt</n>\r\n"));
  // The temporary files are gone, the folders stay while saving.
  EXPECT_FALSE(PathExists(archive() + ".saving"));
  EXPECT_TRUE(FolderExists(catalog()));
  EXPECT_TRUE(progress.errors.empty());
}

TEST_F(ArchiveFixture, EveryLevelGivesAValidStreamOfTheSameContainer) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", std::string(100000, 'x')}});
  std::string container;
  // Level -1 asks for the library's default; 0, 1 and 9 are the extremes and the fastest level.
  for (const int level : {-1, 0, 1, 9}) {
    auto arguments = saveArguments();
    arguments.level = level;
    ASSERT_EQ(WriteArchive(arguments, progress), SaveOutcome::Saved);
    const std::string packed = ReadFile(archive());
    // The low four bits of a zlib stream's first byte give its method, and 8 is deflate.
    EXPECT_EQ(static_cast<unsigned char>(packed[0]) & 0x0F, 8) << level;  // deflate method
    const std::string unpacked = Inflated(packed);
    // The first level's unpacked container is the reference that every other level must match
    // exactly.
    if (container.empty()) container = unpacked;
    EXPECT_EQ(unpacked, container) << level;
    if (level == 0) {
      // Level 0 only stores, so the stream is larger than its 100000 bytes of input.
      EXPECT_GT(packed.size(), 100000u);  // stored blocks
    } else if (level == 9) {
      // At level 9, 100000 repeated 'x' bytes pack into fewer than 1000 bytes.
      EXPECT_LT(packed.size(), 1000u);
    }
  }
}

TEST_F(ArchiveFixture, ReadOnlyArchiveIsReplaced) {
  writeCatalog({{"plyty", "<n>New</n>\r\n"}, {"cd0", ""}});
  WriteFile(archive(), "old archive");
  // A read-only old archive does not stop the save from replacing it.
  ASSERT_EQ(::chmod(archive().c_str(), 0444), 0);
  ASSERT_EQ(save(), SaveOutcome::Saved);
  EXPECT_NE(Inflated(ReadFile(archive())).find("<n>New</n>"), std::string::npos);
}

TEST_F(ArchiveFixture, OlderCatalogsBesideTheArchiveAreMovedAside) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", ""}});
  WriteFile(dir / "data/data1.z", "one");
  WriteFile(dir / "data/data1.z.bak", "older backup");
  WriteFile(dir / "data/data2.z", "two");
  WriteFile(dir / "data/spinfolio.sfz", "sfz");
  ASSERT_EQ(save(), SaveOutcome::Saved);
  // data1.z stays where it is because "data1.z.bak" already exists and is not overwritten.
  EXPECT_EQ(ReadFile(dir / "data/data1.z"), "one");  // its ".bak" name is taken
  EXPECT_EQ(ReadFile(dir / "data/data1.z.bak"), "older backup");
  EXPECT_EQ(ReadFile(dir / "data/data2.z.bak"), "two");
  EXPECT_EQ(ReadFile(dir / "data/spinfolio.sfz.bak"), "sfz");
  // data2.z and spinfolio.sfz were moved rather than copied.
  EXPECT_FALSE(PathExists(dir / "data/data2.z"));
}

TEST_F(ArchiveFixture, FailedSaveLeavesOlderCatalogsWhereTheyAre) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", "<n>a.txt</n>\r\n"}});
  WriteFile(dir / "data/spinfolio.sfz", "sfz");
  WriterFaults faults;
  // With the fault at 0 bytes, compression fails at once, and the older files are not moved aside.
  faults.failCompressionAfterBytes = 0;
  ASSERT_EQ(WriteArchive(saveArguments(), progress, faults), SaveOutcome::Failed);
  EXPECT_EQ(ReadFile(dir / "data/spinfolio.sfz"), "sfz");
  EXPECT_FALSE(PathExists(dir / "data/spinfolio.sfz.bak"));
}

TEST_F(ArchiveFixture, EmptyCatalogWithoutArchiveMakesNone) {
  // Empty lists with only a photo are nothing to save, so no archive is made and the progress
  // window is never shown.
  writeCatalog({{"plyty", ""}, {"kat", ""}, {"cd0.jpg", "photo"}});
  EXPECT_EQ(save(), SaveOutcome::NothingToSave);
  EXPECT_FALSE(PathExists(archive()));
  EXPECT_FALSE(progress.shown);
  // The closing save of an empty catalog still removes both the catalog and photo folders.
  EXPECT_EQ(save(true, true), SaveOutcome::NothingToSave);
  EXPECT_FALSE(PathExists(catalog()));
  EXPECT_FALSE(PathExists(photos()));
}

TEST_F(ArchiveFixture, EmptiedCatalogReplacesTheArchiveThatHeldDiscs) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", "x"}});
  ASSERT_EQ(save(), SaveOutcome::Saved);
  writeCatalog({{"plyty", ""}, {"kat", ""}});
  // Empty lists do replace the archive once one exists, so it ends up holding two empty members.
  ASSERT_EQ(save(), SaveOutcome::Saved);
  EXPECT_EQ(Inflated(ReadFile(archive())),
            std::string("Spinfolio\0\0\0\0\0\0\0\x01\0\0\0\x02\0\0\0", 24) +
                MemberBytes("plyty", "") + MemberBytes("kat", ""));
}

TEST_F(ArchiveFixture, ClosingRemovesTheFoldersPhotosOnlyWhenPacked) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", ""}, {"cd0.jpg", "photo"}});
  // A closing save with the second argument false removes the catalog folder but leaves the photo
  // unpacked in its folder.
  ASSERT_EQ(save(true, false), SaveOutcome::Saved);
  EXPECT_FALSE(PathExists(catalog()));
  EXPECT_EQ(ReadFile(photos() + "cd0.jpg"), "photo");

  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", ""}});
  // With the second argument true, the photo is packed and the photo folder goes too.
  ASSERT_EQ(save(true, true), SaveOutcome::Saved);
  EXPECT_FALSE(PathExists(catalog()));
  EXPECT_FALSE(PathExists(photos()));
  EXPECT_NE(Inflated(ReadFile(archive())).find("photo"), std::string::npos);
}

TEST_F(ArchiveFixture, ProgressFadesOutWhileTheBarRunsDown) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"kat", ""}, {"cd0", "x"}});
  auto arguments = saveArguments();
  arguments.languageIndex = 1;
  ASSERT_EQ(WriteArchive(arguments, progress), SaveOutcome::Saved);
  // Language index 1 gives the heading and activity in that language.
  EXPECT_EQ(progress.heading, "P r o s z ę   c z e k a ć");
  EXPECT_EQ(progress.activity, "Trwa zapisywanie archiwum");
  EXPECT_TRUE(progress.shown);
  // Three members: opacity 200 falling by 50 a member, bar from 6 down to 0.
  EXPECT_EQ(progress.opacities, (std::vector<int>{200, 150, 100, 50}));
  // The maximum of 6 is twice the three members, and the bar records seven positions, from 6 down
  // to 0.
  EXPECT_EQ(progress.maximum, 6);
  EXPECT_EQ(progress.positions, (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));

  // A fresh recorder with the default language gives the English texts.
  RecordingProgress english;
  ASSERT_EQ(WriteArchive(saveArguments(), english), SaveOutcome::Saved);
  EXPECT_EQ(english.heading, "P l e a s e   w a i t");
  EXPECT_EQ(english.activity, "Saving CD archive");
}

TEST_F(ArchiveFixture, SaveThatCannotCreateItsFilesKeepsEverything) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", "x"}, {"cd0.jpg", "photo"}});
  // The archive's folder part is a regular file: every file made there fails, even for root.
  WriteFile(dir / "blocker", "a file, not a folder");
  auto arguments = saveArguments(true, true);
  // The folder part of the path is the regular file made above.
  arguments.archivePath = dir / "blocker/spinfolio.sfa";
  EXPECT_EQ(WriteArchive(arguments, progress), SaveOutcome::Failed);
  ASSERT_EQ(progress.errors.size(), 1u);
  EXPECT_NE(progress.errors[0].find("\"" + arguments.archivePath + "\" could not be saved: "),
            std::string::npos);
  // The system's error text for a path through a regular file is "Not a directory".
  EXPECT_NE(progress.errors[0].find("Not a directory"), std::string::npos);
  // The catalog survives the failed closing save.
  EXPECT_EQ(ReadFile(catalog() + "plyty"), "<n>A</n>\r\n");
}

TEST_F(ArchiveFixture, CompressionFailingHalfWayKeepsThePreviousArchive) {
  writeCatalog({{"plyty", "<n>A</n>\r\n"}, {"cd0", "x"}});
  ASSERT_EQ(save(), SaveOutcome::Saved);
  const std::string previous = ReadFile(archive());

  std::string big;
  // The changing numbers keep the list from packing down to a few bytes, so the fault at 5000
  // bytes lands in the middle of the stream.
  for (int i = 0; i < 20000; ++i) big += "<n>file" + std::to_string(i * 7919) + "</n>\r\n";
  writeCatalog({{"plyty", "<n>A</n>\r\n<n>B</n>\r\n"}, {"cd1", big}, {"cd0.jpg", "photo"}});
  WriterFaults faults;
  faults.failCompressionAfterBytes = 5000;
  auto arguments = saveArguments(true, true);
  arguments.languageIndex = 1;
  EXPECT_EQ(WriteArchive(arguments, progress, faults), SaveOutcome::Failed);
  EXPECT_EQ(ReadFile(archive()), previous);
  // The temporary ".saving" file is removed after the failure.
  EXPECT_FALSE(PathExists(archive() + ".saving"));
  // Closing, but the catalog and the photos are the only copy now: both stay.
  EXPECT_EQ(ReadFile(catalog() + "cd1"), big);
  EXPECT_EQ(ReadFile(photos() + "cd0.jpg"), "photo");
  ASSERT_EQ(progress.errors.size(), 1u);
  // rfind with position 0 only matches at the start, so this checks that the message begins with
  // the Polish prefix and the archive path.
  EXPECT_EQ(progress.errors[0].rfind("Nie można zapisać archiwum \"" + archive() + "\": ", 0), 0u);
}

}  // namespace
}  // namespace spinfolio::archive::test
