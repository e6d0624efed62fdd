#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "catalog/reading_rules.h"
#include "common/language.h"

namespace spinfolio::htmlgen {

/// A noun in the forms a count needs: English one / many; Polish one, 2–4 (but not 12–14), and
/// the rest ("1 płyta", "3 płyty", "5 płyt").
struct CountedNoun {
  std::string_view one;
  std::string_view few;
  std::string_view many;
};

/// Every text the pages show besides the catalog's own, in UTF-8.
struct SiteTexts {
  Language language;
  std::string_view languageCode;  // the pages' lang attribute
  std::string_view catalogTitle;
  std::string_view searchTitle;
  std::string_view searchedFor;
  std::string_view categoryTitle;
  std::string_view discsHeading;
  std::string_view categoriesHeading;
  std::string_view numberColumn;
  std::string_view photoColumn;
  std::string_view nameColumn;
  std::string_view typeColumn;
  std::string_view lentColumn;
  std::string_view descriptionColumn;
  std::string_view contentHeading;
  std::string_view pathColumn;
  std::string_view sizeColumn;
  std::string_view descriptionHeading;
  std::string_view lent;  // lent out, the borrower not named
  std::string_view notLent;
  std::string_view backToIndex;
  std::string_view pages;
  std::string_view entriesShown;  // "entries {first}–{last} of {count}"
  std::string_view previousPage;
  std::string_view nextPage;
  std::string_view noDiscs;
  std::string_view noFiles;
  std::string_view matchesMarked;  // "{marked} of {count}"
  std::string_view firstMatch;
  std::string_view photoOf;
  std::string_view photoNotShown;
  std::string_view footer;
  std::array<std::string_view, 5> discTypes;  // by DiscType; NotSet shows as a dash
  CountedNoun discs;
  CountedNoun files;
  CountedNoun categories;
};

/// The texts of a language index: 1 Polish, anything else English.
const SiteTexts& TextsFor(int languageIndex);

/// A whole number with its thousands grouped: "25,001" in English, "25 001" in Polish (with a
/// no-break space).
std::string GroupedNumber(long long number, Language language);

/// A count with its noun: "1 disc", "25,001 files", "3 płyty", "12 płyt".
std::string Counted(long long count, const CountedNoun& noun, Language language);

/// A number to put in the place of a field of a text, such as "{count}".
struct Field {
  std::string_view name;
  long long value;
};

/// The text with each field's name replaced by its number, grouped as GroupedNumber groups it.
std::string FillIn(std::string_view text, std::initializer_list<Field> fields, Language language);

inline std::string_view TypeName(const SiteTexts& texts, DiscType type) {
  return texts.discTypes[static_cast<std::size_t>(type)];
}

}  // namespace spinfolio::htmlgen
