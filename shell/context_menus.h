#pragma once

#include <QKeySequence>

class QAction;
class QMenu;
class QWidget;

namespace spinfolio {

// Builders of the context menus of the pages, each named as the program knows it.

/// A context menu owned by the widget.
QMenu* ContextMenu(QWidget* owner, const char* name);
/// An item at the end of the menu, with the icon of the strip slot (none for -1).
QAction* MenuItem(QMenu* menu, const char* name, int iconSlot = -1,
                  const QKeySequence& shortcut = {});
/// Opens the menu where the control is right-clicked.
void AttachMenu(QWidget* control, QMenu* menu);

}  // namespace spinfolio
