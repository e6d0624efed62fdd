#include "shell/content_list_menu.h"

#include <QAction>
#include <QListView>

#include "shell/context_menus.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// The display flags of a content list.
constexpr int kSizesHidden = 1;
constexpr int kPathsHidden = 2;

}  // namespace

ContentListMenu::ContentListMenu(Preferences& preferences, QWidget* parent)
    : QMenu(parent), preferences_(preferences) {
  setObjectName(QStringLiteral("PopupMenu2"));
  copyNames_ = MenuItem(this, "Kopiujnazw1", 14, QKeySequence(Qt::CTRL | Qt::Key_C));
  addSeparator();
  showSizes_ = MenuItem(this, "Wywietlrozmiaryplikw1");
  showPaths_ = MenuItem(this, "Tylkonazwapliku1");
  showSizes_->setCheckable(true);
  showPaths_->setCheckable(true);
  addSeparator();
  addFile_ = MenuItem(this, "Dodajplik1", 9, QKeySequence(Qt::CTRL | Qt::Key_A));
  renameFile_ = MenuItem(this, "Zmienazwwybranegopliku1", 1, QKeySequence(Qt::CTRL | Qt::Key_R));
  removeFiles_ =
      MenuItem(this, "Usuwybraneplikizinformacjiopycie1", 10, QKeySequence(Qt::Key_Delete));
  sortFiles_ = MenuItem(this, "Sortujplikinalicie1", 31);
  moveUp_ =
      MenuItem(this, "Przesuzaznaczoneplikiopozycjdogry1", 12, QKeySequence(Qt::CTRL | Qt::Key_Q));
  moveDown_ =
      MenuItem(this, "Przesuzaznaczoneplikiopozycjwd1", 13, QKeySequence(Qt::CTRL | Qt::Key_W));
  addSeparator();
  exportDisc_ = MenuItem(this, "Eksportujzawartopytydoplikuhtml1", 20);

  connect(this, &QMenu::aboutToShow, this, &ContentListMenu::showDisplayOptions);
  connect(showSizes_, &QAction::triggered, this,
          [this](bool shown) { toggleDisplayFlag(kSizesHidden, shown); });
  connect(showPaths_, &QAction::triggered, this,
          [this](bool shown) { toggleDisplayFlag(kPathsHidden, shown); });
}

void ContentListMenu::attach(QListView* list, int place) {
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this, [this, list, place](const QPoint& at) {
    list_ = list;
    place_ = place;
    popup(list->mapToGlobal(at));
  });
}

void ContentListMenu::showTexts(Language language) {
  const auto text = [language](QAction* action, TextId id) {
    action->setText(LocalText(id, language));
  };
  text(moveUp_, TextId::MoveUp);
  text(moveDown_, TextId::MoveDown);
  text(copyNames_, TextId::CopyNames);
  text(showSizes_, TextId::ShowSizes);
  text(showPaths_, TextId::ShowPaths);
  text(exportDisc_, TextId::ExportDisc);
  text(removeFiles_, TextId::RemoveFiles);
  text(renameFile_, TextId::RenameFile);
  text(addFile_, TextId::AddFile);
  text(sortFiles_, TextId::SortFiles);
}

void ContentListMenu::showDisplayOptions() {
  const int flags = preferences_.displayFlags[static_cast<std::size_t>(place_)];
  showSizes_->setChecked((flags & kSizesHidden) == 0);
  showPaths_->setChecked((flags & kPathsHidden) == 0);
}

void ContentListMenu::toggleDisplayFlag(int flag, bool shown) {
  int& flags = preferences_.displayFlags[static_cast<std::size_t>(place_)];
  flags = shown ? flags & ~flag : flags | flag;
  if (list_ != nullptr) list_->viewport()->update();
}

}  // namespace spinfolio
