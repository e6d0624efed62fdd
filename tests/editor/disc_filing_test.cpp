// The catalog rules of filing a disc and changing its data, without windows.

#include "acquire/disc_filing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/file_ops.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

// The fixture gives every test its own temporary root with the catalog folder under it. The photo
// folder is not created, so tests that need it make it themselves.
class DiscFilingTest : public ::testing::Test {
 protected:
  DiscFilingTest() {
    location.TempRoot = root.path();
    location.CatalogFolderName = "catalog/";
    location.ArchivePath = root / "album.sfa";
    location.PhotoFolder = root / "album-graph/";
    MakeFolders(location.catalogFolder());
  }
  // Names are joined by plain string concatenation, which is why the folder names end in "/".
  std::string catalog(const std::string& name) const { return location.catalogFolder() + name; }
  std::string photo(const std::string& name) const { return location.PhotoFolder + name; }

  TempDir root;
  CatalogLocation location;
};

// Two by two pixels at three bytes each gives 12 bytes, all set to 200.
RgbPicture TwoByTwo() { return {2, 2, std::vector<unsigned char>(12, 200)}; }

// The disc type picks the prefix: 0 none, 1 "<f>", 2 "<z>", 3 "<pr>", and 4 "<m>". With the lent
// tick the name is followed by "<p>", plus "<k>borrower</k>" when the borrower is not empty.
TEST(DiscEntryTest, EntryForms) {
  DiscData disc;
  disc.name = "Koncert";
  disc.type = 4;
  disc.lent = true;
  disc.borrower = "Jan";
  EXPECT_EQ(BuildDiscEntry(disc), "<m><n>Koncert</n><p><k>Jan</k>");
  disc.borrower.clear();
  EXPECT_EQ(BuildDiscEntry(disc), "<m><n>Koncert</n><p>");
  disc.type = 0;
  disc.lent = false;
  disc.borrower = "Jan";  // a borrower without the lent tick is not written
  EXPECT_EQ(BuildDiscEntry(disc), "<n>Koncert</n>");
  disc.type = 1;
  EXPECT_EQ(BuildDiscEntry(disc), "<f><n>Koncert</n>");
  disc.type = 2;
  EXPECT_EQ(BuildDiscEntry(disc), "<z><n>Koncert</n>");
  disc.type = 3;
  EXPECT_EQ(BuildDiscEntry(disc), "<pr><n>Koncert</n>");
}

// A name is refused if it is empty or equals the whole name of a listed disc, whatever that
// entry's prefix or lent part. The last argument is the index being changed, or -1 when adding.
// The comparison is case-sensitive and on whole names.
TEST(DiscNameTest, RefusalCases) {
  const Lines discs = {"<n>Film 2</n>", "<m><n>Koncert</n><p><k>Jan</k>", "<n>Zdjęcia</n>"};
  EXPECT_FALSE(IsDiscNameValid(discs, "", -1));
  EXPECT_FALSE(IsDiscNameValid(discs, "Koncert", -1));
  // Index 0 is "Film 2", not the disc holding "Koncert", so this is still a duplicate.
  EXPECT_FALSE(IsDiscNameValid(discs, "Koncert", 0));
  EXPECT_TRUE(IsDiscNameValid(discs, "Koncert", 1));   // its own name in change mode
  EXPECT_TRUE(IsDiscNameValid(discs, "Film", -1));     // only part of another name
  EXPECT_TRUE(IsDiscNameValid(discs, "koncert", -1));  // case differs
  EXPECT_FALSE(IsDiscNameValid(discs, "Zdjęcia", -1));
  // Any catalog tag or line break makes a name both invalid and unsafe, while lone angle brackets
  // are allowed.
  for (const char* bad : {"a<n>b", "a</n>", "<p>", "x<k>", "</k>y", "<f>", "<z>", "<pr>", "<m>",
                          "<r>", "</r>", "two\nlines", "two\rlines"}) {
    EXPECT_FALSE(IsDiscNameValid(discs, bad, -1)) << bad;
    EXPECT_FALSE(IsDiscNameSafe(bad)) << bad;
  }
  EXPECT_TRUE(IsDiscNameSafe("a < b > c"));
}

