// The search rule on its own: which discs a query finds, checked against the searched text built
// the plain way, over fixed edge cases and random catalogs in three code pages.

#include "browse/catalog_search.h"

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "browse/case_table.h"
#include "catalog/reading_rules.h"
#include "common/code_page_text.h"
#include "common/text_file.h"
#include "tests/search/plain_search.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

// kContent searches the content lists alone, which the content-line cases below rely on;
// kEverything takes titles, content and descriptions.
constexpr SearchScopes kContent{.content = true};
constexpr SearchScopes kEverything{.titles = true, .content = true, .descriptions = true};

// The discs of a catalog folder: their entries, and what the test writes of their files.
struct Catalog {
  // The catalog folder; write puts each disc's files into it under names such as cd0 and op0.
  TempDir folder;
  // One title line per disc, its index being the disc number; search passes their count as
  // discCount.
  Lines entries;

  void write(const std::string& name, std::string_view bytes) const {
    WriteFile(folder / name, bytes);
  }
  std::vector<int> search(std::string_view query, SearchScopes scopes,
                          const CodePage& codePage = CodePage::System()) const {
    return SearchCatalog({.catalogFolder = folder.path(),
                          .discEntries = entries,
                          .discCount = static_cast<int>(entries.size()),
                          .scopes = scopes,
                          .query = query,
                          .codePage = codePage});
  }
};

// The searched text of a disc and the plain search, on the test's catalog.
std::string PlainText(const Catalog& catalog, int disc, SearchScopes scopes) {
  // Both helpers hand the catalog's folder and entries to the reference search in plain_search.h,
  // whose answer the tests expect.
  return PlainSearchText(catalog.folder.path(), catalog.entries, disc, scopes);
}

std::vector<int> PlainSearch(const Catalog& catalog, std::string_view query, SearchScopes scopes,
                             const CodePage& codePage) {
  return test::PlainSearch(catalog.folder.path(), catalog.entries, query, scopes, codePage);
}

// Bytes as C escapes, for failure messages.
std::string Shown(std::string_view bytes) {
  // Printable ASCII stays as it is and every other byte becomes \xHH, the backslash included, so
  // each escape means exactly one byte; for example "\r\n" shows as "\x0D\x0A".
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

// One content line of disc 0 and whether a content search for the query finds it.
struct ContentCase {
  const char* name;
  const char* line;
  const char* query;
  bool found;

  // Prints only the name, so a failing case does not dump the raw line bytes.
  friend void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.name; }
};

class ContentLineTest : public ::testing::TestWithParam<ContentCase> {};

// Disc 0 has a plain title and the case's line as its only content line; only the content scope is
// searched, so a match can only come from the line.
TEST_P(ContentLineTest, OnlyTheContentPathIsSearched) {
  const ContentCase& c = GetParam();
  Catalog catalog;
  catalog.entries = {"<n>Disc</n>"};
  catalog.write("cd0", std::string(c.line) + "\r\n");
  EXPECT_EQ(catalog.search(c.query, kContent), c.found ? std::vector<int>{0} : std::vector<int>{});
}

// The cases pin the content rule: the searched path is the text from the first lower-case "<n>" to
// the next "</n>". A line gives nothing when a tag is missing, upper-case, out of order or
// encloses nothing. Later tags, the size text and the tags themselves are never matched, while a
// "<n>" inside the path is.
INSTANTIATE_TEST_SUITE_P(
    Lines, ContentLineTest,
    ::testing::Values(ContentCase{"PathHolds", "<n>Docs\\kb123.txt</n><r>2.00 KB</r>", "kb", true},
                      ContentCase{"SizeTextIsNotSearched", "<n>a.txt</n><r>1.50 KB</r>", "kb",
                                  false},
                      ContentCase{"LetterCaseIsIgnored", "<n>Music\\a.MP3</n>", "mp3", true},
                      ContentCase{"ClosingTagIsNotSearched", "<n>a</n><r>1 B</r>", "</n>", false},
                      ContentCase{"SecondPathIsNotThePath", "<n>a</n><n>kb</n>", "kb", false},
                      ContentCase{"TagInsideThePathCounts", "<n>a<n>kb</n>", "a<n>kb", true},
                      ContentCase{"ClosingTagBeforeOpening", "</n><n>kb</n>", "kb", false},
                      ContentCase{"NoClosingTag", "<n>kb", "kb", false},
                      ContentCase{"NoOpeningTag", "kb</n>", "kb", false},
                      ContentCase{"UpperCaseTagsAreNoTags", "<N>kb</N>", "kb", false},
                      ContentCase{"EmptyPath", "<n></n><r>kb</r>", "kb", false},
                      ContentCase{"PolishLettersAreLowered",
                                  "<n>ZA\xC5\xBB\xC3\x93\xC5\x81\xC4\x86.txt</n>",  // "ZAŻÓŁĆ.txt"
                                  "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", true}),       // "żółć"
    [](const ::testing::TestParamInfo<ContentCase>& param) {
      return std::string(param.param.name);
    });

