#pragma once

#include <QMenu>
#include <functional>
#include <optional>
#include <vector>

#include "common/language.h"

class QAction;
class QListView;

namespace spinfolio {

struct Preferences;

/// The hand edits of the pending content list.
enum class ContentEdit { Add, Rename, Remove, Sort, MoveUp, MoveDown };

/// What the menu asks the owner of the pending content list when it opens over it.
struct PendingListRules {
  std::function<bool()> editingAllowed;  // a disc is chosen in change mode, or read in add mode
  std::function<bool()> changeMode;      // a filed disc is being changed
};

/// The context menu of the four content lists (browse, categories, search, management): copying
/// the chosen names, the two display options of the list it was opened on, the edits of the
/// pending list and the export of a disc.
class ContentListMenu final : public QMenu {
  Q_OBJECT

 public:
  ContentListMenu(Preferences& preferences, QWidget* parent);

  /// Opens the menu over the list when it is right-clicked; place is the list's place in the
  /// display flags (browse 0, categories 1, search 2, management 3).
  void attach(QListView* list, int place);
  /// The pending content list, whose entries the six edits change.
  void attachPendingList(QListView* list, int place, PendingListRules rules);
  void showTexts(Language language);
  /// Puts the names of the list's selected entries on the clipboard (nothing when none is
  /// selected).
  static void CopySelectedNames(const QListView& list);

 Q_SIGNALS:
  /// An edit of the pending content list was chosen, from the menu or by its shortcut, while
  /// editing is allowed.
  void editRequested(ContentEdit edit);
  /// The disc export item was chosen.
  void discExportRequested();

 private:
  struct AttachedList {
    QListView* list;
    int place;
    PendingListRules rules;  // empty for the lists that are not edited
  };
  /// Applies the opening rule: the edit items, the export item and the display options.
  void prepare();
  /// The content list of the page that shows, or null (the options page).
  const AttachedList* shownList() const;
  void copyNames();
  void edit(ContentEdit edit);
  void toggleDisplayFlag(int flag, bool shown);

  Preferences& preferences_;
  std::vector<AttachedList> lists_;
  std::optional<std::size_t> openedOn_;  // the list the menu was last opened on

  QAction* copyNames_;
  QAction* showSizes_;
  QAction* showPaths_;
  QAction* addFile_;
  QAction* renameFile_;
  QAction* removeFiles_;
  QAction* sortFiles_;
  QAction* moveUp_;
  QAction* moveDown_;
  QAction* exportDisc_;
  std::vector<std::pair<QAction*, ContentEdit>> edits_;
};

}  // namespace spinfolio
