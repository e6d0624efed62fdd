// Code pages: encoding, decoding and lower-casing in CP1250 and UTF-8, and file-name conversion.

#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <string>

#include "common/code_page_text.h"
#include "tests/support/temp_dir.h"

using namespace spinfolio;
using spinfolio::test::EnvironmentValue;

namespace {

// "Zażółć gęślą jaźń" and its upper-case form.
constexpr const char* kPolishUtf8 =
    "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84";
// The CP1250 bytes of kPolishUtf8, one byte per character. The encode, decode and file-name tests
// check them in both directions.
constexpr const char* kPolishCp1250 = "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";
// kLowerCp1250 is the expected lowering of kUpperCp1250. It differs from kPolishCp1250 only in its
// first letter.
constexpr const char* kUpperCp1250 = "ZA\xAF\xD3\xA3\xC6 G\xCA\x8CL\xA5 JA\x8F\xD1";
constexpr const char* kLowerCp1250 = "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";

TEST(CodePageTest, Cp1250EncodesAndDecodesPolishLetters) {
  const CodePage cp("CP1250");
  ASSERT_EQ(cp.name(), "CP1250");
  EXPECT_FALSE(cp.isUtf8());
  EXPECT_EQ(cp.encode(QString::fromUtf8("\xC4\x84\xC4\x85")), "\xA5\xB9");
  EXPECT_EQ(cp.decode("\xA5\xB9"), QString::fromUtf8("\xC4\x84\xC4\x85"));
  EXPECT_EQ(cp.encode(QString::fromUtf8(kPolishUtf8)), kPolishCp1250);
  EXPECT_EQ(cp.decode(kPolishCp1250), QString::fromUtf8(kPolishUtf8));
}

// Replacement works per character, not per byte: a character of several bytes becomes a single '?'
// on encoding, and a bad byte becomes a single replacement character on decoding.
TEST(CodePageTest, EachUnconvertibleCharacterBecomesOneReplacement) {
  const CodePage cp("CP1250");
  // U+4E2D (three UTF-8 bytes) and U+1F4BF (four) between characters CP1250 has.
  EXPECT_EQ(cp.encode(QString::fromUtf8("\xC4\x84\xE4\xB8\xAD-\xF0\x9F\x92\xBF\xC4\x85")),
            "\xA5?-?\xB9");
  // 0x81 is undefined in CP1250; the letter after it survives.
  EXPECT_EQ(cp.decode("\x81\xB9"), QString::fromUtf8("\xEF\xBF\xBD\xC4\x85"));
}

TEST(CodePageTest, LowerHandlesPolishLettersInEitherCodePage) {
  const CodePage cp1250("CP1250");
  EXPECT_EQ(cp1250.lower("\xA5"), "\xB9");
  EXPECT_EQ(cp1250.lower(kUpperCp1250), kLowerCp1250);

  const CodePage utf8("UTF-8");
  EXPECT_EQ(utf8.lower("\xC4\x84"), "\xC4\x85");
  EXPECT_EQ(utf8.lower("\xC5\x81\xC3\x93Z\xC5\xB9"), "\xC5\x82\xC3\xB3z\xC5\xBA");
}

TEST(CodePageTest, AsciiTextIsLowerCasedDirectly) {
  for (const char* name : {"CP1250", "UTF-8"}) {
    const CodePage cp(name);
    EXPECT_EQ(cp.lower("ABC xyz 09 [@]"), "abc xyz 09 [@]") << name;
    EXPECT_EQ(cp.encode(u"Plain"), "Plain") << name;
    EXPECT_EQ(cp.decode("Plain"), QStringLiteral("Plain")) << name;
  }
}

TEST(CodePageTest, UnknownNameFallsBackToUtf8) {
  // An unknown name does not fail; the object works as UTF-8, and name() reports that instead of
  // the name it was asked for.
  const CodePage cp("NO-SUCH-CODE-PAGE");
  EXPECT_EQ(cp.name(), "UTF-8");
  EXPECT_TRUE(cp.isUtf8());
  EXPECT_EQ(cp.encode(QString::fromUtf8("\xC4\x84")), "\xC4\x84");
}

TEST(CodePageTest, Utf8IsRecognisedUnderItsSpellings) {
  for (const char* name : {"UTF-8", "utf8", "Utf_8"}) {
    const CodePage cp(name);
    EXPECT_TRUE(cp.isUtf8()) << name;
    // Unlike in the fallback case, name() keeps the spelling it was given.
    EXPECT_EQ(cp.name(), name);
  }
}

TEST(CodePageTest, FileNamesConvertBetweenUtf8AndTheCodePage) {
  const CodePage cp("CP1250");
  // Only the non-ASCII file name changes; the ASCII folder and extension pass through unchanged.
  const std::string native = std::string("/media/") + kPolishUtf8 + ".txt";
  const std::string stored = std::string("/media/") + kPolishCp1250 + ".txt";
  EXPECT_EQ(cp.fromNative(native), stored);
  EXPECT_EQ(cp.toNative(stored), native);
  EXPECT_EQ(cp.fromNative("/plain/name.txt"), "/plain/name.txt");

  const CodePage utf8("UTF-8");
  EXPECT_EQ(utf8.fromNative(native), native);
  EXPECT_EQ(utf8.toNative(native), native);
}

// The plain lowering the outside libraries use folds every letter as the program's does.
TEST(CodePageTest, PlainLoweringAgreesWithTheProgramsOnEveryLetterOfTheCommonScripts) {
  // The loop covers every code point from 0x41 up to, but not including, 0x530. A failure is
  // reported with the code point in hex.
  const CodePage utf8("UTF-8");
  for (char32_t letter = 0x41; letter < 0x530; ++letter) {  // Latin, Greek, Cyrillic, Armenian
    if (letter == 0x130) continue;  // capital dotted I: Qt adds a combining dot, glibc does not
    std::string text;
    AppendUtf8(letter, text);
    EXPECT_EQ(LowerUtf8(text), utf8.lower(text)) << "U+" << std::hex << std::uint32_t{letter};
  }
}

TEST(CodePageTest, PlainLoweringKeepsBytesThatAreNotUtf8) {
  // Bytes that form no well-formed UTF-8 sequence are copied as they are, while the letters around
  // them are still lowered.
  EXPECT_EQ(LowerUtf8("A\xC4\x84\xFF\xC4Z"), "a\xC4\x85\xFF\xC4z");
}

// Each case holds bytes, the code point they should decode to and their length. A length of 0
// marks bytes that must be rejected.
struct Utf8Case {
  const char* name;
  std::string bytes;
  char32_t value;
  std::size_t length;

