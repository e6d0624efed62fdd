// The context menus of the main window.

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QListView>
#include <QMenu>

#include "acquire/management_page.h"
#include "browse/browse_page.h"
#include "browse/search_page.h"
#include "categories/categories_page.h"
#include "resources/pictures.h"
#include "shell/form1.h"

namespace spinfolio {
namespace {

// The action is created with empty text, which showTexts fills in later. An iconSlot of -1, the
// default, leaves it without an icon.
QAction* Item(QMenu* menu, const char* name, int iconSlot = -1, const QKeySequence& shortcut = {}) {
  auto* action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  if (iconSlot >= 0) action->setIcon(QIcon(IconStripIcon(iconSlot)));
  action->setShortcut(shortcut);
  return action;
}

// The menu is a Qt child of its owner and is deleted with it.
QMenu* Menu(QWidget* owner, const char* name) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// Opens the menu where the list was right-clicked.
void Attach(QWidget* control, QMenu* menu) {
  // With a custom policy the control offers no default menu and reports the click in its own
  // coordinates, which mapToGlobal turns into the screen point popup needs.
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                   [control, menu](const QPoint& at) { menu->popup(control->mapToGlobal(at)); });
}

}  // namespace

// The content lists of all four pages must exist before this runs. The actions it stores must
// exist before showTexts, which sets their texts through these pointers.
void TForm1::buildMenus() {
  PopupMenu2 = Menu(this, "PopupMenu2");
  Kopiujnazw1 = Item(PopupMenu2, "Kopiujnazw1", 14, QKeySequence(Qt::CTRL | Qt::Key_C));
  PopupMenu2->addSeparator();
  Wywietlrozmiaryplikw1 = Item(PopupMenu2, "Wywietlrozmiaryplikw1");
  Tylkonazwapliku1 = Item(PopupMenu2, "Tylkonazwapliku1");
  // Being checkable, these two toggle each time they are triggered.
  Wywietlrozmiaryplikw1->setCheckable(true);
  Tylkonazwapliku1->setCheckable(true);
  PopupMenu2->addSeparator();
  Dodajplik1 = Item(PopupMenu2, "Dodajplik1", 9, QKeySequence(Qt::CTRL | Qt::Key_A));
  Zmienazwwybranegopliku1 =
      Item(PopupMenu2, "Zmienazwwybranegopliku1", 1, QKeySequence(Qt::CTRL | Qt::Key_R));
  Usuwybraneplikizinformacjiopycie1 =
      Item(PopupMenu2, "Usuwybraneplikizinformacjiopycie1", 10, QKeySequence(Qt::Key_Delete));
  Sortujplikinalicie1 = Item(PopupMenu2, "Sortujplikinalicie1", 31);
  Przesuzaznaczoneplikiopozycjdogry1 = Item(PopupMenu2, "Przesuzaznaczoneplikiopozycjdogry1", 12,
                                            QKeySequence(Qt::CTRL | Qt::Key_Q));
  Przesuzaznaczoneplikiopozycjwd1 =
      Item(PopupMenu2, "Przesuzaznaczoneplikiopozycjwd1", 13, QKeySequence(Qt::CTRL | Qt::Key_W));
  PopupMenu2->addSeparator();
  Eksportujzawartopytydoplikuhtml1 = Item(PopupMenu2, "Eksportujzawartopytydoplikuhtml1", 20);
  // One menu serves all four lists, so the menu itself does not know which list opened it.
  // PopupMenu2Popup runs before every showing.
  for (QWidget* list : {browsePage_->contentList(), categoriesPage_->contentList(),
                        searchPage_->contentList(), managementPage_->contentList()}) {
    Attach(list, PopupMenu2);
  }
  connect(PopupMenu2, &QMenu::aboutToShow, this, &TForm1::PopupMenu2Popup);
  connect(Wywietlrozmiaryplikw1, &QAction::triggered, this, &TForm1::Wywietlrozmiaryplikw1Click);
  connect(Tylkonazwapliku1, &QAction::triggered, this, &TForm1::Tylkonazwapliku1Click);
}

}  // namespace spinfolio