// Filing at index 0 writes "cd0", "op0", "cd0.jpg" and "plyty", ending each line with CRLF. An
// empty result means success, and discList receives the new disc list.
TEST_F(DiscFilingTest, AddingToAnEmptyCatalogFilesIndexZero) {
  WriteFile(root / "photo.jpg", "\xFF\xD8 not really a jpeg");
  DiscData disc;
  disc.name = "Koncert";
  disc.description = {"line 1", "line 2"};
  disc.hasPhoto = true;
  disc.photoSource = root / "photo.jpg";
  Lines discList;
  EXPECT_FALSE(FileNewDisc(location, 0, disc, {}, {"<n>a.txt</n><r>1.00 KB</r>"}, discList));
  EXPECT_EQ(ReadFile(catalog("cd0")), "<n>a.txt</n><r>1.00 KB</r>\r\n");
  EXPECT_EQ(ReadFile(catalog("op0")), "line 1\r\nline 2\r\n");
  EXPECT_EQ(ReadFile(catalog("plyty")), "<n>Koncert</n>\r\n");
  // A ".jpg" source is copied unchanged even when it is not a real JPEG.
  EXPECT_EQ(ReadFile(photo("cd0.jpg")), "\xFF\xD8 not really a jpeg");
  EXPECT_EQ(discList, (Lines{"<n>Koncert</n>"}));

  // A second disc without description or photo: an empty content list is still written.
  DiscData second;
  second.name = "Film";
  // An empty content list still writes an empty "cd1", but no description or photo means no "op1"
  // or "cd1.jpg".
  EXPECT_FALSE(FileNewDisc(location, 1, second, {}, {}, discList));
  EXPECT_EQ(ReadFile(catalog("cd1")), "");
  EXPECT_FALSE(PathExists(catalog("op1")));
  EXPECT_FALSE(PathExists(photo("cd1.jpg")));
  EXPECT_EQ(ReadFile(catalog("plyty")), "<n>Koncert</n>\r\n<n>Film</n>\r\n");
}

// StorePhoto returns a non-empty value on failure, as it does here with no photo folder. The
// ".jpg" and ".jpeg" endings match in any case, and then the bytes are copied while the empty
// picture goes unused.
TEST_F(DiscFilingTest, UpperCaseJpgIsCopiedByteForByte) {
  const std::string bytes("\xFF\xD8\xFF\xE0 arbitrary \x00\x01 bytes", 23);
  WriteFile(root / "PHOTO.JPG", bytes);
  EXPECT_TRUE(StorePhoto(root / "PHOTO.JPG", {}, photo("cd0.jpg")));  // no photo folder yet
  MakeFolders(location.PhotoFolder);
  EXPECT_FALSE(StorePhoto(root / "PHOTO.JPG", {}, photo("cd0.jpg")));
  EXPECT_EQ(ReadFile(photo("cd0.jpg")), bytes);
  WriteFile(root / "b.JpEg", "x");
  EXPECT_FALSE(StorePhoto(root / "b.JpEg", {}, photo("cd1.jpg")));
  EXPECT_EQ(ReadFile(photo("cd1.jpg")), "x");
}

