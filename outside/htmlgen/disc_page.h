#pragma once

#include <string_view>
#include <system_error>

#include "outside/htmlgen/site.h"
#include "outside/htmlgen/site_names.h"
#include "outside/htmlgen/site_photos.h"

namespace spinfolio::htmlgen {

/// One disc's pages and how they stand in the site.
struct DiscPageRequest {
  DiscPages pages;
  const SitePhoto& photo;
  /// The searched text in UTF-8, lower case, for a search's site: the content rows whose path
  /// holds it are marked. Empty: nothing is marked.
  std::string_view markQuery{};
};

/// Writes the disc's pages: the first with its name, type, lent mark, photo and description, and
/// the content list as a table of path and size, kEntriesPerPage rows a page, the pages linked by
/// a pager. The content list and the description are streamed from their files.
std::error_code WriteDiscPages(const Site& site, const DiscPageRequest& request);

}  // namespace spinfolio::htmlgen
