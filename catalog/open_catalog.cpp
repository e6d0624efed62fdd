/*
 * Holds the open catalog's category and disc list models, refills them from the catalog folder and
 * tells listeners by signal. Every path that sets the disc lines also looks up the photo and
 * description marks again. Except for a photo folder change, each of them empties the search
 * result and member maps as well.
 */
#include "catalog/open_catalog.h"

#include "catalog/catalog_files.h"

namespace spinfolio {

OpenCatalog::OpenCatalog(QObject* parent) : QObject(parent) {}

void OpenCatalog::reload() {
  CatalogLists lists = ReadCatalogLists(catalogFolder());
  categories_.setLines(std::move(lists.categories));
  discs_.setLines(std::move(lists.discs));
  // The marks are looked up after setLines, since they hold one entry per row of the new list.
  discs_.refreshMarks(location_.PhotoFolder, catalogFolder());
  // The maps name discs of the catalog that was open before.
  searchResultMap_.clear();
  memberMap_.clear();
  Q_EMIT reloaded();
}

void OpenCatalog::setPhotoFolder(std::string photoFolder) {
  location_.PhotoFolder = std::move(photoFolder);
  // A new photo folder changes which discs have photos, so the marks are looked up again.
  discs_.refreshMarks(location_.PhotoFolder, catalogFolder());
}

void OpenCatalog::replaceDiscs(PackedLines discList) {
  setDiscLines(std::move(discList));
  Q_EMIT discsReplaced();
}

void OpenCatalog::renumberDiscs(PackedLines discList, const DiscRenumbering& renumbering) {
  setDiscLines(std::move(discList));
  // discsRenumbered is emitted before discsReplaced, so listeners get the renumbering before the
  // general replacement.
  Q_EMIT discsRenumbered(renumbering);
  Q_EMIT discsReplaced();
}

// The maps name discs by their old indices, so the views they serve are emptied.
void OpenCatalog::setDiscLines(PackedLines discList) {
  discs_.setLines(std::move(discList));
  discs_.refreshMarks(location_.PhotoFolder, catalogFolder());
  searchResultMap_.clear();
  memberMap_.clear();
}

void OpenCatalog::replaceCategories(PackedLines categories, const CategoryEdit& edit) {
  categories_.setLines(std::move(categories));
  Q_EMIT categoriesReplaced(edit);
}

void OpenCatalog::setSearchResult(std::string query, Lines resultMap) {
  searchQuery_ = std::move(query);
  searchResultMap_ = std::move(resultMap);
}

}  // namespace spinfolio
