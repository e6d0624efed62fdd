#include "shell/context_menus.h"

#include <QAction>
#include <QMenu>

#include "resources/pictures.h"
#include "shell/named.h"

namespace spinfolio {

QMenu* ContextMenu(QWidget* owner, const char* name) { return Named(new QMenu(owner), name); }

QAction* MenuItem(QMenu* menu, const char* name, int iconSlot, const QKeySequence& shortcut) {
  QAction* action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  if (iconSlot >= 0) action->setIcon(QIcon(IconStripIcon(iconSlot)));
  action->setShortcut(shortcut);
  return action;
}

void AttachMenu(QWidget* control, QMenu* menu) {
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                   [control, menu](const QPoint& at) { menu->popup(control->mapToGlobal(at)); });
}

}  // namespace spinfolio
