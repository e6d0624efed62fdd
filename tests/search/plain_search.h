#pragma once

// The catalog search done the plain way, as its rule is written: the searched text of each disc
// built line by line, lower-cased whole and searched for the query. The search tests and the
// search's fuzz target hold the real search against it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "browse/catalog_search.h"
#include "catalog/reading_rules.h"
#include "common/text_file.h"
#include "platform/code_page.h"

namespace spinfolio::test {

/// The searched text of a disc of the catalog folder (ending in "/").
inline std::string PlainSearchText(const std::string& catalogFolder,
                                   std::span<const std::string> entries, int disc,
                                   SearchScopes scopes) {
  std::string text;
  const auto add = [&text](std::string_view line) {
    text += line;
    text += "\r\n";
  };
  const std::string number = std::to_string(disc);
  if (scopes.content) {
    for (const auto& line : ReadLinesOrEmpty(catalogFolder + "cd" + number)) {
      add(TagValue(line, "<n>"));
    }
  }
  if (scopes.titles) add(TagValue(entries[static_cast<std::size_t>(disc)], "<n>"));
  if (scopes.descriptions) {
    for (const auto& line : ReadLinesOrEmpty(catalogFolder + "op" + number)) add(line);
  }
  return text;
}

/// The discs whose lowered searched text holds the query, ascending.
inline std::vector<int> PlainSearch(const std::string& catalogFolder,
                                    std::span<const std::string> entries, std::string_view query,
                                    SearchScopes scopes, const CodePage& codePage) {
  std::vector<int> found;
  for (int disc = 0; disc < static_cast<int>(entries.size()); ++disc) {
    const std::string text = PlainSearchText(catalogFolder, entries, disc, scopes);
    if (codePage.lower(text).find(query) != std::string::npos) found.push_back(disc);
  }
  return found;
}

}  // namespace spinfolio::test
