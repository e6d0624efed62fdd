// Lines packed in one buffer, against a vector of strings doing the same.

#include "common/packed_lines.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <random>
#include <string>
#include <vector>

#include "acquire/content_edits.h"
#include "platform/code_page.h"
#include "tests/support/temp_dir.h"

using namespace spinfolio;

namespace {

// Indexed access, toLines and iterator distance are all checked against the reference. The ASSERTs
// stop at the first mismatch, and callers check HasFatalFailure.
void ExpectSame(const PackedLines& packed, const Lines& reference, const std::string& step) {
  ASSERT_EQ(packed.size(), reference.size()) << step;
  for (std::size_t i = 0; i < reference.size(); ++i) {
    ASSERT_EQ(packed[i], reference[i]) << step << " line " << i;
  }
  EXPECT_EQ(packed.toLines(), reference) << step;
  EXPECT_EQ(packed.end() - packed.begin(), static_cast<std::ptrdiff_t>(reference.size()));
}

// Returns 0 to 12 lowercase letters.
std::string RandomLine(std::mt19937& random) {
  // Empty lines too, which leave two ends equal.
  const auto length = std::uniform_int_distribution<std::size_t>(0, 12)(random);
  std::string line(length, ' ');
  for (char& c : line) c = static_cast<char>('a' + random() % 26);
  return line;
}

// Random edits are applied to both lists. The fixed seed 7 makes every run repeat the same
// sequence.
TEST(PackedLinesTest, EveryChangeMatchesAVectorOfStrings) {
  std::mt19937 random(7);
  PackedLines packed;
  Lines reference;
  for (int step = 0; step < 3000; ++step) {
    // Kinds 0 to 2 push lines, so about three steps in eight grow the list and keep the other
    // edits working on a non-trivial list.
    const unsigned kind = random() % 8;
    const std::size_t count = reference.size();
    // At is a valid index when count > 0. With count 0 the push branch runs, since count < 2.
    const std::size_t at = count == 0 ? 0 : random() % count;
    std::string name;
    // Forcing a push below two lines gives swap, remove and permute something to act on.
    if (kind <= 2 || count < 2) {
      name = "push_back";
      const std::string line = RandomLine(random);
      packed.push_back(line);
      reference.push_back(line);
    } else if (kind == 3) {
      name = "replace";
      const std::string line = RandomLine(random);
      packed.replace(at, line);
      reference[at] = line;
    } else if (kind == 4 && at + 1 < count) {
      name = "swapWithNext";
      packed.swapWithNext(at);
      std::swap(reference[at], reference[at + 1]);
    } else if (kind == 5) {
      name = "removeFlagged";
      // Fewer flags than lines: the lines without one stay.
      std::vector<bool> flags(count - random() % 2);
      // Each line is flagged with odds of 1 in 10, so most removals keep most lines.
      for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = random() % 10 == 0;
      packed.removeFlagged(flags);
      Lines kept;
      for (std::size_t i = 0; i < count; ++i) {
        if (i >= flags.size() || !flags[i]) kept.push_back(reference[i]);
      }
      reference = kept;
    } else if (kind == 6) {
      name = "permuted";
      // Order is a permutation of 0..count-1. Line i of the result is old line order[i], as the
      // reference rebuild shows.
      std::vector<std::uint32_t> order(count);
      for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::uint32_t>(i);
      std::shuffle(order.begin(), order.end(), random);
      packed = packed.permuted(order);
      Lines shuffled;
      for (const std::uint32_t i : order) shuffled.push_back(reference[i]);
      reference = shuffled;
    } else {
      name = "append";
      // The tail has an empty middle line, which tests two equal ends inside an appended list.
      const PackedLines tail{"x", "", "yz"};
      packed.append(tail);
      reference.insert(reference.end(), {"x", "", "yz"});
    }
    ExpectSame(packed, reference, name + " at step " + std::to_string(step));
    // This stops at the first fatal mismatch instead of reporting every later step.
    if (HasFatalFailure()) return;
  }
  // A list built fresh from the reference must equal the one that went through 3000 edits.
  EXPECT_EQ(PackedLines(reference), packed);
}

TEST(PackedLinesTest, LinesOfTheListItselfCanBeAddedAndPutInPlace) {
  PackedLines packed{"first", "second"};
  for (int i = 0; i < 20; ++i) packed.push_back(packed[static_cast<std::size_t>(i)]);
  packed.replace(0, packed[1]);
  packed.replace(1, packed[1].substr(3));
  EXPECT_EQ(packed[0], "second");
  EXPECT_EQ(packed[1], "ond");
  EXPECT_EQ(packed[21], "second");
  PackedLines whole = packed;
  whole.append(whole);
  EXPECT_EQ(whole.size(), 44u);
  EXPECT_EQ(whole[43], "second");
}

// The inputs mix CR, LF and CRLF, including doubled and trailing separators and empty input.
// SplitPackedLines must agree with SplitLines line for line.
TEST(PackedLinesTest, SplitsAndWritesAsSeparateLinesDo) {
  const std::string inputs[] = {"",
                                "\r\n",
                                "a",
                                "a\r",
                                "a\r\r\nb",
                                "\n\n",
                                "\r\r",
                                "a\rb\nc\r\nd",
                                "x\r\n\r\n",
                                "\xC5\xBC\xC3\xB3\n",
                                "lone\r\nend\r"};
  test::TempDir dir;
  for (const std::string& bytes : inputs) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    const Lines expected = SplitLines(bytes);
    const PackedLines packed = SplitPackedLines(bytes);
    ExpectSame(packed, expected, "split");
    // WriteLines returns an empty value on success, and both forms must write identical bytes.
    ASSERT_FALSE(WriteLines(dir / "packed", packed));
    ASSERT_FALSE(WriteLines(dir / "separate", expected));
    EXPECT_EQ(ReadBytes(dir / "packed"), ReadBytes(dir / "separate"));
    // Reading the packed file back must give the split lines again.
    EXPECT_EQ(ReadPackedLines(dir / "packed"), PackedLines(expected));
  }
  // A missing file gives nullopt, not an empty list.
  EXPECT_EQ(ReadPackedLines(dir / "missing"), std::nullopt);
}

