/*
 * Paints the rows of a list view from the raw catalog line each row holds under RawLineRole,
 * picking the disc, content or category painter by the delegate's kind. For each row it builds
 * that painter's context from the stored colours, the catalog and the preferences. Catalog and
 * preferences are held by reference, so they must outlive the delegate, and their current values
 * are read at every paint. sizeHint fixes each row at 17 pixels.
 */
#include "shell/catalog_list_delegate.h"

#include <QPainter>

#include "browse/list_painters.h"
#include "browse/painter_canvas.h"
#include "catalog/open_catalog.h"
#include "shell/preferences.h"

namespace spinfolio {
namespace {

constexpr int kRowHeight = 17;

// The view points into holder's bytes, so the caller must keep holder alive for as long as it uses
// the returned view.
std::string_view RawLine(const QModelIndex& index, QByteArray& holder) {
  holder = index.data(LineListModel::RawLineRole).toByteArray();
  return {holder.constData(), static_cast<std::size_t>(holder.size())};
}

}  // namespace

CatalogListDelegate::CatalogListDelegate(Kind kind, const OpenCatalog& catalog,
                                         const Preferences& preferences, QColor background,
                                         QColor fontColour, QObject* parent, int contentList,
                                         std::function<int(int row)> discIndex)
    : QStyledItemDelegate(parent),
      kind_(kind),
      catalog_(catalog),
      preferences_(preferences),
      background_(background),
      fontColour_(fontColour),
      contentList_(contentList),
      discIndex_(std::move(discIndex)) {}

QSize CatalogListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // A row spans the option's width, and its height never depends on the content.
  return {option.rect.width(), kRowHeight};
}

void CatalogListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QByteArray holder;
  const std::string_view line = RawLine(index, holder);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const int row = index.row();
  // Saving here and restoring below keeps one painter's pen, font or clip changes from leaking
  // into the next row.
  painter->save();
  PainterCanvas canvas(*painter, option.font);
  switch (kind_) {
    case Kind::Disc: {
      // Without a mapping function the row number is the disc index; with one, row 3 of a result
      // list may show disc 17.
      const int disc = discIndex_ ? discIndex_(row) : row;
      DiscRowContext context{.background = background_, .disc = disc};
      context.discCount = catalog_.discCount();
      context.hasPhoto = catalog_.discs().hasPhoto(disc);
      context.hasDescription = catalog_.discs().hasDescription(disc);
      context.reduceFonts = preferences_.reduceFonts;
      context.oddRowsKeepBlue = oddRowsKeepBlue_;
      PaintDiscRow(canvas, context, option.rect, row, selected, line);
      break;
    }
    case Kind::Content:
    case Kind::SearchContent: {
      ContentRowContext context{.background = background_, .fontColour = fontColour_};
      // contentList_ selects this list's entry in the display flags, so each of the four content
      // lists keeps its own size and path options.
      context.displayFlags = preferences_.displayFlags[static_cast<std::size_t>(contentList_)];
      context.reduceFonts = preferences_.reduceFonts;
      // Only search-content rows get the search query, which the painter marks in red.
      if (kind_ == Kind::SearchContent) context.redQuery = catalog_.searchQuery();
      PaintContentRow(canvas, context, option.rect, row, selected, line);
      break;
    }
    case Kind::Category: {
      const CategoryRowContext context{.background = background_, .fontColour = fontColour_};
      PaintCategoryRow(canvas, context, option.rect, row, selected, line);
      break;
    }
  }
  painter->restore();
}

}  // namespace spinfolio
