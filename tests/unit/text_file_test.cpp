// Text files: how bytes split into lines, how lines are written, and what a failed write leaves.

#include "common/text_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/file_ops.h"
#include "common/line_reader.h"
#include "common/replacing_file.h"
#include "tests/support/temp_dir.h"

using namespace spinfolio;
using spinfolio::test::ReadFile;
using spinfolio::test::TempDir;
using spinfolio::test::WriteFile;

namespace {

// name labels the instance in test output, bytes is the file content, and lines is the expected
// split.
struct SplitCase {
  const char* name;
  std::string bytes;
  Lines lines;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

// Each case is checked three ways: splitting in memory, reading the whole file, and streaming
// through small buffers.
TEST_P(SplitLinesTest, SplitsBytesAndReadsFileAlike) {
  const auto& c = GetParam();
  EXPECT_EQ(SplitLines(c.bytes), c.lines);

  TempDir dir;
  WriteFile(dir / "file.txt", c.bytes);
  const auto read = ReadLines(dir / "file.txt");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, c.lines);

  // Streamed through buffers of every small size, so that breaks fall on every boundary.
  for (std::size_t bufferSize = 1; bufferSize <= 5; ++bufferSize) {
    // With buffers of 1 to 5 bytes, a CR LF pair is cut between two reads in some runs and must
    // still count as a single break.
    LineReader reader(bufferSize);
    ASSERT_FALSE(reader.open(dir / "file.txt"));
    Lines streamed;
    while (const auto line = reader.next()) streamed.emplace_back(*line);
    // next() returns nothing both at the end and on failure, so error() tells the two apart.
    EXPECT_FALSE(reader.error());
    EXPECT_EQ(streamed, c.lines) << "buffer of " << bufferSize;
  }
}

// CR LF, a lone LF and a lone CR each end a line; only CR followed by LF pairs, so LF then CR
// gives an empty line. A final line without a break still counts, and a final break adds no empty
// line. For example, "a\r\r\n" is "a" ended by CR, then an empty line ended by CR LF. Bytes above
// 0x7F pass through unchanged.
const SplitCase kSplitCases[] = {
    {"CrLf", "a\r\nb\r\n", {"a", "b"}},
    {"LoneLf", "a\nb\n", {"a", "b"}},
    {"LoneCr", "a\rb\r", {"a", "b"}},
    {"Mixed", "a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
    {"LfThenCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
    {"NoFinalBreak", "a\r\nb", {"a", "b"}},
    {"EmptyFile", "", {}},
    {"OnlyOneBreak", "\r\n", {""}},
    {"TwoEmptyLines", "\r\n\r\n", {"", ""}},
    {"InnerEmptyLine", "a\r\n\r\nb\r\n", {"a", "", "b"}},
    {"BlanksNotTrimmed", "  a \t\r\n\t\r\n", {"  a \t", "\t"}},
    {"LoneCrBeforeCrLfAtEnd", "a\r\r\n", {"a", ""}},
    {"HighBytesKept",
     "za\xBF\xF3\xB3\xE6\r\n\xC4\x85\xFF\r\n",
     {"za\xBF\xF3\xB3\xE6", "\xC4\x85\xFF"}},
};

// The lambda names each instance after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Breaks, SplitLinesTest, ::testing::ValuesIn(kSplitCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(WriteLinesTest, WritesEveryLineWithCrLfAndNoBom) {
  TempDir dir;
  // Every line, the last included, ends in CR LF, and no byte-order mark precedes the UTF-8 text.
  ASSERT_FALSE(WriteLines(dir / "out.txt", {"line1", "line2"}));
  EXPECT_EQ(ReadFile(dir / "out.txt"), "line1\r\nline2\r\n");

  ASSERT_FALSE(WriteLines(dir / "utf8.txt", {"\xC4\x84"}));
  EXPECT_EQ(ReadFile(dir / "utf8.txt"), "\xC4\x84\r\n");
}

TEST(WriteLinesTest, NoLinesGiveAnEmptyFile) {
  TempDir dir;
  // An empty list still creates the file, holding zero bytes.
  ASSERT_FALSE(WriteLines(dir / "out.txt", {}));
  EXPECT_TRUE(FileExists(dir / "out.txt"));
  EXPECT_EQ(ReadFile(dir / "out.txt"), "");
}

TEST(WriteLinesTest, RoundTripsLinesWithBlanksEmptyLinesAndHighBytes) {
  TempDir dir;
  const Lines lines = {"  first ", "", "\t", "\xA5\xB9\xFF", "", "last"};
  ASSERT_FALSE(WriteLines(dir / "out.txt", lines));
  // Reading back gives the same list because neither side trims blanks or drops empty lines.
  EXPECT_EQ(ReadLines(dir / "out.txt"), lines);
}

TEST(WriteLinesTest, ReplacesAnExistingFileAndLeavesNoTemporary) {
  TempDir dir;
  WriteFile(dir / "out.txt", "a much longer old content\nwith\nseveral\nlines\n");
  // The shorter new content must not leave a tail of the old one.
  ASSERT_FALSE(WriteLines(dir / "out.txt", {"new"}));
  EXPECT_EQ(ReadFile(dir / "out.txt"), "new\r\n");
  // The temporary is the target name plus ".~writing", and the rename consumes it.
  EXPECT_FALSE(PathExists(dir / "out.txt.~writing"));
}

TEST(WriteLinesTest, MissingFolderGivesAnErrorAndCreatesNothing) {
  TempDir dir;
  const auto error = WriteLines(dir / "missing/out.txt", {"x"});
  // The write fails with the system's reason, and the missing folder is not created.
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(PathExists(dir / "missing"));
}

TEST(WriteLinesTest, FolderPartThatIsAFileGivesAnError) {
  TempDir dir;
  WriteFile(dir / "plain", "keep\r\n");
  const auto error = WriteLines(dir / "plain/out.txt", {"x"});
  // A file standing in the folder path gives not_a_directory and keeps its own content.
  EXPECT_EQ(error, std::errc::not_a_directory);
  EXPECT_EQ(ReadFile(dir / "plain"), "keep\r\n");
}

// The temporary file cannot be created (its name is taken by a folder), which fails for root too.
TEST(WriteLinesTest, FailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  WriteFile(dir / "out.txt", "old1\r\nold2\r\n");
  // A folder occupying the temporary name makes the write fail before the target is touched.
  ASSERT_FALSE(MakeFolders(dir / "out.txt.~writing"));
  EXPECT_TRUE(WriteLines(dir / "out.txt", {"new"}));
  EXPECT_EQ(ReadFile(dir / "out.txt"), "old1\r\nold2\r\n");
}

// The bytes are written but cannot be renamed over the target (a folder): no temporary remains.
TEST(WriteLinesTest, FailedRenameRemovesTheTemporary) {
  TempDir dir;
  WriteFile(dir / "target/inside.txt", "x");
  // Here the bytes reach the temporary, but renaming it over a non-empty folder fails. The
  // temporary is then deleted and the folder keeps its file.
  EXPECT_TRUE(WriteLines(dir / "target", {"new"}));
  EXPECT_FALSE(PathExists(dir / "target.~writing"));
  EXPECT_EQ(ReadFile(dir / "target/inside.txt"), "x");
}

TEST(LineReaderTest, MissingFileAndFolderGiveTheSystemsReason) {
  TempDir dir;
  LineReader reader;
  EXPECT_EQ(reader.open(dir / "missing.txt"), std::errc::no_such_file_or_directory);
  // After a failed open, next() yields nothing.
  EXPECT_EQ(reader.next(), std::nullopt);

  ASSERT_FALSE(MakeFolders(dir / "folder"));
  // Opening a folder succeeds, and the failure shows only on reading, as is_a_directory in
  // error().
  ASSERT_FALSE(reader.open(dir / "folder"));
  EXPECT_EQ(reader.next(), std::nullopt);
  EXPECT_EQ(reader.error(), std::errc::is_a_directory);
}

TEST(ReplacingFileTest, ReplacesALinkAtTheTargetWithoutWritingThroughIt) {
  TempDir dir;
  WriteFile(dir / "elsewhere.txt", "keep");
  std::filesystem::create_symlink(dir / "elsewhere.txt", dir / "out.txt");
  // WriteBytes replaces a link at the target with a regular file and leaves the link's target
  // unchanged.
  ASSERT_FALSE(WriteBytes(dir / "out.txt", "new"));
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "out.txt"));
  EXPECT_EQ(ReadFile(dir / "out.txt"), "new");
  EXPECT_EQ(ReadFile(dir / "elsewhere.txt"), "keep");
}

