// The sites the export library writes through its four entry points: the files, what the pages
// show, the paging of long content lists, the marks of a search, the language, the code page, and
// what becomes of an earlier export in the folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/file_ops.h"
#include "photo/jpeg_file.h"
#include "tests/htmlgen/site_fixture.h"

namespace spinfolio::test {
namespace {

namespace fs = std::filesystem;

// Name of disc 1 in the standard catalog. The tests look for it in page titles and the index, and
// the CP1250 test expects the same UTF-8 text after conversion.
constexpr const char* kPolishName = "Zażółć gęślą jaźń";

class SiteTest : public SiteFixture {};

// The 4 passed to exportCatalog is the disc count, matching the four discs writeStandardCatalog
// writes.
TEST_F(SiteTest, WholeCatalogHasAnIndexAPageForEveryDiscAndThePhotos) {
  writeStandardCatalog();
  ASSERT_EQ(exportCatalog(4), 0);

  // Disc pages and photos are numbered from 1, while catalog files count from 0, so the photo
  // folder's cd0.jpg becomes photos/disc1.jpg. Discs 2 and 3 have no photo, and disc 4's photo
  // gets no thumbnail, so only disc 1 has a "-small" file.
  for (const char* name :
       {"index.html", "style.css", "disc1.html", "disc2.html", "disc3.html", "disc4.html",
        "photos/disc1.jpg", "photos/disc1-small.jpg", "photos/disc4.jpg"}) {
    EXPECT_TRUE(FileExists(target() + name)) << name;
  }
  // The photos are copied byte for byte; the one that is no JPEG gets no thumbnail.
  EXPECT_EQ(site("photos/disc1.jpg"), ReadFile(photoFolder() + "cd0.jpg"));
  // The copy keeps disc 4's non-JPEG bytes unchanged; only the thumbnail step depends on the photo
  // decoding.
  EXPECT_EQ(site("photos/disc4.jpg"), "not a picture");
  EXPECT_FALSE(PathExists(target() + "photos/disc4-small.jpg"));
  // The thumbnail is decoded back to check its real pixel size. The index then shows it at half
  // that size, 80×60.
  const auto thumbnail = DecodeJpegRgb(target() + "photos/disc1-small.jpg");
  ASSERT_TRUE(thumbnail.has_value());
  EXPECT_EQ(thumbnail->width, 160);
  EXPECT_EQ(thumbnail->height, 120);

  const std::string index = site("index.html");
  // There is one disc row per disc but only one <img>, because disc 1 is the only disc with a
  // usable thumbnail.
  EXPECT_EQ(Occurrences(index, "<tr class=\"disc\">"), 4u);
  EXPECT_EQ(Occurrences(index, "<img "), 1u);
  EXPECT_NE(index.find("src=\"photos/disc1-small.jpg\" width=\"80\" height=\"60\""),
            std::string::npos);
  // These are the index forms of the texts. The two description lines are joined by a space here,
  // while the disc page joins them with <br>. Markup in names and descriptions appears as
  // entities.
  for (const char* shown :
       {kPolishName, "Adam Łoś", "Pierwsza linia opisu Druga linia: &lt;b&gt;nie pogrubiona",
        "&lt;script&gt;alert(1)&lt;/script&gt;", "a &amp; b &quot;c&quot;", "Polskie płyty",
        "Pusta"}) {
    EXPECT_NE(index.find(shown), std::string::npos) << shown;
  }
  // Disc 2's name holds a script tag, so finding no raw "<script>" anywhere shows the name was
  // escaped.
  EXPECT_EQ(index.find("<script>"), std::string::npos);
  // The category lists its discs with links to their pages, in the member file's order.
  const auto category = index.find("Polskie płyty");
  const auto first = index.find("href=\"disc1.html\"", category);
  const auto third = index.find("href=\"disc3.html\"", category);
  EXPECT_LT(first, third);
  EXPECT_NE(third, std::string::npos);
  EXPECT_EQ(SiteProblems(target()), "");
}

// This test only reads the pages of the full export.
TEST_F(SiteTest, DiscPageShowsTheDiscAndItsContentList) {
  writeStandardCatalog();
  ASSERT_EQ(exportCatalog(4), 0);

  const std::string first = site("disc1.html");
  // Each file's path is shown with its backslashes and its size exactly as stored ("4.21 MB"). The
  // page also shows a file count ("3 files").
  for (const char* shown :
       {"<title>1. Zażółć gęślą jaźń</title>", "Adam Łoś", "Music", "<img src=\"photos/disc1.jpg\"",
        "Pierwsza linia opisu<br>\nDruga linia: &lt;b&gt;nie pogrubiona&lt;/b&gt;",
        "<td class=\"path\">Muzyka\\ŁÓDŹ\\utwór 01.mp3</td><td class=\"size\">4.21 MB</td>",
        "3 files"}) {
    EXPECT_NE(first.find(shown), std::string::npos) << shown;
  }
  // A catalog export marks no rows; marks come only from a search export.
  EXPECT_EQ(Occurrences(first, "<tr class=\"match\""), 0u);

  // No photo, no description, an empty list, no list file at all, a photo that is no picture.
  const std::string second = site("disc2.html");
  // Disc 2 has neither photo nor description, so both sections are left out entirely rather than
  // shown empty.
  EXPECT_EQ(second.find("<img"), std::string::npos);
  EXPECT_EQ(second.find("Description"), std::string::npos);
  EXPECT_NE(second.find("not lent"), std::string::npos);
  // Disc 3 is lent but with no name, so the page shows only the "lent" mark where a name would go.
  EXPECT_NE(site("disc3.html").find("No files."), std::string::npos);
  EXPECT_NE(site("disc3.html").find("<dd><span class=\"lent\">lent</span></dd>"),
            std::string::npos);
  // A missing list file reads like an empty list. A photo that does not decode is linked for
  // download but never shown as an image.
  const std::string fourth = site("disc4.html");
  EXPECT_NE(fourth.find("No files."), std::string::npos);
  EXPECT_EQ(fourth.find("<img"), std::string::npos);
  EXPECT_NE(fourth.find("<a href=\"photos/disc4.jpg\">"), std::string::npos);
}

// There are 25,001 entries at 10,000 per page: rows 1–10,000, 10,001–20,000 and 20,001–25,001 go
// to disc1.html, disc1-2.html and disc1-3.html, and no fourth page is written.
TEST_F(SiteTest, ContentListOfMoreThanTenThousandEntriesIsSplitIntoNumberedPages) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 25001; ++i) {
    entries.push_back("<n>Folder\\file " + std::to_string(i) + ".dat</n><r>1.00 KB</r>");
  }
  // The catalog has one disc named "Big", whose list file cd0 holds all the entries.
  writeCatalogFile("plyty", {"<n>Big</n>"});
  writeCatalogFile("cd0", entries);
  ASSERT_EQ(exportCatalog(1), 0);

