#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

namespace spinfolio {

class OpenCatalog;
struct Preferences;

/// Paints the rows of a list of raw catalog lines with the list painters, 17 pixels high.
/// Only the rows the view asks for are painted; nothing is kept between rows.
class CatalogListDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  enum class Kind { Disc, Content, SearchContent, Category };

  /// For disc lists, discIndex maps a row to the disc it shows (the row itself for the full
  /// disc lists, a line of the result or member map for the others); whether the disc has a
  /// photo or a description comes from the catalog's disc list. For content lists, contentList
  /// is the list's place in the display flags.
  CatalogListDelegate(Kind kind, const OpenCatalog& catalog, const Preferences& preferences,
                      QColor background, QColor fontColour, QObject* parent, int contentList = 0,
                      std::function<int(int row)> discIndex = {});

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  /// Disc lists: odd rows that are not selected lighten the list's red and green only, keeping
  /// its blue (the disc-order dialog's lists). Off by default.
  void setOddRowsKeepBlue(bool keep) { oddRowsKeepBlue_ = keep; }

 private:
  Kind kind_;
  const OpenCatalog& catalog_;
  const Preferences& preferences_;
  QColor background_;
  QColor fontColour_;
  int contentList_;
  std::function<int(int row)> discIndex_;
  bool oddRowsKeepBlue_ = false;
};

}  // namespace spinfolio
