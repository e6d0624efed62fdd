#pragma once

#include <QObject>
#include <string>

#include "catalog/catalog_location.h"
#include "catalog/disc_list_model.h"
#include "catalog/disc_renumbering.h"
#include "catalog/line_list_model.h"
#include "common/text_file.h"

namespace spinfolio {

/// How the category list changed, so that the views showing a category can keep showing it.
struct CategoryEdit {
  enum class Kind { Reloaded, Added, Renamed, Removed, Moved };
  Kind kind = Kind::Reloaded;
  int category = -1;   // the category added, renamed, removed or moved
  int neighbour = -1;  // Moved: the row it changed places with
};

/// The catalog that is open: where it lives, its disc list and category list as the one model
/// each that every view shares, and the maps from the rows of the search results and of a
/// category's discs to disc indices. Views follow its signals.
class OpenCatalog final : public QObject {
  Q_OBJECT

 public:
  explicit OpenCatalog(QObject* parent = nullptr);

  CatalogLocation& location() { return location_; }
  const CatalogLocation& location() const { return location_; }
  std::string catalogFolder() const { return location_.catalogFolder(); }
  /// The folder of the archive's photos changed: the discs' photos are looked up again.
  void setPhotoFolder(std::string photoFolder);

  DiscListModel& discs() { return discs_; }
  const DiscListModel& discs() const { return discs_; }
  LineListModel& categories() { return categories_; }
  const LineListModel& categories() const { return categories_; }
  const PackedLines& discLines() const { return discs_.lines(); }
  const PackedLines& categoryLines() const { return categories_.lines(); }
  int discCount() const { return discs_.rowCount(); }
  int categoryCount() const { return categories_.rowCount(); }

  /// Reads the disc list and the category list from the catalog folder (empty when missing);
  /// every view of catalog data starts afresh.
  void reload();
  /// The disc list was rewritten (a disc filed or its data changed): the views of disc data
  /// are emptied.
  void replaceDiscs(PackedLines discList);
  /// The disc list was rewritten by a removal or reordering: views that follow a disc choose it
  /// at its new index; the views of disc data are emptied.
  void renumberDiscs(PackedLines discList, const DiscRenumbering& renumbering);
  /// A disc's content list was rewritten: the views of content lists are emptied.
  void noteContentReplaced() { Q_EMIT contentReplaced(); }
  /// The category list was rewritten by the edit.
  void replaceCategories(PackedLines categories, const CategoryEdit& edit);

  /// Line i: the disc index of row i of the search results, in decimal.
  const Lines& searchResultMap() const { return searchResultMap_; }
  /// The last search query, lower-cased, in the catalog's code page.
  const std::string& searchQuery() const { return searchQuery_; }
  void setSearchResult(std::string query, Lines resultMap);
  void clearSearchResult() { searchResultMap_.clear(); }

  /// Line i: the disc index of row i of the shown category's discs, in decimal.
  const Lines& memberMap() const { return memberMap_; }
  void setMemberMap(Lines memberMap) { memberMap_ = std::move(memberMap); }
  void clearMemberMap() { memberMap_.clear(); }
  /// New members of a category were written: the views of a category's discs read them again.
  void noteMembersStored() { Q_EMIT membersStored(); }

  /// Something in the catalog folder changed: the archive is to receive it.
  void noteChanged() { Q_EMIT changed(); }

 Q_SIGNALS:
  /// A catalog was opened or read again.
  void reloaded();
  /// The disc list was rewritten.
  void discsReplaced();
  /// The disc list was rewritten in a new order; emitted just before discsReplaced.
  void discsRenumbered(const DiscRenumbering& renumbering);
  /// A disc's content list was rewritten.
  void contentReplaced();
  /// The category list was rewritten.
  void categoriesReplaced(const CategoryEdit& edit);
  /// New members of a category were written.
  void membersStored();
  void changed();

 private:
  void setDiscLines(PackedLines discList);

  CatalogLocation location_;
  DiscListModel discs_;
  LineListModel categories_;
  std::string searchQuery_;
  Lines searchResultMap_;
  Lines memberMap_;
};

}  // namespace spinfolio