  const std::string pages[] = {site("disc1.html"), site("disc1-2.html"), site("disc1-3.html")};
  EXPECT_FALSE(PathExists(target() + "disc1-4.html"));
  const std::size_t rows[] = {10000, 10000, 5001};
  const std::string names[] = {"disc1.html", "disc1-2.html", "disc1-3.html"};
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(names[page]);
    EXPECT_EQ(Occurrences(pages[page], "<td class=\"path\">"), rows[page]);
    // Each page links the two others in the pagers above and below its table, never itself.
    for (int other = 0; other < 3; ++other) {
      const std::string link = "href=\"" + names[other] + "\"";
      if (other == page) {
        EXPECT_EQ(Occurrences(pages[page], link), 0u) << link;
      } else {
        // At least two links are expected because the pager appears both above and below the
        // table.
        EXPECT_GE(Occurrences(pages[page], link), 2u) << link;
      }
    }
  }
  // Counts use thousands separators, and row numbers keep counting across pages: page 2 starts at
  // 10001, not 1.
  EXPECT_NE(pages[0].find("25,001 files"), std::string::npos);
  EXPECT_NE(pages[1].find("<td class=\"number\">10001</td><td class=\"path\">Folder\\file 10001"),
            std::string::npos);
  // The range on the last page uses an en dash (U+2013) between its two ends.
  EXPECT_NE(pages[2].find("entries 20,001\u201325,001 of 25,001"), std::string::npos);
  EXPECT_NE(pages[2].find("file 25001.dat"), std::string::npos);
  EXPECT_EQ(SiteProblems(target()), "");

  // A search's legend on every page leads to the page of the first marked row.
  ASSERT_EQ(exportSearch("file 25000.", "0"), 0);
  EXPECT_NE(site("disc1.html").find("href=\"disc1-3.html#first-match\""), std::string::npos);
  EXPECT_NE(site("disc1-3.html")
                .find("<tr class=\"match\" id=\"first-match\"><td "
                      "class=\"number\">25000</td>"),
            std::string::npos);
  EXPECT_EQ(SiteProblems(target()), "");
}