TEST(ReplacingFileTest, AFileNotCommittedLeavesTheTargetAndNoTemporary) {
  TempDir dir;
  WriteFile(dir / "out.txt", "old");
  {
    // Leaving the block destroys the file without a commit, which must delete the temporary and
    // keep the old target.
    ReplacingFile file(dir / "out.txt");
    file.write(std::string(3 << 20, 'x'));  // more than one buffer, so bytes reach the disk
  }
  EXPECT_EQ(ReadFile(dir / "out.txt"), "old");
  EXPECT_FALSE(PathExists(dir / "out.txt.~writing"));
}

TEST(ReadFirstLineTest, ReadsAFirstLineLongerThanOneChunk) {
  TempDir dir;
  // The 10000-byte first line is longer than one read chunk, so it must be gathered across chunks.
  const std::string first(10000, 'x');
  WriteFile(dir / "big.txt", first + "\r\nsecond\r\n");
  EXPECT_EQ(ReadFirstLine(dir / "big.txt"), first);

  WriteFile(dir / "lf.txt", "one\ntwo\n");
  EXPECT_EQ(ReadFirstLine(dir / "lf.txt"), "one");
  WriteFile(dir / "cr.txt", "one\rtwo");
  EXPECT_EQ(ReadFirstLine(dir / "cr.txt"), "one");
  WriteFile(dir / "nobreak.txt", "only");
  EXPECT_EQ(ReadFirstLine(dir / "nobreak.txt"), "only");
}

