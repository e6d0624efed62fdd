/*
 * Paints a closed drop-down as an empty styled box, then has the item delegate draw the chosen row
 * inside the box's edit field.
 */
#include "shell/owner_drawn_combo_box.h"

#include <QAbstractItemDelegate>
#include <QStylePainter>

namespace spinfolio {

void OwnerDrawnComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox box;
  initStyleOption(&box);
  // Cleared so that the style draws no text or icon under what the delegate paints.
  box.currentText.clear();
  box.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, box);
  if (currentIndex() < 0) return;
  QStyleOptionViewItem item;
  item.initFrom(this);
  item.rect =
      style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
  item.font = font();
  item.state &= ~QStyle::State_Selected;
  itemDelegate()->paint(&painter, item,
                        model()->index(currentIndex(), modelColumn(), rootModelIndex()));
}

}  // namespace spinfolio
