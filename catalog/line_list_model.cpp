/*
 * Serves packed raw lines to Qt views by row, decoding them for display and keeping a tick per row
 * while checkable. Every change to the lines or to checkability goes through a model reset, a row
 * insert or dataChanged, so attached views stay in step.
 */
#include "catalog/line_list_model.h"

#include "platform/code_page.h"

namespace spinfolio {

int LineListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !isRow(index.row())) return {};
  const std::string_view line = lines_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      // The text is decoded on each call; the stored bytes stay raw and are reachable through
      // RawLineRole.
      return CodePage::System().decode(line);
    case RawLineRole:
      return QByteArray(line.data(), static_cast<qsizetype>(line.size()));
    case Qt::CheckStateRole:
      if (!checkable_) return {};
      return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    default:
      return {};
  }
}

Qt::ItemFlags LineListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractListModel::flags(index);
  if (checkable_ && index.isValid()) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool LineListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !checkable_ || !index.isValid() || !isRow(index.row())) {
    return false;
  }
  // Any check state other than Qt::Checked, partly checked included, unticks the row.
  setChecked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

void LineListModel::setLines(PackedLines lines) {
  beginResetModel();
  lines_ = std::move(lines);
  // The ticks are reset with the lines. checked_ has a slot per row only while checkable, so every
  // reader tests checkable_ before indexing it.
  checked_.assign(checkable_ ? lines_.size() : 0, false);
  endResetModel();
}

void LineListModel::appendLine(std::string_view line) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  lines_.push_back(line);
  if (checkable_) checked_.push_back(false);
  endInsertRows();
}

void LineListModel::setLine(int row, std::string_view line) {
  if (!isRow(row)) return;
  // Only this row's data changes, so dataChanged is enough and no reset is needed.
  lines_.replace(static_cast<std::size_t>(row), line);
  const QModelIndex changed = index(row);
  Q_EMIT dataChanged(changed, changed);
}

void LineListModel::setCheckable(bool checkable) {
  beginResetModel();
  checkable_ = checkable;
  // Switching checkability on or off drops every tick.
  checked_.assign(checkable_ ? lines_.size() : 0, false);
  endResetModel();
}

bool LineListModel::isChecked(int row) const {
  return checkable_ && isRow(row) && checked_[static_cast<std::size_t>(row)];
}

void LineListModel::setChecked(int row, bool checked) {
  // An unchanged tick emits nothing, so views are not repainted for nothing.
  if (!checkable_ || !isRow(row) || checked_[static_cast<std::size_t>(row)] == checked) return;
  checked_[static_cast<std::size_t>(row)] = checked;
  const QModelIndex changed = index(row);
  Q_EMIT dataChanged(changed, changed, {Qt::CheckStateRole});
}

std::vector<int> LineListModel::checkedRows() const {
  std::vector<int> rows;
  // checked_ is empty when the list is not checkable, so that case returns no rows.
  for (std::size_t row = 0; row < checked_.size(); ++row) {
    if (checked_[row]) rows.push_back(static_cast<int>(row));
  }
  return rows;
}

}  // namespace spinfolio
