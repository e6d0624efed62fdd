#pragma once

#include <QKeySequence>

class QAction;
class QMenu;
class QWidget;

namespace spinfolio {

// Builders of the context menus, each menu and item named as the program knows it.

/// A context menu of the owner, named.
QMenu* NamedMenu(QWidget* owner, const char* name);
/// A new item at the end of the menu, named, with the icon of the program's icon strip at the
/// slot (none for -1) and the shortcut.
QAction* MenuItem(QMenu* menu, const char* name, int iconSlot = -1,
                  const QKeySequence& shortcut = {});
/// Opens the menu where the control is right-clicked (or its menu key pressed).
void OpenOnRequest(QWidget* control, QMenu* menu);

}  // namespace spinfolio
