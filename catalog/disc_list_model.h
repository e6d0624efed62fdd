#pragma once

#include <string>
#include <vector>

#include "catalog/line_list_model.h"

namespace spinfolio {

/// The disc list of the open catalog: one row per line of "plyty", with whether each disc has a
/// photo and a description. Those facts are looked up when the list loads or a disc's files
/// change, so painting a row never touches the disk.
class DiscListModel final : public LineListModel {
  Q_OBJECT

 public:
  static constexpr int HasPhotoRole = Qt::UserRole + 2;
  static constexpr int HasDescriptionRole = Qt::UserRole + 3;

  using LineListModel::LineListModel;

  QVariant data(const QModelIndex& index, int role) const override;

  /// Looks up every disc's photo (photoFolder + "cd<N>.jpg") and description
  /// (catalogFolder + "op<N>"). Folder texts end in "/".
  void refreshMarks(const std::string& photoFolder, const std::string& catalogFolder);

  bool hasPhoto(int disc) const;
  bool hasDescription(int disc) const;

 private:
  struct Marks {
    bool photo = false;
    bool description = false;
  };
  std::vector<Marks> marks_;  // one per row after refreshMarks
};

}  // namespace spinfolio