// A search case: the query, and the paths of disc 1's rows expected to be marked, in page order.
struct MarkCase {
  const char* name;
  const char* query;  // lower case, as the program passes it
  std::vector<std::string> marked;
};

class SearchMarkTest : public SiteFixture, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(SearchMarkTest, MarksTheRowsWhosePathHoldsTheQuery) {
  writeStandardCatalog();
  const MarkCase& c = GetParam();
  // The map lists disc positions from 0, one per line: "0\n2\n" keeps discs 1 and 3, so disc2.html
  // is never written.
  ASSERT_EQ(exportSearch(c.query, "0\n2\n"), 0);

  const std::string index = site("index.html");
  EXPECT_EQ(Occurrences(index, "<tr class=\"disc\">"), 2u);
  EXPECT_NE(index.find("href=\"disc1.html\""), std::string::npos);
  EXPECT_NE(index.find("href=\"disc3.html\""), std::string::npos);
  EXPECT_FALSE(PathExists(target() + "disc2.html"));
  EXPECT_NE(index.find(std::string("<q class=\"query\">") + c.query + "</q>"), std::string::npos);

  const std::string page = site("disc1.html");
  std::vector<std::string> marked;
  // Each match row's path cell is located, and the text between its opening tag (17 characters
  // long) and the next </td> is collected.
  for (auto at = page.find("<tr class=\"match\""); at != std::string::npos;
       at = page.find("<tr class=\"match\"", at + 1)) {
    const auto path = page.find("<td class=\"path\">", at) + 17;
    marked.push_back(page.substr(path, page.find("</td>", path) - path));
  }
  EXPECT_EQ(marked, c.marked);
  // The legend counts them and leads to the first.
  EXPECT_NE(page.find("are marked: " + std::to_string(c.marked.size()) + " of 3"),
            std::string::npos);
  EXPECT_EQ(Occurrences(page, "id=\"first-match\""), c.marked.empty() ? 0u : 1u);
  EXPECT_EQ(SiteProblems(target()), "");
}

// The first case shows that matching folds Polish capitals: "łódź" marks a path holding "ŁÓDŹ".
// The second case's name states that the size column is not searched, so only the path holding
// "kb" is marked.
const MarkCase kMarkCases[] = {
    {"PolishLettersFoldToLowerCase", "łódź", {"Muzyka\\ŁÓDŹ\\utwór 01.mp3"}},
    {"SizesAreNotSearched", "kb", {"Docs\\kb123.txt"}},
    {"EveryRowHolding", "docs\\", {"Docs\\kb123.txt", "Docs\\readme.txt"}},
    {"NoRowHolding", "nowhere", {}},
};