  friend void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }
};

class Utf8CharTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8CharTest, ReadsWellFormedSequencesOnly) {
  const Utf8Case& c = GetParam();
  const Utf8Char read = Utf8CharAt(c.bytes, 0);
  EXPECT_EQ(read.length, c.length);
  // A well-formed case is also written back with AppendUtf8 and must reproduce its bytes. A
  // rejected case checks only the length.
  if (c.length > 0) {
    EXPECT_EQ(read.value, c.value);
    std::string written;
    AppendUtf8(read.value, written);
    EXPECT_EQ(written, c.bytes);
  }
}

const Utf8Case kUtf8Cases[] = {
    {"Ascii", "a", U'a', 1},
    {"TwoBytes", "\xC4\x85", U'\u0105', 2},
    {"ThreeBytes", "\xE2\x80\xA6", U'\u2026', 3},
    {"FourBytes", "\xF0\x9F\x92\xBF", U'\U0001F4BF', 4},
    {"LoneContinuation", "\x85", 0, 0},
    {"CutShort", "\xE2\x80", 0, 0},
    {"Overlong", "\xC0\xAF", 0, 0},
    {"OverlongThreeBytes", "\xE0\x80\xAF", 0, 0},
    {"Surrogate", "\xED\xA0\x80", 0, 0},
    {"AboveUnicode", "\xF4\x90\x80\x80", 0, 0},
    {"Cp1250Letter", "\xB9", 0, 0},
};

// The name generator gives each instance its case name, as in
// Sequences/Utf8CharTest.ReadsWellFormedSequencesOnly/Overlong.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8CharTest, ::testing::ValuesIn(kUtf8Cases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CodePageTest, TheVariableChoosesTheCodePageBeforeTheLocale) {
  // LC_ALL=C fixes the locale, so only the variable can choose CP1250. The inner scope restores
  // the variable before the second check.
  const EnvironmentValue locale("LC_ALL", "C");
  {
    const EnvironmentValue chosen("SPINFOLIO_CODEPAGE", "CP1250");
    EXPECT_EQ(SystemCodePageName(), "CP1250");
  }
  const EnvironmentValue none("SPINFOLIO_CODEPAGE", nullptr);
  EXPECT_EQ(SystemCodePageName(), "UTF-8");  // the C locale's plain ASCII counts as UTF-8
}

}  // namespace
