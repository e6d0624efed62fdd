// The export's own rules: escaping catalog text into HTML, counting in Polish and English, and
// fitting thumbnails.

#include "outside/htmlgen/html_text.h"

#include <gtest/gtest.h>

#include "outside/htmlgen/site_texts.h"
#include "outside/htmlgen/thumbnail.h"

namespace spinfolio::htmlgen {
namespace {

// One row of the escape table. The name becomes the test's name suffix, and PrintTo prints only
// the name, so a failure shows the case rather than its raw bytes.
struct EscapeCase {
  const char* name;
  std::string text;
  std::string html;

  friend void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, TextShowsExactlyAsItStands) {
  // The leading "kept " checks that AppendEscaped appends to the string it is given rather than
  // replacing it.
  std::string html = "kept ";
  AppendEscaped(html, GetParam().text);
  EXPECT_EQ(html, "kept " + GetParam().html);
}

// The five markup characters become references, and "&amp;" is escaped again rather than kept.
// Tabs and Polish letters pass unchanged. Each control character, the C1 control, the noncharacter
// and each byte that is not valid UTF-8 becomes one U+FFFD (EF BF BD), so the three controls give
// three replacements and the two bad bytes give two.
const EscapeCase kEscapeCases[] = {
    {"Plain", "Wakacje 2005", "Wakacje 2005"},
    {"Tags", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
    {"QuotesAndAmpersand", "a & b \"c\" 'd'", "a &amp; b &quot;c&quot; &#39;d&#39;"},
    {"ReferenceLookalike", "&amp;", "&amp;amp;"},
    {"PolishLetters", "Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
    {"TabKept", "a\tb", "a\tb"},
    {"ControlCharacters",
     std::string("a\x01", 2) + std::string(1, '\0') +
         "\x7F"
         "b",
     "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
     "b"},
    {"C1Control",
     "a\xC2\x85"
     "b",
     "a\xEF\xBF\xBD"
     "b"},
    {"Noncharacter",
     "a\xEF\xBF\xBF"
     "b",
     "a\xEF\xBF\xBD"
     "b"},
    {"NotUtf8",
     "a\xB9\xE6"
     "b",
     "a\xEF\xBF\xBD\xEF\xBF\xBD"
     "b"},
    {"CutSequence", "ab\xC5", "ab\xEF\xBF\xBD"},
};

INSTANTIATE_TEST_SUITE_P(Texts, EscapeTest, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A named code page is converted to UTF-8, and text under an unknown name comes out unchanged, as
// UTF-8.
TEST(CatalogTextTest, ConvertsTheCodePageAndReadsAnUnknownOneAsUtf8) {
  CatalogText cp1250("CP1250");
  EXPECT_EQ(cp1250.utf8("\xA3\xF3\x64\x9F"), "Łódź");
  EXPECT_EQ(cp1250.utf8("plain"), "plain");
  CatalogText unknown("NO-SUCH-CODE-PAGE");
  EXPECT_EQ(unknown.utf8("Łódź"), "Łódź");
}

struct CountCase {
  long long count;
  const char* english;
  const char* polish;
};

// English is singular only for 1 and groups thousands with a comma. Polish uses "płyta" for
// exactly 1 and "płyty" when the last digit is 2–4 (2, 4, 22, 1024). Every other count uses
// "płyt", including 12 and 114, and also 25001 even though it ends in 1. Polish groups thousands
// with a no-break space.
TEST(CountedTest, NounsTakeTheFormTheirCountNeeds) {
  const CountCase cases[] = {
      {0, "0 discs", "0 płyt"},
      {1, "1 disc", "1 płyta"},
      {2, "2 discs", "2 płyty"},
      {4, "4 discs", "4 płyty"},
      {5, "5 discs", "5 płyt"},
      {12, "12 discs", "12 płyt"},
      {22, "22 discs", "22 płyty"},
      {114, "114 discs", "114 płyt"},
      {1024, "1,024 discs", "1\u00A0024 płyty"},
      {25001, "25,001 discs", "25\u00A0001 płyt"},
  };
  const SiteTexts& english = TextsFor(0);
  const SiteTexts& polish = TextsFor(1);
  for (const CountCase& c : cases) {
    EXPECT_EQ(Counted(c.count, english.discs, Language::English), c.english);
    EXPECT_EQ(Counted(c.count, polish.discs, Language::Polish), c.polish);
  }
}

// The longer side is scaled down to 160 and the other side keeps the ratio. 640x480 gives 160x120,
// and 300x500 gives a width of 300*160/500 = 96. 100x60 is already inside the box and is kept. For
// 4000x10 the height would be 0.4, and it is kept at 1.
TEST(ThumbnailTest, FitsIntoItsBoxWithItsProportionsAndIsNeverEnlarged) {
  EXPECT_EQ(FitInto({640, 480}, 160).width, 160);
  EXPECT_EQ(FitInto({640, 480}, 160).height, 120);
  EXPECT_EQ(FitInto({300, 500}, 160).width, 96);
  EXPECT_EQ(FitInto({100, 60}, 160).width, 100);
  EXPECT_EQ(FitInto({4000, 10}, 160).height, 1);
}

TEST(ThumbnailTest, EveryPixelIsTheMeanOfThePixelsItCovers) {
  // Four columns: black, white, red, blue; halved to two.
  RgbPicture picture{4, 1, {0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 255}};
  // Black and white average to 127.5, which is expected as 128. Red and blue average to 128, 0,
  // 128.
  const RgbPicture shrunk = Shrunk(picture, {2, 1});
  EXPECT_EQ(shrunk.width, 2);
  EXPECT_EQ(shrunk.height, 1);
  EXPECT_EQ(shrunk.rgb, (std::vector<unsigned char>{128, 128, 128, 128, 0, 128}));
}

}  // namespace
}  // namespace spinfolio::htmlgen
