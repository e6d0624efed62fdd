/*
 * Records, for each disc row, whether its photo file and its description file exist, and answers
 * with these marks through two extra roles, handing every other role to LineListModel. Only
 * refreshMarks fills the marks, so rows added after it read as unmarked until it runs again.
 */
#include "catalog/disc_list_model.h"

#include "common/catalog_names.h"
#include "common/file_ops.h"

namespace spinfolio {

QVariant DiscListModel::data(const QModelIndex& index, int role) const {
  if (role == HasPhotoRole) return index.isValid() && hasPhoto(index.row());
  if (role == HasDescriptionRole) return index.isValid() && hasDescription(index.row());
  return LineListModel::data(index, role);
}

void DiscListModel::refreshMarks(const std::string& photoFolder, const std::string& catalogFolder) {
  const int count = rowCount();
  // Every mark starts false, so no stale mark survives a refresh.
  marks_.assign(static_cast<std::size_t>(count), {});
  for (int disc = 0; disc < count; ++disc) {
    Marks& marks = marks_[static_cast<std::size_t>(disc)];
    marks.photo = FileExists(photoFolder + PhotoFileName(disc));
    marks.description = FileExists(catalogFolder + DescriptionFileName(disc));
  }
  // With no rows there is no last index, so nothing is signalled.
  if (count > 0) {
    Q_EMIT dataChanged(index(0), index(count - 1), {HasPhotoRole, HasDescriptionRole});
  }
}

// A disc outside the recorded marks, negative included, reads as having no photo.
bool DiscListModel::hasPhoto(int disc) const {
  return disc >= 0 && static_cast<std::size_t>(disc) < marks_.size() &&
         marks_[static_cast<std::size_t>(disc)].photo;
}

bool DiscListModel::hasDescription(int disc) const {
  return disc >= 0 && static_cast<std::size_t>(disc) < marks_.size() &&
         marks_[static_cast<std::size_t>(disc)].description;
}

}  // namespace spinfolio
