// The program's numbered texts: Polish and English entries and the choice between them.

#include "shell/string_table.h"

#include <gtest/gtest.h>

#include <QString>

#include "tests/support/qt_printers.h"

using namespace spinfolio;

namespace {

// A text's Polish number; its English text is held at that number plus 100.
struct TextPair {
  int polishId;
  const char* polish;
  const char* english;
};

// A sample across the ranges, with the texts exactly as the program shows them.
const TextPair kSamples[] = {
    {101, "Przeglądanie", "Browse"},
    {134, "Napęd wczytywania danych : ", "CD drive : "},
    {163, "Zmień nazwę kategorii", "Change category name"},
    {199,
     "Błąd bazy programu.\nBaza informacji o płytach nie została uaktualniona.\nAby kożystać z "
     "niej potrzebna będzie aktualizacja.",
     "Błąd bazy programu.\nBaza informacji o płytach nie została uaktualniona.\nAby kożystać z "
     "niej potrzebna będzie aktualizacja."},
    {300, "Błąd", "Error"},
    {305, "Brak płyty w napędzie", "No CD in drive"},
    {306, "Ponowne wczytanie zawartości płyty\nusunie poprzednią informację o jej zawartości",
     "Updating CD content will delete previous CD content in catalogue"},
    {309,
     "Nieprawidłowa nazwa kategorii\nW katalogu jest już kategoria o takiej nazwie\nlub nie "
     "podano nazwy",
     "Wrong category name\nThis name already exists\nor the name field was empty"},
    {311, "Zmieniono katalog plików tymczasowych", "Temporary files directory has been changed"},
    {315, "Ustawienia wczytywania plików z CD", "Getting CD content settings"},
    {326, "Wysuń płytke", "Open CD tray"},
    {327, "Wsuń płytke", "Close CD tray"},
    {329, "Zmniejszaj czcionki w długich opisach", "Reduce font size on long names"},
    {333, "Nie wysuwaj płytki", "Don't Eject CD"},
    {339, "Sortuj pliki", "Sort files"},
};

// The literals are UTF-8 bytes, so they are decoded before being compared with the table's
// QStrings.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// These are the Polish ranges. Their English partners lie at 201 to 299, 400 to 449 and 601 to
// 699.
bool IsPolishId(int id) {
  return (id >= 101 && id <= 199) || (id >= 300 && id <= 349) || (id >= 501 && id <= 599);
}

// For example, 101 gives "Przeglądanie" and 201 gives "Browse".
TEST(StringTableTest, SampleTextsInBothLanguages) {
  for (const TextPair& pair : kSamples) {
    SCOPED_TRACE(pair.polishId);
    EXPECT_EQ(Text(pair.polishId), Utf8(pair.polish));
    EXPECT_EQ(Text(pair.polishId + 100), Utf8(pair.english));
  }
}

// The TextId carries the Polish number, and LocalText picks either that text or the one 100
// higher.
TEST(StringTableTest, LocalTextPicksTheLanguage) {
  for (const TextPair& pair : kSamples) {
    SCOPED_TRACE(pair.polishId);
    const auto id = static_cast<TextId>(pair.polishId);
    EXPECT_EQ(LocalText(id, Language::English), Utf8(pair.english));
    EXPECT_EQ(LocalText(id, Language::Polish), Utf8(pair.polish));
  }
}

// These English texts at 278 to 298 and 416 to 425 have no Polish partner.
TEST(StringTableTest, EnglishDialogTextsStandAlone) {
  EXPECT_EQ(Text(278), Utf8("Author"));
  EXPECT_EQ(Text(279), Utf8("Program description"));
  EXPECT_EQ(Text(285), Utf8("Name for CD to catalogue :"));
  EXPECT_EQ(Text(294), Utf8("Cancel"));
  EXPECT_EQ(Text(298), Utf8("Move to position :"));
  EXPECT_EQ(Text(416), Utf8("Read all files from CD to catalogue (*.*)"));
  EXPECT_EQ(Text(420), Utf8("Only files with the listed extensions are read into the catalogue"));
  EXPECT_EQ(Text(425), Utf8("Remove from list selected extension"));
  // Their dialogs keep designed Polish texts, so the numbers 100 lower are unused.
  EXPECT_TRUE(Text(178).isEmpty());
  EXPECT_TRUE(Text(194).isEmpty());
  EXPECT_TRUE(Text(316).isEmpty());
  EXPECT_EQ(Text(TextId::EnglishCancel), Utf8("Cancel"));
}

TEST(StringTableTest, CaptionNamesNameTheCaptions) {
  EXPECT_EQ(LocalText(TextId::CaptionError, Language::Polish), Utf8("Błąd"));
  EXPECT_EQ(LocalText(TextId::CaptionError, Language::English), Utf8("Error"));
  EXPECT_EQ(LocalText(TextId::CaptionInformation, Language::Polish), Utf8("Informacja"));
  EXPECT_EQ(LocalText(TextId::CaptionInformation, Language::English), Utf8("Information"));
  EXPECT_EQ(LocalText(TextId::CaptionQuestion, Language::Polish), Utf8("Zapytanie"));
  EXPECT_EQ(LocalText(TextId::CaptionQuestion, Language::English), Utf8("Question"));
  EXPECT_EQ(LocalText(TextId::CaptionWarning, Language::Polish), Utf8("Ostrzeżenie"));
  EXPECT_EQ(LocalText(TextId::CaptionWarning, Language::English), Utf8("Warning"));
}

// This covers gaps inside the ranges (112, 312, 337), numbers between the ranges, zero and a
// negative number. The unknown 112 yields an empty text in both languages, so its English number
// 212 is empty as well.
TEST(StringTableTest, UnknownNumbersGiveEmptyText) {
  for (const int id : {0, 100, 112, 123, 200, 312, 337, 450, 590, -1}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Text(id).isEmpty());
  }
  EXPECT_TRUE(LocalText(static_cast<TextId>(112), Language::English).isEmpty());
  EXPECT_TRUE(LocalText(static_cast<TextId>(112), Language::Polish).isEmpty());
}

