#pragma once

#include <QKeySequence>

class QAction;
class QMenu;
class QWidget;

namespace spinfolio {

struct Preferences;

// Builders of the context menus of the pages, each named as the program knows it (its
// objectName).

/// An empty context menu owned by the widget.
QMenu* ContextMenu(QWidget* owner, const char* name);
/// An item at the end of the menu, with the picture of the icon strip's slot (none below 0).
QAction* MenuItem(QMenu* menu, const char* name, int iconSlot = -1,
                  const QKeySequence& shortcut = {});
/// Opens the menu where the control is right-clicked.
void AttachMenu(QWidget* control, QMenu* menu);
/// Shows the item only while the library lies in the program's folder, looked for each time
/// the menu opens.
void OfferWithLibrary(QMenu* menu, QAction* item, const Preferences& preferences,
                      const char* library);

}  // namespace spinfolio