// Each instance takes its test name from the case's name field.
INSTANTIATE_TEST_SUITE_P(Queries, SearchMarkTest, ::testing::ValuesIn(kMarkCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SiteTest, CategoryExportListsItsDiscsUnderItsName) {
  writeStandardCatalog();
  // Language 1 is Polish. The map again selects positions 0 and 2, the two members of "Polskie
  // płyty".
  ASSERT_EQ(exportCategory("Polskie płyty", "0\n2\n", 1), 0);

  const std::string index = site("index.html");
  EXPECT_NE(index.find("<title>Kategoria: Polskie płyty</title>"), std::string::npos);
  EXPECT_EQ(Occurrences(index, "<tr class=\"disc\">"), 2u);
  // "2 płyty" shows the Polish plural form for a count of two.
  EXPECT_NE(index.find("2 płyty"), std::string::npos);
  EXPECT_TRUE(FileExists(target() + "disc1.html"));
  EXPECT_TRUE(FileExists(target() + "disc3.html"));
  EXPECT_FALSE(PathExists(target() + "disc2.html"));
  EXPECT_EQ(SiteProblems(target()), "");
}

TEST_F(SiteTest, OneDiscExportMakesTheDiscPageTheIndex) {
  writeStandardCatalog();
  // Disc position 0 exported alone: its page becomes index.html, with no back link and no
  // disc1.html.
  ASSERT_EQ(exportDisc(0), 0);

  const std::string index = site("index.html");
  EXPECT_NE(index.find("<title>1. Zażółć gęślą jaźń</title>"), std::string::npos);
  EXPECT_NE(index.find("Muzyka\\ŁÓDŹ\\utwór 01.mp3"), std::string::npos);
  EXPECT_EQ(index.find("Back to the list"), std::string::npos);
  EXPECT_FALSE(PathExists(target() + "disc1.html"));
  EXPECT_TRUE(FileExists(target() + "photos/disc1.jpg"));
  // The full photo is copied, but no thumbnail is made, because there is no list page to show one.
  EXPECT_FALSE(PathExists(target() + "photos/disc1-small.jpg"));
  EXPECT_EQ(SiteProblems(target()), "");
}

struct LanguageCase {
  const char* name;
  int index;
  std::vector<std::string> shown;
};

class SiteLanguageTest : public SiteFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SiteLanguageTest, PagesSpeakTheLanguageAskedFor) {
  writeStandardCatalog();
  const LanguageCase& c = GetParam();
  ASSERT_EQ(exportCatalog(4, c.index), 0);
  // The two pages are joined so that one search covers words from the index and from the disc
  // page.
  const std::string pages = site("index.html") + site("disc1.html");
  for (const std::string& shown : c.shown) EXPECT_NE(pages.find(shown), std::string::npos) << shown;
}

// Polish counts take their plural forms (4 płyty, 3 pliki, 2 kategorie). Language 7 has no texts
// of its own and falls back to English.
const LanguageCase kLanguageCases[] = {
    {"English", 0, {"<html lang=\"en\">", "Disc catalogue", "4 discs", "Lent to", "Content"}},
    {"Polish",
     1,
     {"<html lang=\"pl\">", "Katalog płyt", "4 płyty", "2 kategorie", "Wypożyczona komu",
      "Zawartość", "Ścieżka", "3 pliki", "Muzyka", "Powrót do listy"}},
    {"AnyOtherIsEnglish", 7, {"<html lang=\"en\">", "Disc catalogue"}},
};

