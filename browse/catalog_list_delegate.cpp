/*
 * Paints the rows of one catalog list, one row per call: the row's raw line is read from the
 * model, and the delegate's kind picks the disc, content (plain or search) or category painter,
 * handing each a context filled from the form's current state. Every row has the same fixed
 * height. The painter's state is saved before painting and restored after, so that a painter's
 * changes never carry over to the next row.
 */
#include "browse/catalog_list_delegate.h"

#include <QPainter>

#include "browse/list_painters.h"
#include "browse/painter_canvas.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "shell/form1.h"
#include "shell/line_list_model.h"

namespace spinfolio {
namespace {

// Every row gets this height whatever its font; sizeHint keeps the width the view offers.
constexpr int kRowHeight = 17;

// The returned view points into holder's bytes, so holder must outlive it; paint keeps it as a
// local for the whole call.
std::string_view RawLine(const QModelIndex& index, QByteArray& holder) {
  holder = index.data(LineListModel::RawLineRole).toByteArray();
  return {holder.constData(), static_cast<std::size_t>(holder.size())};
}

}  // namespace

CatalogListDelegate::CatalogListDelegate(Kind kind, const TForm1& form, QColor background,
                                         QColor fontColour, QObject* parent, int contentList,
                                         std::function<int(int row)> discIndex)
    : QStyledItemDelegate(parent),
      kind_(kind),
      form_(form),
      background_(background),
      fontColour_(fontColour),
      contentList_(contentList),
      discIndex_(std::move(discIndex)) {}

QSize CatalogListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return {option.rect.width(), kRowHeight};
}

void CatalogListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QByteArray holder;
  const std::string_view line = RawLine(index, holder);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const int row = index.row();
  painter->save();
  PainterCanvas canvas(*painter, option.font);
  switch (kind_) {
    case Kind::Disc: {
      // When given, discIndex maps a view row to its disc number; without it the row is the disc.
      const int disc = discIndex_ ? discIndex_(row) : row;
      const CatalogLocation& location = form_.location();
      DiscRowContext context{.background = background_, .disc = disc};
      context.discCount = location.DiscCount;
      // Whether the photo and description exist is checked on disk each time the row is painted.
      context.hasPhoto = FileExists(location.PhotoFolder + PhotoFileName(disc));
      context.hasDescription = FileExists(location.catalogFolder() + DescriptionFileName(disc));
      context.reduceFonts = form_.reduceFonts();
      PaintDiscRow(canvas, context, option.rect, row, selected, line);
      break;
    }
    case Kind::Content:
    case Kind::SearchContent: {
      ContentRowContext context{.background = background_, .fontColour = fontColour_};
      // contentList_ picks which list's display flags apply.
      context.displayFlags = form_.displayFlags()[static_cast<std::size_t>(contentList_)];
      context.reduceFonts = form_.reduceFonts();
      // Only the search result list hands the form's query to the painter.
      if (kind_ == Kind::SearchContent) context.redQuery = form_.searchQuery();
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