// Any other source has the decoded picture encoded as JPEG. The file starts with the FF D8 FF
// markers and ends with FF D9.
TEST_F(DiscFilingTest, OtherPicturesAreWrittenAsJpeg) {
  WriteFile(root / "pic.png", "\x89PNG\r\n\x1a\n");
  MakeFolders(location.PhotoFolder);
  EXPECT_FALSE(StorePhoto(root / "pic.png", TwoByTwo(), photo("cd0.jpg")));
  const std::string written = ReadFile(photo("cd0.jpg"));
  ASSERT_GE(written.size(), 4u);
  EXPECT_EQ(written.substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_EQ(written.substr(written.size() - 2), "\xFF\xD9");
}

// The old photo is read-only, yet the new one still replaces it.
TEST_F(DiscFilingTest, StalePhotoUnderTheNewIndexIsReplaced) {
  WriteFile(photo("cd0.jpg"), "stale");
  std::filesystem::permissions(photo("cd0.jpg"), std::filesystem::perms::owner_read);
  WriteFile(root / "new.jpg", "fresh");
  DiscData disc;
  disc.name = "A";
  disc.hasPhoto = true;
  disc.photoSource = root / "new.jpg";
  Lines discList;
  EXPECT_FALSE(FileNewDisc(location, 0, disc, {}, {}, discList));
  EXPECT_EQ(ReadFile(photo("cd0.jpg")), "fresh");
}

// Filing without a description removes an "op0" left under the index.
TEST_F(DiscFilingTest, StaleDescriptionUnderTheNewIndexIsRemoved) {
  WriteFile(catalog("op0"), "old text\r\n");
  DiscData disc;
  disc.name = "A";
  Lines discList;
  EXPECT_FALSE(FileNewDisc(location, 0, disc, {}, {}, discList));
  EXPECT_FALSE(PathExists(catalog("op0")));
}

// A filing killed before "plyty" held the disc left its photo under the next index: the next
// disc filed there, without a photo, must not show it.
TEST_F(DiscFilingTest, APhotoLeftUnderTheNewIndexIsNotInherited) {
  // "plyty" lists one disc, so index 1 is the next one. The stray "cd1.jpg" must be removed.
  WriteFile(catalog("plyty"), "<n>A</n>\r\n");
  WriteFile(photo("cd1.jpg"), "photo of a disc never filed");
  DiscData disc;
  disc.name = "B";
  Lines discList;
  EXPECT_FALSE(FileNewDisc(location, 1, disc, {}, {}, discList));
  EXPECT_FALSE(PathExists(photo("cd1.jpg")));
  EXPECT_EQ(discList, (Lines{"<n>A</n>", "<n>B</n>"}));
}

// The index must equal the number of discs in "plyty", which is 2 here. The failure names "plyty",
// and disc B's existing files stay untouched.
TEST_F(DiscFilingTest, AnIndexThatIsNotTheNextIsRefusedBeforeAnyFileChanges) {
  WriteFile(catalog("plyty"), "<n>A</n>\r\n<n>B</n>\r\n");
  WriteFile(catalog("cd1"), "files of B\r\n");
  WriteFile(catalog("op1"), "about B\r\n");
  DiscData disc;
  disc.name = "C";
  Lines discList;
  const auto failure = FileNewDisc(location, 1, disc, {}, {}, discList);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file, catalog("plyty"));
  EXPECT_EQ(ReadFile(catalog("cd1")), "files of B\r\n");
  EXPECT_EQ(ReadFile(catalog("op1")), "about B\r\n");
  EXPECT_EQ(ReadFile(catalog("plyty")), "<n>A</n>\r\n<n>B</n>\r\n");
}

// "plyty" is made read-only, so it can only fail after the content list, description and photo
// have been written. Those are then removed, "plyty" keeps its old text and discList stays empty.
TEST_F(DiscFilingTest, ADiscListThatCannotBeWrittenTakesTheNewFilesBack) {
  WriteFile(catalog("plyty"), "<n>A</n>\r\n");
  ::chmod(catalog("plyty").c_str(), 0444);
  WriteFile(root / "new.jpg", "photo of B");
  DiscData disc;
  disc.name = "B";
  disc.description = {"about B"};
  disc.hasPhoto = true;
  disc.photoSource = root / "new.jpg";
  Lines discList;
  const auto failure = FileNewDisc(location, 1, disc, {}, {"<n>x</n>"}, discList);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file, catalog("plyty"));
  EXPECT_EQ(failure->reason, std::errc::permission_denied);
  EXPECT_TRUE(discList.empty());
  EXPECT_EQ(ReadFile(catalog("plyty")), "<n>A</n>\r\n");
  for (const std::string& left : {catalog("cd1"), catalog("op1"), photo("cd1.jpg")}) {
    EXPECT_FALSE(PathExists(left)) << left;
  }
  // Counts the entries left in the catalog folder.
  const auto entries = std::distance(std::filesystem::directory_iterator(location.catalogFolder()),
                                     std::filesystem::directory_iterator());
  EXPECT_EQ(entries, 1);  // "plyty" alone: no journal, no kept copy
}