// The searched text joins a disc's pieces with line breaks, here content path, title and
// description in that order, so a query holding "\r\n" can run across them. Without the titles
// scope, the second query's join is missing. "a.txt\r\n" finds both discs because each content
// path ends a piece.
TEST(CatalogSearchTest, AQueryWithALineBreakSpansThePiecesOfTheText) {
  Catalog catalog;
  catalog.entries = {"<n>Wakacje</n>", "<n>Inne</n>"};
  catalog.write("cd0", "<n>a.TXT</n><r>1 B</r>\r\n");
  catalog.write("op0", "Morze\n");
  catalog.write("cd1", "<n>a.txt</n>\r\n");
  EXPECT_EQ(catalog.search("a.txt\r\nwakacje\r\nmorze", kEverything), (std::vector<int>{0}));
  EXPECT_EQ(catalog.search("a.txt\r\nwakacje", kContent), std::vector<int>{});
  EXPECT_EQ(catalog.search("a.txt\r\n", kContent), (std::vector<int>{0, 1}));
}

TEST(CatalogSearchTest, AnEmptyCatalogFindsNothing) {
  const Catalog catalog;
  EXPECT_EQ(catalog.search("a", kEverything), std::vector<int>{});
}

// The second search must see the rewritten cd0, not the first file's content.
TEST(CatalogSearchTest, FilesAreReadAfreshForEverySearch) {
  Catalog catalog;
  catalog.entries = {"<n>Disc</n>"};
  catalog.write("cd0", "<n>old.txt</n>\r\n");
  EXPECT_EQ(catalog.search("old", kContent), std::vector<int>{0});
  catalog.write("cd0", "<n>new.txt</n>\r\n");
  EXPECT_EQ(catalog.search("old", kContent), std::vector<int>{});
}

// Five discs with no files: an interval of 0 reports once per disc, which is five calls, while an
// hour-long interval reports none during the run.
TEST(CatalogSearchTest, ProgressIsReportedAtMostOncePerInterval) {
  Catalog catalog;
  catalog.entries = Lines(5, "<n>Disc</n>");
  for (const auto& [interval, calls] : {std::pair{std::chrono::milliseconds(0), 5},
                                        std::pair{std::chrono::milliseconds(3600000), 0}}) {
    int called = 0;
    SearchCatalog({.catalogFolder = catalog.folder.path(),
                   .discEntries = catalog.entries,
                   .discCount = 5,
                   .scopes = kEverything,
                   .query = "x",
                   .progress = [&called] { ++called; },
                   .progressInterval = interval});
    EXPECT_EQ(called, calls) << interval.count() << " ms";
  }
}

