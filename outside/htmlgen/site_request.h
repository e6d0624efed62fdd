#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spinfolio::htmlgen {

/// One export as the program asks for it.
struct SiteRequest {
  enum class Kind { OneDisc, SearchResults, Category, WholeCatalog };
  Kind kind = Kind::WholeCatalog;
  std::vector<int> discs;     // the discs exported, in the order the index lists them
  int discCount = 0;          // the whole catalog: discs 0 to discCount - 1 instead
  std::string query;          // a search's text, lower case, in the catalog's code page
  std::string categoryName;   // a category's name, in the catalog's code page
  std::string catalogFolder;  // each folder ends in "/"
  std::string photoFolder;
  std::string targetFolder;
  int languageIndex = 0;  // 1 Polish, anything else English
};

/// The disc indices of a map: decimal numbers, one a line; nullopt when a line holds anything
/// else. No text gives no discs.
std::optional<std::vector<int>> ParseDiscMap(std::string_view map);

}  // namespace spinfolio::htmlgen
