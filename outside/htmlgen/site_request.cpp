/*
 * Turns a map's text into disc indices, one a line, failing the whole map on any bad line.
 */
#include "outside/htmlgen/site_request.h"

#include "catalog/catalog_files.h"
#include "common/text_file.h"

namespace spinfolio::htmlgen {

std::optional<std::vector<int>> ParseDiscMap(std::string_view map) {
  std::vector<int> discs;
  for (const std::string& line : SplitLines(map)) {
    const int disc = DiscIndexOf(line);
    // A negative DiscIndexOf answer rejects the map; no partial list is returned.
    if (disc < 0) return std::nullopt;
    discs.push_back(disc);
  }
  return discs;
}

}  // namespace spinfolio::htmlgen