// Random catalogs built from pieces that stress the rule: tags whole, broken and upper-case,
// size texts, letters that lower-case to other lengths, byte-order marks, bytes the code page
// cannot decode, and every kind of line break.
class SearchAgreementTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Each piece is encoded into the tested code page, so one character list yields that page's own
  // bytes.
  SearchAgreementTest() : codePage_(GetParam()) {
    for (const char* text :
         {"<n>",         "</n>",     "<N>",      "<r>",  "</r>", "1.50 KB", "kb",
          "Docs\\",      "a",        "B",        ".MP3", "mp3",  " ",       "\xC4\x84",  // Ą
          "\xC4\x85",    "\xC5\xBB", "\xC5\x82",                                         // ą Ż ł
          "\xCE\xA3",                                                                    // Σ
          "\xC4\xB0",         // İ, lowers to two
          "\xC8\xBA",         // Ⱥ, lowers longer
          "\xEF\xBB\xBF"}) {  // byte-order mark
      pieces_.push_back(codePage_.encode(QString::fromUtf8(text)));
    }
    for (const char* raw : RawPieces()) pieces_.emplace_back(raw);
  }

  // Bytes written as they stand: broken sequences, and characters whose second byte is ASCII.
  std::vector<const char*> RawPieces() const {
    const std::string name = codePage_.name();
    if (name == "CP1250") return {"\xA5", "\xB9", "\x81", "\xCA"};
    if (name == "SHIFT_JIS") return {"\x83\x41", "\x95\x5C", "\x82\x60", "\x82\x81", "\x83"};
    return {"\xC4", "\x80", "\xE2\x82", "\xEF\xBB\xBF", "\xEF\xBB\xBF\xC4\x84"};
  }

  // Zero to five pieces, so a line can be empty.
  std::string line() {
    std::string text;
    for (int n = pick(6); n > 0; --n) text += pieces_[pick(pieces_.size())];
    return text;
  }

  std::string file() {
    // CRLF is listed twice, so it is drawn half the time, and LF and CR a quarter each.
    static constexpr std::array<const char*, 4> kBreaks = {"\r\n", "\r\n", "\n", "\r"};
    std::string bytes;
    // Zero to four lines, each ended by a break, so a file may be empty.
    for (int n = pick(5); n > 0; --n) bytes += line() + kBreaks[pick(kBreaks.size())];
    if (pick(4) == 0) bytes += line();  // no break after the last line
    return bytes;
  }

  void fill(Catalog& catalog) {
    // Zero to four discs. One entry in four is a bare line without tags, and the rest are a tagged
    // title with text after it. Content files are written three times in four and descriptions
    // half the time, so missing files are tried too.
    const int discs = pick(5);
    for (int disc = 0; disc < discs; ++disc) {
      catalog.entries.push_back(pick(4) == 0 ? line() : "<n>" + line() + "</n>" + line());
      const std::string number = std::to_string(disc);
      if (pick(4) != 0) catalog.write("cd" + number, file());
      if (pick(2) != 0) catalog.write("op" + number, file());
    }
  }

  // Fixed queries, and pieces of the lowered text of a disc, which may span its line breaks.
  std::vector<std::string> queries(const Catalog& catalog) {
    // Fixed queries cover tags, a lone line break and a break followed by the byte-order mark in
    // every round.
    std::vector<std::string> chosen = {"kb", "</n>", "<n>", "a", "mp3", "\r\n", "\r\n\xEF\xBB\xBF"};
    chosen.push_back(codePage_.encode(QString::fromUtf8("\xC4\x85")));  // ą
    // Up to six more queries are cut from a random disc's lowered full text, starting anywhere and
    // 1 to 6 bytes long (substr clips at the end), so they may cross breaks or split a character.
    // The emptiness check keeps pick from getting a count of 0.
    for (int n = 0; n < 6 && !catalog.entries.empty(); ++n) {
      const std::string text =
          codePage_.lower(PlainText(catalog, pick(catalog.entries.size()), kEverything));
      if (text.empty()) continue;
      const std::size_t start = pick(text.size());
      chosen.push_back(text.substr(start, 1 + pick(6)));
    }
    return chosen;
  }

  // Uniform in 0 to count-1; count must be at least 1, since 0 would give the distribution the
  // range 0 to -1.
  template <typename Count>
  int pick(Count count) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
  }

  const CodePage codePage_;
  std::vector<std::string> pieces_;
  // A fixed seed makes every run build the same catalogs, so a reported round can be replayed.
  std::mt19937 random_{20240611};
};