TEST(StringTableTest, LineBreaksAreRealNewlines) {
  EXPECT_EQ(Text(199).count(QLatin1Char('\n')), 2);
  EXPECT_EQ(Text(409).count(QLatin1Char('\n')), 2);
  // The scan looks for the two characters backslash and n, which would show an escape left
  // unconverted in a text.
  for (int id = 101; id <= 699; ++id) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Text(id).contains(QLatin1String("\\n")));
  }
}

TEST(StringTableTest, EveryPolishTextHasADifferentEnglishOne) {
  int pairs = 0;
  // Only Polish numbers that hold a text are counted. Each must have a non-empty English partner
  // at the number plus 100.
  for (int id = 101; id <= 599; ++id) {
    if (!IsPolishId(id) || Text(id).isEmpty()) continue;
    SCOPED_TRACE(id);
    ++pairs;
    ASSERT_FALSE(Text(id + 100).isEmpty());
    // The format error, the category removal question, the association failure and the folder
    // browser's title read the same in both languages.
    if (id == 199 || id == static_cast<int>(TextId::CategoryRemovalQuestion) ||
        id == static_cast<int>(TextId::AssociationFailure) ||
        id == static_cast<int>(TextId::FolderBrowserTitle)) {
      EXPECT_EQ(Text(id), Text(id + 100));
    } else {
      EXPECT_NE(Text(id), Text(id + 100));
    }
  }
  // Of these 164 Polish texts, 101 lie in the ranges below 350 and the other 63 lie in 501 to 599.
  EXPECT_EQ(pairs, 164);
}

TEST(StringTableTest, HoldsEveryNumberedText) {
  int count = 0;
  // This range covers the Polish texts up to 349 together with their partners up to 449, so the
  // 101 pairs give 202 texts; adding the 31 stand-alone English texts makes 233.
  for (int id = 101; id <= 449; ++id) {
    if (!Text(id).isEmpty()) ++count;
  }
  // 101 Polish and English pairs and 31 English dialog texts.
  EXPECT_EQ(count, 233);
}

}  // namespace
