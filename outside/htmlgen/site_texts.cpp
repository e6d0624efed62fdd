/*
 * Holds the English and Polish page texts as two constant tables and picks one by language index.
 * It formats whole numbers with thousands grouped by the language's separator, attaches a noun to
 * a count in the form the count needs (Polish has three), and puts grouped numbers in the place of
 * fields such as "{count}". Counted and FillIn both go through GroupedNumber, so a number looks
 * alike in every text of a page.
 */
#include "outside/htmlgen/site_texts.h"

namespace spinfolio::htmlgen {
namespace {

// The five discTypes are indexed by DiscType through TypeName, the first shown as a dash.
const SiteTexts kEnglish{
    .language = Language::English,
    .languageCode = "en",
    .catalogTitle = "Disc catalogue",
    .searchTitle = "Search results",
    .searchedFor = "Searched for",
    .categoryTitle = "Category",
    .discsHeading = "Discs",
    .categoriesHeading = "Categories",
    .numberColumn = "No.",
    .photoColumn = "Photo",
    .nameColumn = "Name",
    .typeColumn = "Type",
    .lentColumn = "Lent to",
    .descriptionColumn = "Description",
    .contentHeading = "Content",
    .pathColumn = "Path",
    .sizeColumn = "Size",
    .descriptionHeading = "Description",
    .lent = "lent",
    .notLent = "not lent",
    .backToIndex = "Back to the list",
    .pages = "Pages",
    .entriesShown = "entries {first}\u2013{last} of {count}",
    .previousPage = "Previous",
    .nextPage = "Next",
    .noDiscs = "No discs.",
    .noFiles = "No files.",
    .matchesMarked = "Files whose path holds this text are marked: {marked} of {count}",
    .firstMatch = "go to the first",
    .photoOf = "Photo of",
    .photoNotShown = "The photo is not a JPEG picture; open the file",
    .footer = "Made with Spinfolio",
    .discTypes = {"\u2014", "Movies", "Photos", "Programs", "Music"},
    .discs = {"disc", "discs", "discs"},
    .files = {"file", "files", "files"},
    .categories = {"category", "categories", "categories"},
};

// The counted nouns give Polish's one, few and many forms: "płyta", "płyty", "płyt".
const SiteTexts kPolish{
    .language = Language::Polish,
    .languageCode = "pl",
    .catalogTitle = "Katalog płyt",
    .searchTitle = "Wyniki wyszukiwania",
    .searchedFor = "Szukany tekst",
    .categoryTitle = "Kategoria",
    .discsHeading = "Płyty",
    .categoriesHeading = "Kategorie",
    .numberColumn = "Nr",
    .photoColumn = "Zdjęcie",
    .nameColumn = "Nazwa",
    .typeColumn = "Rodzaj",
    .lentColumn = "Wypożyczona komu",
    .descriptionColumn = "Opis",
    .contentHeading = "Zawartość",
    .pathColumn = "Ścieżka",
    .sizeColumn = "Rozmiar",
    .descriptionHeading = "Opis",
    .lent = "wypożyczona",
    .notLent = "na miejscu",
    .backToIndex = "Powrót do listy",
    .pages = "Strony",
    .entriesShown = "pozycje {first}\u2013{last} z {count}",
    .previousPage = "Poprzednia",
    .nextPage = "Następna",
    .noDiscs = "Brak płyt.",
    .noFiles = "Brak plików.",
    .matchesMarked = "Wyróżnione pliki, których ścieżka zawiera ten tekst: {marked} z {count}",
    .firstMatch = "przejdź do pierwszego",
    .photoOf = "Zdjęcie płyty",
    .photoNotShown = "Zdjęcie nie jest obrazem JPEG; otwórz plik",
    .footer = "Utworzono programem Spinfolio",
    .discTypes = {"\u2014", "Filmy", "Zdjęcia", "Programy", "Muzyka"},
    .discs = {"płyta", "płyty", "płyt"},
    .files = {"plik", "pliki", "plików"},
    .categories = {"kategoria", "kategorie", "kategorii"},
};

}  // namespace

// Any index but 1, zero and negatives included, gives English.
const SiteTexts& TextsFor(int languageIndex) { return languageIndex == 1 ? kPolish : kEnglish; }

std::string GroupedNumber(long long number, Language language) {
  // In Polish the separator is U+00A0 in UTF-8, so a grouped number is not broken across lines.
  const std::string_view separator = language == Language::Polish ? "\u00A0" : ",";
  const std::string digits = std::to_string(number < 0 ? -number : number);
  // Digits are grouped from the magnitude and the sign is put back in front.
  std::string grouped = number < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before digit i when the digits left from i are a multiple of three: for
    // "25001", i = 2 leaves 3, giving "25,001"; i = 0 never gets one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

std::string Counted(long long count, const CountedNoun& noun, Language language) {
  // A count of 1 takes the one form in both languages; every other count starts with the many
  // form.
  std::string_view form = count == 1 ? noun.one : noun.many;
  if (language == Language::Polish && count != 1) {
    const long long lastTwo = count % 100;
    const long long last = count % 10;
    // Polish takes the few form for counts ending in 2–4 but not 12–14: 3 and 22 give "płyty", 12
    // and 5 give "płyt". A negative count has negative remainders and keeps the many form.
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) form = noun.few;
  }
  return GroupedNumber(count, language) + " " + std::string(form);
}

std::string FillIn(std::string_view text, std::initializer_list<Field> fields, Language language) {
  std::string filled(text);
  for (const Field& field : fields) {
    // Only the first place of each field's name is replaced, and a name absent from the text is
    // skipped. English entriesShown with first 1, last 50 and count 1200 becomes "entries 1–50 of
    // 1,200".
    if (const auto at = filled.find(field.name); at != std::string::npos) {
      filled.replace(at, field.name.size(), GroupedNumber(field.value, language));
    }
  }
  return filled;
}

}  // namespace spinfolio::htmlgen
