#pragma once

#include <QMenu>

#include "common/language.h"

class QAction;
class QListView;

namespace spinfolio {

struct Preferences;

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
  void showTexts(Language language);

 private:
  /// Ticks the display options as the flags of the list the menu opens on say.
  void showDisplayOptions();
  void toggleDisplayFlag(int flag, bool shown);

  Preferences& preferences_;
  QListView* list_ = nullptr;  // the list the menu was last opened on
  int place_ = 0;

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
};

}  // namespace spinfolio
