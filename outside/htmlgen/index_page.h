#pragma once

#include <span>
#include <string_view>
#include <system_error>

#include "outside/htmlgen/site.h"
#include "outside/htmlgen/site_photos.h"

namespace spinfolio::htmlgen {

/// What the index page of a site of several discs presents.
struct IndexRequest {
  enum class Kind { SearchResults, Category, WholeCatalog };
  Kind kind = Kind::WholeCatalog;
  std::span<const int> discs;         // the discs listed, in order
  std::span<const SitePhoto> photos;  // the photo of each of them, in the same order
  std::string_view query{};           // a search's text, in the catalog's code page
  std::string_view categoryName{};    // a category's name, in the catalog's code page
};

/// Writes index.html: a heading saying what the site holds, a row for every disc (catalog
/// number, thumbnail, name, type, to whom it is lent, the start of its description) linking to
/// its page and, for the whole catalog, the categories with links to their discs.
std::error_code WriteIndexPage(const Site& site, const IndexRequest& request);

}  // namespace spinfolio::htmlgen