TEST_P(SearchAgreementTest, FindsWhatTheLoweredJoinedTextHolds) {
  // Stops the test when the constructed code page reports a name other than the one asked for.
  ASSERT_EQ(codePage_.name(), GetParam()) << "iconv lacks the code page";
  for (int round = 0; round < 60; ++round) {
    Catalog catalog;
    fill(catalog);
    for (const std::string& query : queries(catalog)) {
      // Masks 1 to 7 cover every non-empty mix of scopes: bit 0 is titles, bit 1 content and bit 2
      // descriptions, so mask 5 is titles with descriptions.
      for (int mask = 1; mask < 8; ++mask) {
        const SearchScopes scopes{
            .titles = (mask & 1) != 0, .content = (mask & 2) != 0, .descriptions = (mask & 4) != 0};
        // Stops at the first disagreement; the message gives round, mask and the escaped query.
        ASSERT_EQ(catalog.search(query, scopes, codePage_),
                  PlainSearch(catalog, query, scopes, codePage_))
            << "round " << round << ", scopes " << mask << ", query \"" << Shown(query) << '"';
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CodePages, SearchAgreementTest,
                         ::testing::Values("UTF-8", "CP1250", "SHIFT_JIS"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           // Parameter names must be identifiers, so hyphens are removed: "UTF-8"
                           // becomes "UTF8", while "SHIFT_JIS" stays as it is.
                           std::string name = param.param;
                           std::erase(name, '-');
                           return name;
                         });

// The case table lowers exactly what the code page lowers, and holds the Polish letters, so that
// their paths take the fast way.
TEST(CaseTableTest, AgreesWithTheCodePageAndHoldsThePolishLetters) {
  const char* const polish =
      "\xC4\x84\xC4\x86\xC4\x98\xC5\x81\xC5\x83\xC3\x93\xC5\x9A\xC5\xB9\xC5\xBB"
      "\xC4\x85\xC4\x87\xC4\x99\xC5\x82\xC5\x84\xC3\xB3\xC5\x9B\xC5\xBA\xC5\xBC";
  for (const char* name : {"UTF-8", "CP1250", "ISO-8859-2", "CP1254", "SHIFT_JIS"}) {
    const CodePage codePage(name);
    ASSERT_EQ(codePage.name(), name) << "iconv lacks the code page";
    const CaseTable& table = CaseTable::For(codePage);
    std::vector<std::string> characters;
    // Candidates are every byte from 0x80 to 0xFF alone and every pair of such bytes: 128 + 128 ×
    // 128 = 16512 strings.
    for (int first = 0x80; first <= 0xFF; ++first) {
      characters.emplace_back(1, static_cast<char>(first));
      for (int second = 0x80; second <= 0xFF; ++second) {
        characters.push_back({static_cast<char>(first), static_cast<char>(second)});
      }
    }
    for (const std::string& character : characters) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(character.data());
      // Only candidates the table covers in full are checked. The table lowers into a buffer of
      // the same length, and the result must equal the code page's lowering of the candidate
      // written behind an ASCII "a", which substr(1) then cuts off.
      if (table.covered(bytes, character.size()) != character.size()) continue;
      std::string lowered(character.size(), '\0');
      ASSERT_TRUE(table.lower(bytes, character.size(), lowered.data()));
      ASSERT_EQ(Shown(lowered), Shown(codePage.lower("a" + character).substr(1)))
          << name << ": " << Shown(character);
    }
    // CP1254 must leave byte 0xDD uncovered (covered returns 0), since the message says that
    // letter lowers to ASCII; SHIFT_JIS skips the letter check.
    if (name == std::string_view("CP1254")) {
      EXPECT_EQ(table.covered(reinterpret_cast<const unsigned char*>("\xDD"), 1), 0u)
          << "İ lowers to ASCII";
    } else if (name != std::string_view("SHIFT_JIS")) {
      const std::string letters = codePage.encode(QString::fromUtf8(polish));
      // The encoded letters must be non-ASCII, so the coverage check cannot pass on ASCII bytes
      // alone.
      ASSERT_FALSE(IsAscii(letters)) << name;
      EXPECT_TRUE(
          table.coversAll(reinterpret_cast<const unsigned char*>(letters.data()), letters.size()))
          << name;
    }
  }
}

// Many discs with long content lists, shared out between both workers, against the plain text:
// paths longer than one 16-byte step, Polish letters in either case, characters the table does
// not hold (some lower to ASCII, some to other lengths), broken bytes and stray tags.
class ManyDiscsAgreementTest : public ::testing::TestWithParam<const char*> {};

// Three rounds of 90 discs, each disc with twelve content lines, and every third disc with a
// description: 30 description files per round.
TEST_P(ManyDiscsAgreementTest, FindsWhatTheLoweredJoinedTextHolds) {
  const CodePage codePage(GetParam());
  ASSERT_EQ(codePage.name(), GetParam()) << "iconv lacks the code page";
  std::vector<std::string> pieces;
  for (const char* text :
       {"Muzyka\\", "Wykonawca ", "KB", "kb", "K", "b", "<", "</", "</n", "<n>", "</n>", "  ",
        "\xC5\xBB\xC3\xB3\xC5\x82w",  // Żółw
        "\xC4\x84\xC4\x98\xC5\x9A",   // ĄĘŚ
        "\xC4\x85\xC4\x99\xC5\x9B",   // ąęś
        "\xE2\x84\xAA",               // Kelvin sign, lowers to "k"
        "\xC4\xB0",                   // İ
        "\xC5\xB8",                   // Ÿ, lowers to another lead byte
        "\xC3\x9F"}) {                // ß
    pieces.push_back(codePage.encode(QString::fromUtf8(text)));
  }
  for (const char* raw : {"\xC5", "\x81", "\xA5", "\xB9", "\xEF\xBB\xBF", "\xFF"})
    pieces.emplace_back(raw);
  std::mt19937 random(20261213);
  const auto pick = [&random](std::size_t count) {
    return static_cast<std::size_t>(
        std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random));
  };
  const auto text = [&](int most) {
    std::string bytes;
    for (std::size_t n = pick(static_cast<std::size_t>(most)); n > 0; --n)
      bytes += pieces[pick(pieces.size())];
    return bytes;
  };
  for (int round = 0; round < 3; ++round) {
    Catalog catalog;
    for (int disc = 0; disc < 90; ++disc) {
      catalog.entries.push_back("<n>" + text(4) + "</n>");
      std::string list;
      for (int line = 0; line < 12; ++line) {
        // Shape 0 puts text before the opening tag, 1 upper-cases that tag, 2 drops the closing
        // tag, and 3 and 4 end with LF or CR alone; shapes 5 to 7 give plain lines ended by CRLF.
        const std::size_t shape = pick(8);
        if (shape == 0) list += text(3);  // a line without the usual start
        list += (shape == 1 ? "<N>" : "<n>") + text(12) + (shape == 2 ? "" : "</n>") + "<r>" +
                text(3) + " KB</r>" +
                (shape == 3   ? "\n"
                 : shape == 4 ? "\r"
                              : "\r\n");
      }
      catalog.write("cd" + std::to_string(disc), list);
      if (disc % 3 == 0) catalog.write("op" + std::to_string(disc), text(8) + "\r\n");
    }
    std::vector<std::string> queries = {"kb", "k", "</n>", "wykonawca k", "\xEF\xBB\xBF"};
    for (const char* polish : {"\xC5\xBC\xC3\xB3\xC5\x82w", "\xC4\x85\xC4\x99"}) {  // żółw, ąę
      queries.push_back(codePage.encode(QString::fromUtf8(polish)));
    }
    for (int n = 0; n < 8; ++n) {
      // Extra queries come from a random disc's lowered content text. Texts shorter than 4 bytes
      // are skipped, the start lies between 0 and size-4, and the length is 2 to 11 bytes.
      const std::string lowered =
          codePage.lower(PlainText(catalog, static_cast<int>(pick(90)), kContent));
      if (lowered.size() < 4) continue;
      const std::string piece = lowered.substr(pick(lowered.size() - 3), 2 + pick(10));
      // Pieces holding CR or LF are dropped, so these queries never span a line break.
      if (piece.find_first_of("\r\n") == std::string::npos) queries.push_back(piece);
    }
    for (const std::string& query : queries) {
      // Each query is checked with the content scope alone and with all scopes.
      for (const SearchScopes scopes : {kContent, kEverything}) {
        ASSERT_EQ(catalog.search(query, scopes, codePage),
                  PlainSearch(catalog, query, scopes, codePage))
            << "round " << round << ", query \"" << Shown(query) << '"';
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CodePages, ManyDiscsAgreementTest,
                         ::testing::Values("UTF-8", "CP1250", "CP1254", "SHIFT_JIS"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace spinfolio::test