TEST(ReadFirstLineTest, EmptyFileGivesAnEmptyLine) {
  TempDir dir;
  WriteFile(dir / "empty.txt", "");
  // An empty file gives an empty line, not nullopt; nullopt is kept for files that cannot be read.
  EXPECT_EQ(ReadFirstLine(dir / "empty.txt"), std::optional<std::string>(""));
}

TEST(ReadLinesTest, MissingOrUnreadableFileGivesNothing) {
  TempDir dir;
  EXPECT_EQ(ReadLines(dir / "missing.txt"), std::nullopt);
  // ReadLinesOrEmpty turns a failure into an empty list, the same result as an empty file.
  EXPECT_TRUE(ReadLinesOrEmpty(dir / "missing.txt").empty());
  EXPECT_EQ(ReadFirstLine(dir / "missing.txt"), std::nullopt);
  EXPECT_EQ(ReadBytes(dir / "missing.txt"), std::nullopt);

  // A folder opens but cannot be read.
  ASSERT_FALSE(MakeFolders(dir / "folder"));
  // A folder opens but cannot be read, so the readers report nothing.
  EXPECT_EQ(ReadLines(dir / "folder"), std::nullopt);
  EXPECT_TRUE(ReadLinesOrEmpty(dir / "folder").empty());
  EXPECT_EQ(ReadFirstLine(dir / "folder"), std::nullopt);
}

TEST(ReadBytesTest, ReadsAFileLargerThanItsFirstBuffer) {
  TempDir dir;
  std::string bytes;
  // The bytes cycle through 251 values, zero and high bytes included. At 200000 bytes the file is
  // also larger than the reader's first buffer.
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i % 251);
  WriteFile(dir / "big.bin", bytes);
  EXPECT_EQ(ReadBytes(dir / "big.bin"), bytes);
}

}  // namespace
