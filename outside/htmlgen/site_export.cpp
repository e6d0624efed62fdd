/*
 * Runs one export from request to files. The folders and the disc list are checked before anything
 * is written. Then come the stylesheet, then each disc's photo followed by its pages, and last the
 * index. Photos are gathered in a vector parallel to the disc list because the index shows each
 * disc's thumbnail. A one-disc site gets no thumbnail and no separate index, and its disc's first
 * page takes the index's name.
 */
#include "outside/htmlgen/site_export.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "common/code_page_text.h"
#include "common/path_text.h"
#include "common/replacing_file.h"
#include "outside/htmlgen/disc_page.h"
#include "outside/htmlgen/index_page.h"
#include "outside/htmlgen/site_names.h"
#include "outside/htmlgen/stylesheet.h"

namespace spinfolio::htmlgen {
namespace {

std::error_code Invalid() { return std::make_error_code(std::errc::invalid_argument); }

bool FoldersGiven(const SiteRequest& request) {
  return !request.catalogFolder.empty() && !request.photoFolder.empty() &&
         !request.targetFolder.empty();
}

std::error_code WriteStylesheet(const SiteFolder& folder) {
  ReplacingFile file(folder.fd(), kStylesheet);
  file.write(kStylesheetText);
  return file.commit();
}

// The discs the request names, once the disc list is known; nullopt when it names one the
// catalog does not have.
std::optional<std::vector<int>> RequestedDiscs(const SiteRequest& request, int catalogCount) {
  // The whole catalog takes the first discCount discs: 3 in a catalog of 5 gives {0, 1, 2}, while
  // 6 gives nullopt.
  if (request.kind == SiteRequest::Kind::WholeCatalog) {
    if (request.discCount < 0 || request.discCount > catalogCount) return std::nullopt;
    std::vector<int> discs(static_cast<std::size_t>(request.discCount));
    std::iota(discs.begin(), discs.end(), 0);
    return discs;
  }
  // Other kinds keep the given list as it stands. Duplicates are not removed, so such a disc is
  // exported and listed twice. An empty list passes for every kind except one disc.
  const bool known =
      std::all_of(request.discs.begin(), request.discs.end(),
                  [catalogCount](int disc) { return disc >= 0 && disc < catalogCount; });
  const bool oneDisc = request.kind == SiteRequest::Kind::OneDisc;
  if (!known || (oneDisc && request.discs.size() != 1)) return std::nullopt;
  return request.discs;
}

IndexRequest::Kind IndexKind(SiteRequest::Kind kind) {
  switch (kind) {
    case SiteRequest::Kind::SearchResults:
      return IndexRequest::Kind::SearchResults;
    case SiteRequest::Kind::Category:
      return IndexRequest::Kind::Category;
    case SiteRequest::Kind::OneDisc:
    case SiteRequest::Kind::WholeCatalog:
      // OneDisc never reaches the index, since ExportSite returns before it.
      break;
  }
  return IndexRequest::Kind::WholeCatalog;
}

}  // namespace

std::error_code ExportSite(const SiteRequest& request) {
  if (!FoldersGiven(request)) return Invalid();
  SiteFolder folder(WithTrailingSlash(request.targetFolder));
  if (folder.error()) return folder.error();
  CatalogSource catalog(WithTrailingSlash(request.catalogFolder),
                        WithTrailingSlash(request.photoFolder));
  if (const std::error_code error = catalog.readDiscList()) return error;
  const auto discs = RequestedDiscs(request, catalog.discCount());
  if (!discs) return Invalid();
  const bool oneDisc = request.kind == SiteRequest::Kind::OneDisc;

  CatalogText catalogText(SystemCodePageName());
  const Site site{folder, catalog, catalogText, TextsFor(request.languageIndex)};
  if (const std::error_code error = WriteStylesheet(folder)) return error;

  // The query is matched against paths in UTF-8, the form the pages hold them in.
  const std::string markQuery = request.kind == SiteRequest::Kind::SearchResults
                                    ? std::string(catalogText.utf8(request.query))
                                    : std::string();
  // Each photo is exported before its disc's pages, which show it.
  std::vector<SitePhoto> photos(discs->size());
  for (std::size_t i = 0; i < discs->size(); ++i) {
    const int disc = (*discs)[i];
    if (const auto error = ExportPhoto(site, disc, !oneDisc, photos[i])) return error;
    const DiscPageRequest page{{disc, oneDisc}, photos[i], markQuery};
    if (const auto error = WriteDiscPages(site, page)) return error;
  }
  if (oneDisc) return {};
  // The spans of the index request view discs and photos, which outlive the call.
  return WriteIndexPage(
      site, {IndexKind(request.kind), *discs, photos, request.query, request.categoryName});
}

}  // namespace spinfolio::htmlgen
