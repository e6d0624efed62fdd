// Importing catalogs of the two older layouts: unpacking, converting, collecting photos, saving
// at once as "spinfolio.sfa", and leaving a damaged catalog exactly as it was.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "tests/archive/archive_fixture.h"
#include "tests/archive/older_catalogs.h"

namespace spinfolio::archive::test {
namespace {

// Bytes that do not compress, so that a cut stream is cut inside a member.
std::string Noise(std::size_t size) {
  // A fixed starting state gives the same bytes on every run; as in the other Noise, only the top
  // byte of each step is kept.
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

class LegacyImport : public ArchiveFixture {
 protected:
  // The older catalog's folder. Its "spinfolio-graph" subfolder is where imported photos end up
  // and where the saved archive unpacks its photos.
  std::string old() const { return dir / "old/"; }
  std::string oldPhotos() const { return old() + "spinfolio-graph/"; }

  // Opens a file of the older catalog's folder into a catalog folder.
  OpenOutcome openOld(const std::string& name, const std::string& folderName = kFolderName) {
    auto arguments = openArguments();
    arguments.archivePath = old() + name;
    arguments.catalogFolderName = folderName;
    return ReadArchive(arguments, progress);
  }
  OpenOutcome import(const std::string& given) { return openOld(given); }
  // Opens the saved archive into another catalog folder, as the next start does.
  OpenOutcome reopen() { return openOld("spinfolio.sfa", "again/"); }

  // An import that went through: the catalog converted, its photo in the photo folder.
  void expectImported(const std::string& given) {
    // An import returns Imported with no errors, moves the photo out of the catalog folder into
    // the photo folder, and saves spinfolio.sfa beside the older files.
    ASSERT_EQ(import(given), OpenOutcome::Imported);
    EXPECT_TRUE(progress.errors.empty());
    expectConverted(catalog());
    EXPECT_EQ(ReadFile(oldPhotos() + "cd0.jpg"), "jpeg of disc 0");
    EXPECT_FALSE(PathExists(catalog() + "cd0.jpg"));
    EXPECT_TRUE(FileExists(old() + "spinfolio.sfa"));
  }

  // The converted lists use the short tags, and an absent pending marker shows that the unpack
  // finished.
  void expectConverted(const std::string& folder) const {
    EXPECT_EQ(ReadFile(folder + "plyty"), "<n>Muzyka</n><p><k>Ola</k>\r\n<n>Gry</n>\r\n");
    EXPECT_EQ(ReadFile(folder + "kat"), "<n>Rock</n>\r\n");
    EXPECT_EQ(ReadFile(folder + "cd0"), "<n>setup.exe</n>\r\n<n>a.txt</n><r>1 KB</r>\r\n");
    EXPECT_EQ(ReadFile(folder + "cd1"), "<n>b.avi</n><r>700 MB</r>\r\n");
    EXPECT_EQ(ReadFile(folder + "op0"), "opis");
    EXPECT_EQ(ReadFile(folder + "k0"), "0\r\n");
    EXPECT_FALSE(PathExists(folder + kUnpackPendingFile));
  }
};

TEST_F(LegacyImport, SingleFileCatalogIsConvertedAndSavedAtOnce) {
  const std::string older = SingleFile(OlderCatalogExample());
  WriteFile(old() + "spinfolio.sfz", older);
  expectImported("spinfolio.sfz");

  // Starting again finds the current archive, the older file moved aside byte for byte.
  EXPECT_FALSE(PathExists(old() + "spinfolio.sfz"));
  EXPECT_EQ(ReadFile(old() + "spinfolio.sfz.bak"), older);
  // Removing the photo folder means the reopen can only get the photo back from the archive.
  std::filesystem::remove_all(oldPhotos());
  ASSERT_EQ(reopen(), OpenOutcome::Opened);
  expectConverted(tempRoot() + "again/");
  EXPECT_EQ(ReadFile(oldPhotos() + "cd0.jpg"), "jpeg of disc 0");  // packed inside
}

TEST_F(LegacyImport, TwoFileCatalogSendsPhotosToThePhotoFolder) {
  WriteFile(old() + "data1.z", TwoFileIndex(OlderCatalogExample(), true));
  WriteFile(old() + "data2.z", TwoFileData(OlderCatalogExample()));
  expectImported("data1.z");
  // Photos go to "spinfolio-graph", and no "data1-graph" folder is left behind.
  EXPECT_FALSE(PathExists(old() + "data1-graph"));
  EXPECT_TRUE(FileExists(old() + "data1.z.bak"));
  EXPECT_TRUE(FileExists(old() + "data2.z.bak"));
  EXPECT_FALSE(PathExists(old() + "data1.z"));
}

TEST_F(LegacyImport, ListsAlreadyInTheCurrentFormAreLeftAlone) {
  // Each list's first line is already in the current form, so the whole list counts as current,
  // and later "<nazwa>" lines are kept as written.
  const Files files = {{"plyty", "<n>A</n>\r\n<nazwa>B</nazwa>\r\n"},
                       {"kat", "<n>Pop</n>\r\n<nazwa>Rock</nazwa>\r\n"},
                       {"cd0", "<nazwa>x</nazwa>\r\n"}};
  WriteFile(old() + "spinfolio.sfz", SingleFile(files));
  ASSERT_EQ(import("spinfolio.sfz"), OpenOutcome::Imported);
  for (const auto& [name, bytes] : files) EXPECT_EQ(ReadFile(catalog() + name), bytes) << name;
}

TEST_F(LegacyImport, ContentListsBeforeTheDiscListAreConvertedToo) {
  Files files = OlderCatalogExample();
  // Rotating by two puts the first two entries last, so the content lists are read before the disc
  // list.
  std::rotate(files.begin(), files.begin() + 2, files.end());  // "plyty" and "kat" come last
  WriteFile(old() + "spinfolio.sfz", SingleFile(files));
  expectImported("spinfolio.sfz");
}

TEST_F(LegacyImport, LoosePhotosReplaceSameNamedOnes) {
  WriteFile(old() + "spinfolio.sfz", SingleFile(OlderCatalogExample()));
  // A photo already in the photo folder, which a loose photo of the same name must replace.
  WriteFile(oldPhotos() + "cd1.jpg", "older photo of disc 1");
  WriteFile(old() + "zdjecia/cd0.jpg", "loose photo of disc 0");
  WriteFile(old() + "zdjecia/cd1.jpg", "loose photo of disc 1");
  // A file in a subfolder of "zdjecia" is not collected.
  WriteFile(old() + "zdjecia/inner/cd2.jpg", "left alone");
  ASSERT_EQ(import("spinfolio.sfz"), OpenOutcome::Imported);
  EXPECT_EQ(ReadFile(oldPhotos() + "cd0.jpg"), "loose photo of disc 0");
  EXPECT_EQ(ReadFile(oldPhotos() + "cd1.jpg"), "loose photo of disc 1");
  // Loose photos are moved, not copied.
  EXPECT_FALSE(PathExists(old() + "zdjecia/cd0.jpg"));
  EXPECT_EQ(ReadFile(old() + "zdjecia/inner/cd2.jpg"), "left alone");

  std::filesystem::remove_all(oldPhotos());
  ASSERT_EQ(reopen(), OpenOutcome::Opened);
  // The replacing photo is the one packed into the saved archive.
  EXPECT_EQ(ReadFile(oldPhotos() + "cd1.jpg"), "loose photo of disc 1");
}

TEST_F(LegacyImport, ACurrentArchiveBesideTheOlderCatalogIsNeverReplaced) {
  const std::string older = SingleFile(OlderCatalogExample());
  WriteFile(old() + "spinfolio.sfz", older);
  WriteFile(old() + "spinfolio.sfa", "later work");
  WriteFile(old() + "spinfolio.sfa.bak", "an older backup");
  // spinfolio.sfa cannot be moved aside because its ".bak" name is taken, so the import stops with
  // one error and replaces nothing.
  EXPECT_EQ(import("spinfolio.sfz"), OpenOutcome::Incomplete);
  EXPECT_EQ(ReadFile(old() + "spinfolio.sfa"), "later work");
  EXPECT_EQ(ReadFile(old() + "spinfolio.sfz"), older);
  ASSERT_EQ(progress.errors.size(), 1u);

  // With its ".bak" name free it is moved there before the import saves.
  DeleteFileAt(old() + "spinfolio.sfa.bak");
  progress.errors.clear();
  expectImported("spinfolio.sfz");
  EXPECT_EQ(ReadFile(old() + "spinfolio.sfa.bak"), "later work");
}

TEST_F(LegacyImport, TwoFileCatalogWithoutItsDataStartsEmpty) {
  const std::string index = TwoFileIndex(OlderCatalogExample(), false);
  WriteFile(old() + "data1.z", index);
  // Without data2.z the result is OlderLayout: an empty catalog with a finished unpack, the index
  // untouched, no archive made and no error reported.
  ASSERT_EQ(import("data1.z"), OpenOutcome::OlderLayout);
  EXPECT_EQ(ReadFile(catalog() + "plyty"), "");
  EXPECT_EQ(ReadFile(catalog() + "kat"), "");
  EXPECT_FALSE(PathExists(catalog() + kUnpackPendingFile));
  EXPECT_EQ(ReadFile(old() + "data1.z"), index);
  EXPECT_FALSE(PathExists(old() + "spinfolio.sfa"));
  EXPECT_TRUE(progress.errors.empty());
}

// A damaged or forged older catalog: the files in the folder, and the file the report names.
struct DamagedCase {
  // Used as the name suffix of the parameterized test.
  const char* name;
  // Builds the older folder's files. The first entry is the file the import opens.
  std::function<Files()> olderFiles;
  // The file whose path the single error must contain.
  const char* damagedFile;
};

// Members whose photo comes before a member large enough to be cut inside.
Files Members() {
  // The photo comes before a content member of 60000 incompressible bytes, so a cut halfway lands
  // inside cd0 after the photo has already been read.
  return {{"plyty", "<nazwa>A</nazwa>\r\n"}, {"cd0.jpg", "new"}, {"cd0", Noise(60000)}};
}

// substr clamps, so a keep larger than the input returns the whole input.
std::string Cut(const std::string& bytes, std::size_t keep) { return bytes.substr(0, keep); }

std::string SingleFileWith(const std::string& index, std::optional<std::string> length = {}) {
  // The given index and optional length field are wrapped around the bytes of Members and packed
  // into one zlib stream.
  return ZlibStream(SingleFileContent(index, Bytes(Members()), std::move(length)));
}

const DamagedCase kDamagedCases[] = {
    {"SingleFileTraversal",
     [] {
       // A member name that climbs out of the catalog folder.
       return Files{{"spinfolio.sfz", SingleFile({{"plyty", "A"}, {"../evil", "x"}})}};
     },
     "spinfolio.sfz"},
    {"SingleFileNestedTraversal",
     [] {
       return Files{{"spinfolio.sfz", SingleFile({{"sub/../../evil", "x"}})}};
     },
     "spinfolio.sfz"},
    {"SingleFileBackslash",
     [] {
       return Files{{"spinfolio.sfz", SingleFile({{"..\\evil", "x"}})}};
     },
     "spinfolio.sfz"},
    {"SingleFileNul",
     [] {
       // The explicit length of 9 keeps the NUL inside the name; without it the string would stop
       // at "evil".
       return Files{{"spinfolio.sfz", SingleFile({{std::string("evil\0.jpg", 9), "x"}})}};
     },
     "spinfolio.sfz"},
    {"SingleFileEmptyName",
     [] {
       return Files{{"spinfolio.sfz", SingleFile({{"", "x"}})}};
     },
     "spinfolio.sfz"},
    {"TwoFileTraversal",
     [] {
       const Files members = {{"plyty", "A"}, {"..\\evil", "x"}};
       // The traversal is in the index, so the report names data1.z.
       return Files{{"data1.z", TwoFileIndex(members, true)}, {"data2.z", TwoFileData(members)}};
     },
     "data1.z"},
    {"TwoFileAbsolute",
     [] {
       const Files members = {{"/evil", "x"}};
       return Files{{"data1.z", TwoFileIndex(members, false)}, {"data2.z", TwoFileData(members)}};
     },
     "data1.z"},
    {"LengthFarLargerThanTheFile",
     [] {
       // A stated length far beyond the real bytes of the file.
       return Files{{"spinfolio.sfz", SingleFileWith(SizedIndex(Members()), "2147483000")}};
     },
     "spinfolio.sfz"},
    {"LengthNotANumber",
     [] {
       return Files{{"spinfolio.sfz", SingleFileWith(SizedIndex(Members()), "many")}};
     },
     "spinfolio.sfz"},
    {"SizeNotANumber",
     [] {
       // A member size that is not all digits.
       return Files{{"spinfolio.sfz", SingleFileWith("<n>plyty</n><r>12a</r>\r\n")}};
     },
     "spinfolio.sfz"},
    {"IndexPromisesMoreThanTheData",
     [] {
       // The index adds a cd1 of 1000000 bytes that the data does not contain.
       return Files{{"spinfolio.sfz",
                     SingleFileWith(SizedIndex(Members()) + "<n>cd1</n><r>1000000</r>\r\n")}};
     },
     "spinfolio.sfz"},
    {"NotAZlibStream",
     [] {
       return Files{{"spinfolio.sfz", "<nazwa>A</nazwa>\r\n"}};
     },
     "spinfolio.sfz"},
    {"SingleFileCutInItsHeader",
     [] {
       return Files{{"spinfolio.sfz", Cut(SingleFile(Members()), 2)}};
     },
     "spinfolio.sfz"},
    {"SingleFileCutInAMember",
     [] {
       const std::string whole = SingleFile(Members());
       // Because cd0 is incompressible, cutting at half the size ends the stream inside cd0.
       return Files{{"spinfolio.sfz", Cut(whole, whole.size() / 2)}};
     },
     "spinfolio.sfz"},
    {"SingleFileCutInItsCheckValue",
     [] {
       const std::string whole = SingleFile(Members());
       // Dropping the last three bytes leaves the check value at the end of the stream incomplete.
       return Files{{"spinfolio.sfz", Cut(whole, whole.size() - 3)}};
     },
     "spinfolio.sfz"},
    {"TwoFileSizeNotANumber",
     [] {
       // The size line "zwei" is not a number.
       return Files{{"data1.z", ZlibStream("plyty\r\nzwei\r\n")}, {"data2.z", ZlibStream("AB")}};
     },
     "data1.z"},
    {"TwoFileOddIndex",
     [] {
       // The index ends with a name that has no size line after it.
       return Files{{"data1.z", ZlibStream("plyty\r\n1\r\ncd0\r\n")}, {"data2.z", ZlibStream("A")}};
     },
     "data1.z"},
    {"TwoFileIndexCut",
     [] {
       const std::string index = TwoFileIndex(Members(), false);
       return Files{{"data1.z", Cut(index, index.size() - 5)}, {"data2.z", TwoFileData(Members())}};
     },
     "data1.z"},
    {"TwoFileDataCut",
     [] {
       const std::string data = TwoFileData(Members());
       // Here the data file is damaged, so the report names data2.z rather than the index.
       return Files{{"data1.z", TwoFileIndex(Members(), false)},
                    {"data2.z", Cut(data, data.size() / 2)}};
     },
     "data2.z"},
    {"TwoFileDataShorterThanTheIndex",
     [] {
       // The data holds only the first 1000 bytes that the index accounts for.
       return Files{{"data1.z", TwoFileIndex(Members(), false)},
                    {"data2.z", ZlibStream(Bytes(Members()).substr(0, 1000))}};
     },
     "data2.z"},
};

class DamagedOlderCatalog : public LegacyImport, public ::testing::WithParamInterface<DamagedCase> {
 protected:
  // Every regular file below the test's folder.
  std::vector<std::string> filesBelow() const {
    std::vector<std::string> files;
    // Sorted regular files, so the listing can be compared with the expected list regardless of
    // the order in which the filesystem returns them.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
      if (entry.is_regular_file()) files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
  }
};

TEST_P(DamagedOlderCatalog, LeavesTheOriginalsAndImportsNothing) {
  const Files older = GetParam().olderFiles();
  for (const auto& [name, bytes] : older) WriteFile(old() + name, bytes);
  // An existing photo of the same name as the archive's cd0.jpg, which must keep its content
  // "kept".
  WriteFile(oldPhotos() + "cd0.jpg", "kept");

  EXPECT_EQ(import(older.front().first), OpenOutcome::Incomplete);

  for (const auto& [name, bytes] : older) EXPECT_EQ(ReadFile(old() + name), bytes) << name;
  EXPECT_EQ(ReadFile(oldPhotos() + "cd0.jpg"), "kept");
  // Nothing else anywhere: no archive, no ".bak" names, no file outside the two folders.
  std::vector<std::string> expected = {catalog() + kUnpackPendingFile, catalog() + "kat",
                                       catalog() + "plyty", oldPhotos() + "cd0.jpg"};
  for (const auto& file : older) expected.push_back(old() + file.first);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(filesBelow(), expected);
  EXPECT_EQ(ReadFile(catalog() + "plyty"), "");
  ASSERT_EQ(progress.errors.size(), 1u);
  EXPECT_NE(progress.errors[0].find(old() + GetParam().damagedFile), std::string::npos)
      << progress.errors[0];

  // The catalog that could not be imported is never saved.
  EXPECT_EQ(save(), SaveOutcome::Failed);
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedOlderCatalog, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace spinfolio::archive::test
