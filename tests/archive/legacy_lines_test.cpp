// The older catalog lines and their current form.

#include "archive/legacy_lines.h"

#include <gtest/gtest.h>

#include "archive/legacy_conversion.h"
#include "common/text_file.h"

namespace spinfolio::archive::test {
namespace {

// convert appends the current form of the older line to the given string.
struct LineCase {
  const char* name;
  LineConversion convert;
  const char* older;
  const char* current;
};

class OlderLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(OlderLine, KeepsOnlyTheTagValues) {
  // Starting with "kept " checks that a converter appends to the string and does not overwrite it.
  std::string current = "kept ";
  GetParam().convert(GetParam().older, current);
  EXPECT_EQ(current, std::string("kept ") + GetParam().current);
}

// The cases show tags read in any order, text outside tags dropped, an empty size omitted, and a
// line without a name still giving an empty name tag.
INSTANTIATE_TEST_SUITE_P(
    Catalog, OlderLine,
    ::testing::Values(
        LineCase{"LentWithBorrower", DiscLineFromOlder,
                 "<nazwa>Muzyka</nazwa><pozj><komup>Ola</komup>", "<n>Muzyka</n><p><k>Ola</k>"},
        LineCase{"NotLent", DiscLineFromOlder, "<nazwa>Gry</nazwa>", "<n>Gry</n>"},
        LineCase{"TagsInAnyOrder", DiscLineFromOlder, "<komup>Jan</komup>x<pozj><nazwa>A</nazwa>",
                 "<n>A</n><p><k>Jan</k>"},
        LineCase{"EmptySize", ContentLineFromOlder, "<nazwa>setup.exe</nazwa><rozm></rozm>",
                 "<n>setup.exe</n>"},
        LineCase{"WithSize", ContentLineFromOlder, "<rozm>1,5 MB</rozm><nazwa>\\a\\b.avi</nazwa>",
                 "<n>\\a\\b.avi</n><r>1,5 MB</r>"},
        LineCase{"Category", CategoryLineFromOlder, "<nazwa>Rock</nazwa>", "<n>Rock</n>"},
        LineCase{"NoName", CategoryLineFromOlder, "Rock", "<n></n>"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OlderList, IsToldByItsFirstLine) {
  // A list is older when its first line uses "<nazwa>"; short tags and an empty text do not count.
  EXPECT_TRUE(IsOlderList("<nazwa>A</nazwa>"));
  EXPECT_FALSE(IsOlderList("<n>A</n>"));
  EXPECT_FALSE(IsOlderList(""));
}

// What ConvertingCopy makes of the bytes when they come in pieces of the given size.
std::string CopiedInPieces(std::string_view bytes, std::size_t piece, bool onlyOlderLists) {
  // Feeds pieces of the given size, where the last piece may be shorter, and then calls finish so
  // that a final line without an ending is written too.
  ConvertingCopy copy(ContentLineFromOlder, onlyOlderLists);
  std::string out;
  for (std::size_t at = 0; at < bytes.size(); at += piece) copy.feed(bytes.substr(at, piece), out);
  copy.finish(out);
  return out;
}

// The plain reference: the whole text split into lines, each converted.
std::string ConvertedWhole(std::string_view bytes) {
  std::string out;
  // Every converted line gets CRLF, even the last one when the input has no final line ending.
  for (const std::string& line : SplitLines(bytes)) {
    ContentLineFromOlder(line, out);
    out += "\r\n";
  }
  return out;
}

TEST(ConvertingCopy, GivesWhatTheWholeTextGivesHoweverItIsCut) {
  const std::string older =
      "<nazwa>a</nazwa><rozm>1 KB</rozm>\r\n<nazwa>b</nazwa>\n\r<nazwa>c</nazwa>\r\r\n"
      "<rozm>2</rozm><nazwa>d</nazwa>";
  for (std::size_t piece = 1; piece <= older.size(); ++piece) {
    // Both flag values must agree here, because the first line is older and the whole list is
    // converted either way.
    EXPECT_EQ(CopiedInPieces(older, piece, true), ConvertedWhole(older)) << piece;
    EXPECT_EQ(CopiedInPieces(older, piece, false), ConvertedWhole(older)) << piece;
  }
}

TEST(ConvertingCopy, CopiesACurrentListByteForByte) {
  // The first line is in the current form, so the "<nazwa>" line and the bare "\n" are copied
  // unchanged.
  const std::string current = "<n>a</n>\r\n<nazwa>b</nazwa>\n<n>c</n>";
  for (std::size_t piece = 1; piece <= current.size(); ++piece) {
    EXPECT_EQ(CopiedInPieces(current, piece, true), current) << piece;
  }
  // An empty input gives an empty output, without even a line ending.
  EXPECT_EQ(CopiedInPieces("", 1, true), "");
}

}  // namespace
}  // namespace spinfolio::archive::test