// A folder stands in the way of "cd1", so the failure names it and "plyty" is never rewritten.
TEST_F(DiscFilingTest, UnwritableContentListLeavesTheDiscListAlone) {
  WriteFile(catalog("plyty"), "<n>A</n>\r\n");
  MakeFolders(catalog("cd1"));  // a folder where the content list should go
  DiscData disc;
  disc.name = "B";
  Lines discList;
  const auto failure = FileNewDisc(location, 1, disc, {}, {"<n>x</n>"}, discList);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file, catalog("cd1"));
  EXPECT_TRUE(failure->reason);
  EXPECT_EQ(ReadFile(catalog("plyty")), "<n>A</n>\r\n");
}

// The failure names "op0", and "plyty" is never created.
TEST_F(DiscFilingTest, UnwritableDescriptionIsReported) {
  MakeFolders(catalog("op0"));
  DiscData disc;
  disc.name = "B";
  disc.description = {"text"};
  Lines discList;
  const auto failure = FileNewDisc(location, 0, disc, {}, {}, discList);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file, catalog("op0"));
  EXPECT_FALSE(PathExists(catalog("plyty")));
}

// With a folder in place of "plyty", the failure names it and discList stays empty.
TEST_F(DiscFilingTest, UnwritableDiscListIsReported) {
  MakeFolders(catalog("plyty"));
  DiscData disc;
  disc.name = "B";
  Lines discList;
  const auto failure = FileNewDisc(location, 0, disc, {}, {}, discList);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file, catalog("plyty"));
  EXPECT_TRUE(discList.empty());
}

// A disc changed with no photo or description loses both. Its content list stays, and only its own
// line in "plyty" is rewritten; type 2 gives "<z>".
TEST_F(DiscFilingTest, ChangingRemovesPhotoAndDescriptionAndKeepsContent) {
  WriteFile(catalog("plyty"), "<n>A</n>\r\n<n>B</n>\r\n");
  WriteFile(catalog("cd1"), "<n>x</n>\r\n");
  WriteFile(catalog("op1"), "old\r\n");
  WriteFile(photo("cd1.jpg"), "photo");
  DiscData disc;
  disc.name = "B2";
  disc.type = 2;
  Lines discList;
  EXPECT_FALSE(ChangeDisc(location, 1, disc, {}, discList));
  EXPECT_FALSE(PathExists(photo("cd1.jpg")));
  EXPECT_FALSE(PathExists(catalog("op1")));
  EXPECT_EQ(ReadFile(catalog("cd1")), "<n>x</n>\r\n");
  EXPECT_EQ(ReadFile(catalog("plyty")), "<n>A</n>\r\n<z><n>B2</n>\r\n");
}

// The photo source is already the stored photo, so neither its bytes nor its write time change,
// even though a picture is passed. The new description is still written.
TEST_F(DiscFilingTest, ChangingWithoutTouchingThePhotoLeavesIt) {
  WriteFile(catalog("plyty"), "<n>A</n>\r\n");
  WriteFile(photo("cd0.jpg"), "photo bytes");
  const auto before = std::filesystem::last_write_time(photo("cd0.jpg"));
  DiscData disc;
  disc.name = "A";
  disc.hasPhoto = true;
  disc.photoSource = photo("cd0.jpg");
  disc.description = {"new"};
  Lines discList;
  EXPECT_FALSE(ChangeDisc(location, 0, disc, TwoByTwo(), discList));
  EXPECT_EQ(ReadFile(photo("cd0.jpg")), "photo bytes");
  EXPECT_EQ(std::filesystem::last_write_time(photo("cd0.jpg")), before);
  EXPECT_EQ(ReadFile(catalog("op0")), "new\r\n");
}

}  // namespace
}  // namespace spinfolio::test
