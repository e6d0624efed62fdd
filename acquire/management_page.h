#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "common/language.h"
#include "shell/content_list_menu.h"

class QListView;
class QPixmap;
class QToolBar;
class QToolButton;

namespace spinfolio {

class DiscView;
class Dialogs;
class OpenCatalog;
struct Preferences;

/// The management page: a tool bar that switches between the disc view (reading and filing
/// discs) and the category view, and opens and closes the drive's tray.
class ManagementPage final : public QWidget {
  Q_OBJECT

 public:
  ManagementPage(OpenCatalog& catalog, const Preferences& preferences, Dialogs& dialogs,
                 QWidget* parent);

  /// The category view, shown in place of the disc view by the second view button. The page
  /// takes it as a child, places it and hides it.
  void setCategoryView(QWidget* view);
  void showTexts(Language language);
  /// Shows the background picture behind the disc view, or none when it is null.
  void setBackground(const QPixmap& picture);
  /// Chooses the disc in the disc view's chooser, as carried over from another page; loads
  /// nothing.
  void chooseDisc(int disc);
  /// The disc chosen in the disc view's chooser, or -1.
  int chosenDisc() const;
  /// Where change mode starts when no disc is chosen yet: the disc the browse page shows.
  void setBrowsedDisc(std::function<int()> browsedDisc);
  /// What the page refreshes when it is shown: the chosen disc's content list in change mode, or
  /// the category view.
  void refreshShownView();
  /// The pending content list, for the context menu the content lists share.
  QListView* contentList() const;
  PendingListRules pendingListRules() const;
  void editPendingList(ContentEdit edit);
  /// A read or re-read command of the disc view runs.
  bool readRunning() const;
  /// Asks a running read to stop at its next entry; its command then ends taking nothing.
  void cancelRead();
  /// For tests: called on the walking thread before every entry of a read.
  void setEntryHook(std::function<void()> hook);

 Q_SIGNALS:
  /// A content entry was double-clicked; disc is the disc it belongs to, or -1.
  void fileInfoRequested(const std::string& entry, int disc);
  /// The category view is shown: with afresh, as the page is shown, its picked category is to
  /// be shown again; else (its view button) only when it shows nothing yet.
  void categoryViewShown(bool afresh);
  /// A read or re-read command of the disc view has ended.
  void readEnded();

 private:
  void buildToolBar();
  void showDiscView();
  void showCategoryView();
  void openTray();
  void closeTray();

  const Preferences& prefs_;
  QToolBar* toolBar_;
  QToolButton* discViewButton_;
  QToolButton* categoryViewButton_;
  QToolButton* openTrayButton_;
  QToolButton* closeTrayButton_;
  DiscView* discView_;
  QWidget* categoryView_ = nullptr;
};

}  // namespace spinfolio
