// Hand edits of a content list: typed texts, new and renamed entries, moving, removing and
// sorting lines, and the names copied to the clipboard.

#include "acquire/content_edits.h"
#include "browse/clipboard_names.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace spinfolio;

namespace {

// "ą" in UTF-8 and in CP1250.
constexpr const char* kOgonekUtf8 = "\xC4\x85";
constexpr const char* kOgonekCp1250 = "\xB9";

// Text is unsafe if it has a line break or one of the exact tags "<n>", "</n>", "<r>" or "</r>"
// anywhere. Look-alikes such as "<b>", "</x>" or an unclosed "<n" pass, and so does the empty
// string.
TEST(ContentEditsTest, EntryTextIsSafeWithoutBreaksOrTags) {
  const struct {
    std::string text;
    bool safe;
  } cases[] = {
      {"", true},
      {"Docs\\a.txt", true},
      {"1.50 KB", true},
      {"a <b> c </x> <n", true},
      {"two\nlines", false},
      {"carriage\rreturn", false},
      {"x<n>y", false},
      {"x</n>", false},
      {"<r>12", false},
      {"12</r>", false},
  };
  // The text is streamed with each failure so the failing case can be told apart.
  for (const auto& c : cases) EXPECT_EQ(IsEntryTextSafe(c.text), c.safe) << c.text;
}

TEST(ContentEditsTest, NewEntryHasSizeOnlyWhenGiven) {
  // The name is always wrapped in "<n>…</n>". An empty size leaves out the "<r>" element entirely
  // rather than writing "<r></r>".
  EXPECT_EQ(NewContentEntry("readme.txt", ""), "<n>readme.txt</n>");
  EXPECT_EQ(NewContentEntry("readme.txt", "12 MB"), "<n>readme.txt</n><r>12 MB</r>");
}

// Only the text between the first "<n>" and the first "</n>" after it is replaced. A "</n>" before
// any "<n>" is skipped, an entry without a complete pair comes back unchanged, and a second name
// stays as it was.
TEST(ContentEditsTest, RenameReplacesOnlyTheFirstName) {
  const struct {
    std::string entry;
    std::string name;
    std::string renamed;
  } cases[] = {
      {"<n>Docs\\a.txt</n><r>1.50 KB</r>", "b.txt", "<n>b.txt</n><r>1.50 KB</r>"},
      {"<n>a.txt</n>", "", "<n></n>"},
      {"<r>1 KB</r>", "b.txt", "<r>1 KB</r>"},
      {"<n>open only", "b.txt", "<n>open only"},
      {"</n>before<n>a</n>", "b", "</n>before<n>b</n>"},
      {"<n>first</n><n>second</n>", "new", "<n>new</n><n>second</n>"},
  };
  for (const auto& c : cases) EXPECT_EQ(RenamedEntry(c.entry, c.name), c.renamed) << c.entry;
}

// Line i holds "L" followed by i, so its text shows where it started after a move.
Lines Numbered(int count) {
  Lines lines;
  for (int i = 0; i < count; ++i) lines.push_back("L" + std::to_string(i));
  return lines;
}

// Rows must be below count. Rows outside the set stay false.
std::vector<bool> Flags(int count, const std::set<int>& rows) {
  std::vector<bool> flags(static_cast<std::size_t>(count));
  for (const int row : rows) flags[static_cast<std::size_t>(row)] = true;
  return flags;
}

// One move scenario: count lines with selected rows, the expected return value, and the expected
// layout and selection afterwards.
struct MoveCase {
  const char* name;
  int count;
  std::set<int> selected;
  bool moved;
  std::vector<int> order;  // Which original line stands in each place afterwards.
  std::set<int> selectedAfter;
};

// Each case starts from fresh lines. It checks that the selection flags travel with their lines,
// not just that the lines move.
void CheckMove(const MoveCase& c, bool (*move)(Lines&, std::vector<bool>&)) {
  Lines lines = Numbered(c.count);
  std::vector<bool> selected = Flags(c.count, c.selected);
  EXPECT_EQ(move(lines, selected), c.moved) << c.name;
  Lines expected;
  for (const int i : c.order) expected.push_back("L" + std::to_string(i));
  EXPECT_EQ(lines, expected) << c.name;
  EXPECT_EQ(selected, Flags(c.count, c.selectedAfter)) << c.name;
}

// Each selected run moves up one place as a block, and the line above drops below it. With row 0
// selected nothing moves and false is returned, even for selections lower down. Trace for {1,2,4}
// in 6: run 1-2 passes 0 to give 1,2,0; row 4 passes 3 to give 1,2,0,4,3,5; the selection becomes
// 0,1,3.
TEST(ContentEditsTest, MoveSelectedUp) {
  const MoveCase cases[] = {
      {"a run of two", 4, {1, 2}, true, {1, 2, 0, 3}, {0, 1}},
      {"the run already on top", 4, {0, 1}, false, {0, 1, 2, 3}, {0, 1}},
      {"a run and a gap", 6, {1, 2, 4}, true, {1, 2, 0, 4, 3, 5}, {0, 1, 3}},
      {"the last line", 3, {2}, true, {0, 2, 1}, {1}},
      {"the first line and another", 4, {0, 2}, false, {0, 1, 2, 3}, {0, 2}},
      {"nothing selected", 4, {}, false, {0, 1, 2, 3}, {}},
      {"a single line", 1, {0}, false, {0}, {0}},
  };
  for (const auto& c : cases) CheckMove(c, MoveSelectedUp);
}

// This mirrors moving up. Trace for {1,3,4} in 6: row 1 passes 2 to give 0,2,1; run 3-4 passes 5
// to give 5,3,4; the selection becomes 2,4,5. A selected last line blocks the whole move.
TEST(ContentEditsTest, MoveSelectedDown) {
  const MoveCase cases[] = {
      {"a run of two", 4, {1, 2}, true, {0, 3, 1, 2}, {2, 3}},
      {"the run already at the bottom", 4, {2, 3}, false, {0, 1, 2, 3}, {2, 3}},
      {"a gap and a run", 6, {1, 3, 4}, true, {0, 2, 1, 5, 3, 4}, {2, 4, 5}},
      {"the first line", 3, {0}, true, {1, 0, 2}, {1}},
      {"the last line and another", 4, {1, 3}, false, {0, 1, 2, 3}, {1, 3}},
      {"nothing selected", 4, {}, false, {0, 1, 2, 3}, {}},
      {"a single line", 1, {0}, false, {0}, {0}},
  };
  for (const auto& c : cases) CheckMove(c, MoveSelectedDown);
}

// Once the run reaches row 0, a second call returns false and leaves both the lines and the flags
// as the first call left them.
TEST(ContentEditsTest, MovingTwiceUpStopsAtTheTop) {
  Lines lines = Numbered(4);
  std::vector<bool> selected = Flags(4, {1, 2});
  ASSERT_TRUE(MoveSelectedUp(lines, selected));
  const Lines once = lines;
  EXPECT_FALSE(MoveSelectedUp(lines, selected));
  EXPECT_EQ(lines, once);
  EXPECT_EQ(selected, Flags(4, {0, 1}));
}

// An empty selection removes nothing, and a full selection empties the list.
TEST(ContentEditsTest, RemoveSelectedKeepsTheOrderOfTheRest) {
  const struct {
    std::set<int> selected;
    std::vector<int> kept;
  } cases[] = {
      {{}, {0, 1, 2, 3, 4}}, {{0}, {1, 2, 3, 4}},   {{1, 3}, {0, 2, 4}},
      {{2, 3, 4}, {0, 1}},   {{0, 1, 2, 3, 4}, {}},
  };
  for (const auto& c : cases) {
    Lines lines = Numbered(5);
    RemoveSelected(lines, Flags(5, c.selected));
    Lines expected;
    for (const int i : c.kept) expected.push_back("L" + std::to_string(i));
    // Each case keeps a different number of lines (5, 4, 3, 2, 0), so the count names the failing
    // case.
    EXPECT_EQ(lines, expected) << c.kept.size();
  }
}

// Whole lines are compared with Polish collation and case ignored. "A" sorts before "b" despite
// its case, and the ogonek letter falls between "a" and "b", not after "Z".
TEST(ContentEditsTest, SortFollowsPolishCollationWithoutCase) {
  const std::string ogonek = std::string("<n>") + kOgonekUtf8 + "</n>";
  Lines lines = {"<n>b</n>", "<n>A</n>", ogonek, "<n>Z</n>"};
  SortEntries(lines, CodePage("UTF-8"), QLocale(QLocale::Polish));
  EXPECT_EQ(lines, (Lines{"<n>A</n>", ogonek, "<n>b</n>", "<n>Z</n>"}));
}

TEST(ContentEditsTest, SortDecodesTheCodePage) {
  // In CP1250 bytes "ą" (0xB9) stands after "b"; decoded, Polish collation puts it before.
  const std::string ogonek = std::string("<n>") + kOgonekCp1250 + "</n>";
  Lines lines = {"<n>b</n>", ogonek, "<n>a</n>"};
  // Lines are decoded with the given code page before they are compared.
  SortEntries(lines, CodePage("CP1250"), QLocale(QLocale::Polish));
  EXPECT_EQ(lines, (Lines{"<n>a</n>", ogonek, "<n>b</n>"}));
}

// The three lines differ only in case, so they compare equal. They must keep their input order
// under both locales, and the two input orders rule out a sort that falls back to case.
TEST(ContentEditsTest, SortKeepsTheOrderOfLinesComparingEqual) {
  for (const auto& locale : {QLocale(QLocale::Polish), QLocale::c()}) {
    for (const Lines& same : {Lines{"<n>ABC</n>", "<n>abc</n>", "<n>Abc</n>"},
                              Lines{"<n>Abc</n>", "<n>abc</n>", "<n>ABC</n>"}}) {
      // The equal lines are scattered among "a" and "b", so the sort has to move them while
      // keeping their order.
      Lines lines = {"<n>b</n>", same[0], "<n>a</n>", same[1], same[2]};
      SortEntries(lines, CodePage("UTF-8"), locale);
      EXPECT_EQ(lines, (Lines{"<n>a</n>", same[0], same[1], same[2], "<n>b</n>"}))
          << locale.name().toStdString();
    }
  }
}

// The result must match std::stable_sort with a case-insensitive QCollator over the decoded lines.
// Any difference in comparison or stability then shows up.
TEST(ContentEditsTest, LongListSortsAsStableSortWithTheCollator) {
  // Long enough to be sorted in slices over threads and merged; many lines compare equal. Czech
  // sorts "ch" after "h", Swedish "å" after "z".
  const char* const stems[] = {"Folder_",
                               "folder_",
                               "FOLDER_",
                               "Zd\xC4\x87j\xC4\x99"
                               "cie_",
                               "\xC5\xBC"
                               "aba_",
                               "\xC5\xBB"
                               "ABA_",
                               "a-b_",
                               "a b_",
                               "Chata_",
                               "hrad_",
                               "\xC3\xA5r_",
                               "Zebra_"};
  Lines lines;
  // Since 7 and 12 share no factor, (i * 7) % 12 visits all 12 stems. Stem, number and size vary
  // independently, so lines repeat in stem and number but not always in size.
  for (int i = 0; i < 30000; ++i) {
    lines.push_back("<n>" + std::string(stems[(i * 7) % 12]) + std::to_string((i * 7919) % 500) +
                    "\\file.txt</n><r>" + std::to_string(i % 13) + " KB</r>");
  }
  // The reference decodes with the same code page that SortEntries is given.
  const CodePage codePage("UTF-8");
  for (const auto language : {QLocale::Polish, QLocale::Czech, QLocale::Swedish}) {
    const QLocale locale(language);
    QCollator collator(locale);
    // Case is ignored, as the shorter sort tests above expect.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    Lines expected = lines;
    std::stable_sort(expected.begin(), expected.end(),
                     [&collator, &codePage](const std::string& a, const std::string& b) {
                       // This is a strict "less than", as std::stable_sort requires. Equal lines
                       // keep their input order.
                       return collator.compare(codePage.decode(a), codePage.decode(b)) < 0;
                     });
    Lines sorted = lines;
    SortEntries(sorted, codePage, locale);
    EXPECT_EQ(sorted, expected) << locale.name().toStdString();
  }
}

// Each listed row gives its name, then a tab and the size if the entry has one, then "\n". Rows
// not listed, such as row 0 here, are skipped, and an empty row list gives an empty string.
TEST(ContentEditsTest, ClipboardHoldsNamesAndSizesOfTheRows) {
  const Lines lines = {"<n>skipped</n>", "<n>Docs\\a.txt</n><r>1.50 KB</r>", "<n>b.bin</n>"};
  EXPECT_EQ(NamesForClipboard(lines, {1, 2}, CodePage("UTF-8")),
            QStringLiteral("Docs\\a.txt\t1.50 KB\nb.bin\n"));
  // A default QString is compared, and Qt treats null and empty strings as equal.
  EXPECT_EQ(NamesForClipboard(lines, {}, CodePage("UTF-8")), QString());
}

TEST(ContentEditsTest, ClipboardDecodesTheCodePage) {
  const Lines lines = {std::string("<n>") + kOgonekCp1250 + "</n><r>" + kOgonekCp1250 + "</r>"};
  const QString ogonek = QString::fromUtf8(kOgonekUtf8);
  // The name and the size are both decoded, so the clipboard holds the Unicode letter rather than
  // the raw CP1250 byte.
  EXPECT_EQ(NamesForClipboard(lines, {0}, CodePage("CP1250")), ogonek + u'\t' + ogonek + u'\n');
}

}  // namespace