INSTANTIATE_TEST_SUITE_P(Languages, SiteLanguageTest, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SiteTest, Cp1250CatalogIsShownInUtf8) {
  // The variable is set only for the lifetime of codePage, so the catalog files below are read in
  // CP1250.
  const EnvironmentValue codePage("SPINFOLIO_CODEPAGE", "CP1250");
  // "Zażółć gęślą jaźń", "Łódź" and "Ścieżka" in CP1250.
  writeCatalogFile(
      "plyty", {"<n>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1</n><p><k>\xA3\xF3\x64\x9F</k>"});
  // The size "1,50 KB" keeps its comma as stored; only the text is converted, not the number
  // format.
  writeCatalogFile("cd0", {"<n>\x8C\x63ie\xBFka\\plik.txt</n><r>1,50 KB</r>"});
  writeCatalogFile("op0", {"Opis: \xA3\xF3\x64\x9F"});
  writeCatalogFile("kat", {"<n>\x8C\x63ie\xBFki</n>"});
  // Category 0's member list holds disc position 0.
  writeCatalogFile("k0", {"0"});
  // The query is also given in CP1250, and the index must show it converted to UTF-8.
  ASSERT_EQ(exportSearch("\x9C\x63ie", "0", 1), 0);

  const std::string index = site("index.html");
  EXPECT_NE(index.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(index.find(kPolishName), std::string::npos);
  EXPECT_NE(index.find("<q class=\"query\">ście</q>"), std::string::npos);
  const std::string page = site("disc1.html");
  for (const char* shown : {"Łódź", "Opis: Łódź", "Ścieżka\\plik.txt", "1,50 KB"}) {
    EXPECT_NE(page.find(shown), std::string::npos) << shown;
  }
  EXPECT_EQ(Occurrences(page, "<tr class=\"match\" id=\"first-match\">"), 1u);
  EXPECT_EQ(SiteProblems(target()), "");
}

TEST_F(SiteTest, MissingCategoryListMeansNoCategories) {
  writeCatalogFile("plyty", {"<n>Only</n>"});
  writeCatalogFile("cd0", {"<n>a.txt</n><r>1.00 B</r>"});
  ASSERT_EQ(exportCatalog(1), 0);
  const std::string index = site("index.html");
  // With no "kat" file, the index has no categories section at all, yet the export still succeeds.
  EXPECT_EQ(index.find("id=\"categories\""), std::string::npos);
  EXPECT_EQ(Occurrences(index, "<tr class=\"disc\">"), 1u);
  EXPECT_EQ(SiteProblems(target()), "");
}

TEST_F(SiteTest, EarlierExportIsReplacedAndEverythingElseLeftAlone) {
  writeStandardCatalog();
  // Earlier export files, user files and a link are placed in the target before exporting, so the
  // test can tell which of them the export replaces.
  WriteFile(target() + "index.html", "old index");
  WriteFile(target() + "photos/disc1.jpg", "old photo");
  WriteFile(target() + "notes.txt", "mine");
  WriteFile(target() + "photos/holiday.jpg", "mine too");
  // A link where a page goes is replaced; what it points to is not written through it.
  WriteFile(root() / "elsewhere.html", "outside");
  // The link stands where disc2.html will be written and points outside the target folder.
  fs::create_symlink(root() / "elsewhere.html", target() + "disc2.html");
  ASSERT_EQ(exportCatalog(4), 0);

  EXPECT_NE(site("index.html"), "old index");
  EXPECT_EQ(site("photos/disc1.jpg"), ReadFile(photoFolder() + "cd0.jpg"));
  EXPECT_EQ(site("notes.txt"), "mine");
  EXPECT_EQ(site("photos/holiday.jpg"), "mine too");
  EXPECT_FALSE(fs::is_symlink(target() + "disc2.html"));
  EXPECT_NE(site("disc2.html").find("alert(1)"), std::string::npos);
  EXPECT_EQ(ReadFile(root() / "elsewhere.html"), "outside");
  // No file whose path holds ".~writing" may remain anywhere in the target after the export.
  for (const auto& entry : fs::recursive_directory_iterator(target())) {
    EXPECT_EQ(entry.path().string().find(".~writing"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace spinfolio::test