// Each edit runs on a fresh copy of 30000 lines. The PackedLines and Lines overloads must give the
// same lines and the same selection.
TEST(PackedLinesTest, EditsOfAContentListMatchThoseOfSeparateLines) {
  Lines lines;
  for (int i = 0; i < 30000; ++i) {
    lines.push_back("<n>" + std::string(i % 3 == 0 ? "\xC5\xBB" : "z") + "_" +
                    std::to_string((i * 7919) % 1000) + (i % 2 == 0 ? "\\a" : "\\B") + "</n><r>" +
                    std::to_string(i % 13) + " KB</r>");
  }
  std::vector<bool> selected(lines.size());
  // Rows 1, 98, 195 and so on are selected, up to 29974, which is still below 30000. Single rows
  // with 96 unselected ones between them never touch either end, so moves do happen.
  for (std::size_t i = 0; i < selected.size(); i += 97) selected[i + 1] = true;
  struct Edit {
    const char* name;
    std::function<void(Lines&, std::vector<bool>&)> separate;
    std::function<void(PackedLines&, std::vector<bool>&)> packed;
  };
  const CodePage codePage("UTF-8");
  const Edit edits[] = {
      {"up", [](Lines& l, std::vector<bool>& s) { MoveSelectedUp(l, s); },
       [](PackedLines& l, std::vector<bool>& s) { MoveSelectedUp(l, s); }},
      {"down", [](Lines& l, std::vector<bool>& s) { MoveSelectedDown(l, s); },
       [](PackedLines& l, std::vector<bool>& s) { MoveSelectedDown(l, s); }},
      {"remove", [](Lines& l, std::vector<bool>& s) { RemoveSelected(l, s); },
       [](PackedLines& l, std::vector<bool>& s) { RemoveSelected(l, s); }},
      {"sort",
       [&](Lines& l, std::vector<bool>&) { SortEntries(l, codePage, QLocale(QLocale::Polish)); },
       [&](PackedLines& l, std::vector<bool>&) {
         SortEntries(l, codePage, QLocale(QLocale::Polish));
       }},
  };
  for (const Edit& edit : edits) {
    Lines separate = lines;
    // This builds the packed list from the vector of strings.
    PackedLines packed = lines;
    std::vector<bool> separateSelection = selected;
    std::vector<bool> packedSelection = selected;
    edit.separate(separate, separateSelection);
    edit.packed(packed, packedSelection);
    ExpectSame(packed, separate, edit.name);
    EXPECT_EQ(packedSelection, separateSelection) << edit.name;
  }
}

}  // namespace
