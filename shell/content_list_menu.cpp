/*
 * One context menu shared by several content list views. attach and attachPendingList record each
 * list with its display-flag place and its editing rules, and open the menu at the right-click
 * point, remembering which list it opened on. When the menu shows, prepare shows and enables the
 * six edit items, the export item and the two display ticks for the list found by shownList. When
 * it hides, the edit items are made available again so their shortcuts still fire; edit rechecks
 * the rules before emitting editRequested. The display ticks write back into the preferences'
 * flags and repaint the list.
 */
#include "shell/content_list_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <algorithm>

#include "browse/clipboard_names.h"
#include "browse/list_painters.h"
#include "catalog/archive_binding.h"
#include "catalog/line_list_model.h"
#include "platform/code_page.h"
#include "shell/context_menus.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {

ContentListMenu::ContentListMenu(Preferences& preferences, QWidget* parent)
    : QMenu(parent), preferences_(preferences) {
  setObjectName(QStringLiteral("PopupMenu2"));
  // The numbers are icon-strip slots and the key sequences are the items' shortcuts; items with no
  // number get no icon.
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

  // edits_ pairs each edit item with its kind, so that the triggered connections, prepare and the
  // hide handler all go over the same six items.
  edits_ = {{addFile_, ContentEdit::Add},        {renameFile_, ContentEdit::Rename},
            {removeFiles_, ContentEdit::Remove}, {sortFiles_, ContentEdit::Sort},
            {moveUp_, ContentEdit::MoveUp},      {moveDown_, ContentEdit::MoveDown}};
  for (const auto& [action, kind] : edits_) {
    // The init-capture copies the kind into the lambda, because a structured binding cannot be
    // captured directly before C++20.
    connect(action, &QAction::triggered, this, [this, kind = kind] { edit(kind); });
  }
  connect(copyNames_, &QAction::triggered, this, &ContentListMenu::copyNames);
  connect(exportDisc_, &QAction::triggered, this, &ContentListMenu::discExportRequested);
  connect(this, &QMenu::aboutToShow, this, &ContentListMenu::prepare);
  // Closed, the edits stay reachable by their shortcuts, which apply the rule themselves.
  connect(this, &QMenu::aboutToHide, this, [this] {
    for (const auto& [action, kind] : edits_) {
      action->setVisible(true);
      action->setEnabled(true);
    }
  });
  // A ticked item means shown, while the flags record hiding; toggleDisplayFlag turns the one into
  // the other.
  connect(showSizes_, &QAction::triggered, this,
          [this](bool shown) { toggleDisplayFlag(kSizesHidden, shown); });
  connect(showPaths_, &QAction::triggered, this,
          [this](bool shown) { toggleDisplayFlag(kPathsHidden, shown); });
}

void ContentListMenu::attach(QListView* list, int place) { attachPendingList(list, place, {}); }

void ContentListMenu::attachPendingList(QListView* list, int place, PendingListRules rules) {
  // The list is remembered by its index, not by a pointer, because later push_back calls may move
  // the vector's elements.
  const std::size_t attached = lists_.size();
  lists_.push_back({list, place, std::move(rules)});
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this,
          [this, list, attached](const QPoint& at) {
            // openedOn_ is set before popup so that prepare, run from aboutToShow, sees the list
            // that was right-clicked.
            openedOn_ = attached;
            popup(list->mapToGlobal(at));
          });
}

// The list the menu was opened on while that shows; else (a shortcut) the list of the page that
// shows.
const ContentListMenu::AttachedList* ContentListMenu::shownList() const {
  // The remembered list counts only while it is still visible; otherwise the first visible
  // attached list, in attach order, is used.
  if (openedOn_ && lists_[*openedOn_].list->isVisible()) return &lists_[*openedOn_];
  const auto shown = std::find_if(lists_.begin(), lists_.end(), [](const AttachedList& attached) {
    return attached.list->isVisible();
  });
  return shown == lists_.end() ? nullptr : &*shown;
}

void ContentListMenu::prepare() {
  const AttachedList* shown = shownList();
  // Lists attached with attach have empty rule functions, so pending is false for them and the
  // rules are never called.
  const bool pending = shown != nullptr && shown->rules.editingAllowed;
  // The edits appear only over the pending list and only while its owner allows editing.
  const bool editing = pending && shown->rules.editingAllowed();
  for (const auto& [action, kind] : edits_) {
    action->setVisible(editing);
    action->setEnabled(editing);
  }
  // The disc export: everywhere but the management page in add mode, whose disc is not filed;
  // without the export library nowhere, like the other export items.
  exportDisc_->setVisible(LibraryPresent(preferences_.programFolder, kHtmlgenLibrary) &&
                          (!pending || shown->rules.changeMode()));
  if (shown == nullptr) return;  // the options page leaves the display options as they are
  // A list whose flags have kSizesHidden set opens with the sizes item unticked; a list whose
  // flags have neither bit set opens with both ticked.
  const int flags = preferences_.displayFlags[static_cast<std::size_t>(shown->place)];
  showSizes_->setChecked((flags & kSizesHidden) == 0);
  showPaths_->setChecked((flags & kPathsHidden) == 0);
}

void ContentListMenu::edit(ContentEdit kind) {
  const AttachedList* shown = shownList();
  // Shortcuts fire with the menu closed, when prepare has not run, so the rules are checked again
  // here; the empty-function test avoids calling an empty std::function.
  if (shown == nullptr || !shown->rules.editingAllowed || !shown->rules.editingAllowed()) return;
  Q_EMIT editRequested(kind);
}

void ContentListMenu::copyNames() {
  const AttachedList* shown = shownList();
  // Nothing is copied while the list has no current item.
  if (shown != nullptr && shown->list->currentIndex().isValid()) CopySelectedNames(*shown->list);
}

void ContentListMenu::CopySelectedNames(const QListView& list) {
  // Only lists backed by a LineListModel can be copied from; any other model leaves the clipboard
  // as it is.
  const auto* model = qobject_cast<const LineListModel*>(list.model());
  if (model == nullptr || list.selectionModel() == nullptr) return;
  std::vector<int> rows;
  for (const QItemSelectionRange& range : list.selectionModel()->selection()) {
    // Selection ranges are inclusive: a range over rows 3 to 5 adds 3, 4 and 5.
    for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
  }
  if (rows.empty()) return;  // the clipboard keeps what it holds
  // Sorting puts the names in list order, whatever order the rows were selected in.
  std::sort(rows.begin(), rows.end());
  QGuiApplication::clipboard()->setText(
      NamesForClipboard(model->lines(), rows, CodePage::System()));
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

void ContentListMenu::toggleDisplayFlag(int flag, bool shown) {
  const AttachedList* list = shownList();
  if (list == nullptr) return;
  int& flags = preferences_.displayFlags[static_cast<std::size_t>(list->place)];
  // Ticking clears the flag and unticking sets it; the other bits stay as they are.
  flags = shown ? flags & ~flag : flags | flag;
  // The repaint makes the delegate read the new flags at once.
  list->list->viewport()->update();
}

}  // namespace spinfolio
