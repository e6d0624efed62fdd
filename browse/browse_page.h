#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "common/language.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPixmap;
class QListView;
class QMenu;

namespace spinfolio {

class GroupCaption;
class LineListModel;
class OpenCatalog;
class DiscInfoWindow;
struct Preferences;

/// The browse page: the catalog's discs in a drop-down and the content list of the chosen one.
/// While the page shows, the disc information window of the chosen disc stands beside the main
/// window.
class BrowsePage final : public QWidget {
  Q_OBJECT

 public:
  BrowsePage(OpenCatalog& catalog, const Preferences& preferences, QWidget* parent);

  void showTexts(Language language);
  /// Shows the background picture behind the page, or none when it is null.
  void setBackground(const QPixmap& picture);

  /// The page came into view: the chosen disc's information window shows again and its content
  /// list is read when the list is empty; with no disc chosen the window closes.
  void pageShown();
  /// Closes the disc information window (another page shows, or the program ends).
  void closeDiscInfo();
  /// Puts the disc information window beside the main window again, after the main window moved.
  void placeDiscInfo();

  /// The row of the chosen disc; -1 when none is chosen.
  int chosenDisc() const;
  /// The content list, for the main window's context menu of the content lists.
  QListView* contentList() const { return contentList_; }
  /// The disc information window while it exists, else null.
  DiscInfoWindow* discInfoWindow() const;

 Q_SIGNALS:
  /// An entry of the content list was double-clicked: its file information is asked for. The
  /// page shows the disc's own information window, so no disc is handed over (-1).
  void fileInfoRequested(const std::string& entry, int disc);
  /// The whole catalog's export to HTML was chosen.
  void catalogExportRequested();

 private:
  void buildControls();
  void buildMenu();
  void connectHandlers();

  /// Shows the chosen disc: its information window and its content list.
  void showChosenDisc();
  /// Replaces the disc information window by the chosen disc's; none when the disc has nothing
  /// to show.
  void showDiscInfo();
  void openPickedEntry();
  /// Another catalog was opened: nothing is chosen and the content list is empty.
  void forgetCatalog();
  /// The disc list was rewritten: the content list empties and the chosen disc stays chosen.
  void forgetDiscData();

  OpenCatalog& catalog_;
  const Preferences& preferences_;
  LineListModel* content_;  // the raw lines behind the content list

  QGroupBox* discGroup_;          // GroupBox5
  QLabel* background_;            // Image9
  GroupCaption* discCaption_;     // Label18
  QComboBox* discChooser_;        // ComboBox1
  QGroupBox* contentGroup_;       // GroupBox6
  GroupCaption* contentCaption_;  // Label19
  QListView* contentList_;        // ListBox2
  QMenu* catalogMenu_;            // PopupMenu8
  QAction* exportCatalog_;        // Eksportujzawartocaegokatalogudoplikwhtml1

  int choiceBeforeReplace_ = -1;  // the chosen disc as it stood before the disc list was rewritten
  QPointer<DiscInfoWindow> discInfo_;  // owned by the main window while it exists
};

}  // namespace spinfolio
