// Builders of the context menus of the pages.

#include "shell/context_menus.h"

#include <QAction>
#include <QMenu>

#include "catalog/archive_binding.h"
#include "resources/pictures.h"
#include "shell/preferences.h"

namespace spinfolio {

QMenu* ContextMenu(QWidget* owner, const char* name) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

QAction* MenuItem(QMenu* menu, const char* name, int iconSlot, const QKeySequence& shortcut) {
  // Items start without text; their texts are set afterwards, as showTexts does.
  auto* action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  // A negative slot means no icon.
  if (iconSlot >= 0) action->setIcon(QIcon(IconStripIcon(iconSlot)));
  action->setShortcut(shortcut);
  return action;
}

void AttachMenu(QWidget* control, QMenu* menu) {
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu is the connection's context, so the connection ends with the menu, and the click
  // point is mapped from the control to the screen.
  QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                   [control, menu](const QPoint& at) { menu->popup(control->mapToGlobal(at)); });
}

void OfferWithLibrary(QMenu* menu, QAction* item, const Preferences& preferences,
                      const char* library) {
  // Preferences are captured by reference and must outlive the menu. The library is looked for
  // again on every show.
  QObject::connect(menu, &QMenu::aboutToShow, item, [item, &preferences, library] {
    item->setVisible(LibraryPresent(preferences.programFolder, library));
  });
}

}  // namespace spinfolio
