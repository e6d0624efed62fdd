#pragma once

#include <QWidget>
#include <string>

#include "common/language.h"
#include "shell/text_ids.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPixmap;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;

namespace spinfolio {

class Dialogs;
class GroupCaption;
class LineListModel;
class OpenCatalog;
struct Preferences;

/// The search page: finds the discs whose titles, content lists or descriptions hold a text,
/// lists them and shows the content list of the picked one with the matching entries in red.
class SearchPage final : public QWidget {
  Q_OBJECT

 public:
  SearchPage(OpenCatalog& catalog, const Preferences& preferences, Dialogs& dialogs,
             QWidget* parent);

  void showTexts(Language language);
  /// The disc of the picked result, or -1 before one is picked.
  int pickedDisc() const { return pickedDisc_; }
  /// Shows the background picture behind the page, or none when it is null.
  void setBackground(const QPixmap& picture);

  /// The content list of the picked result, for the main window's context menu of the content
  /// lists.
  QListView* contentList() const { return contentList_; }

 Q_SIGNALS:
  /// An entry of the content list was double-clicked: its file information is asked for, with
  /// the disc of the picked result.
  void fileInfoRequested(const std::string& entry, int disc);
  /// The search result's export to HTML was chosen.
  void resultsExportRequested();

 private:
  void buildControls();
  void buildMenu();
  void connectHandlers();

  /// Searches the catalog for the query in the ticked places and lists the discs found.
  void runSearch();
  /// The search button works while the query box holds text.
  void queryEdited();
  /// Shows the content list of the picked result.
  void showPickedResult();
  void openPickedEntry();
  /// An information box with the numbered text.
  void showMessage(TextId text);
  /// Another catalog was opened: the query box and the lists are empty.
  void forgetCatalog();
  /// The disc list was rewritten: the results and the content list are empty.
  void forgetDiscData();

  OpenCatalog& catalog_;
  const Preferences& preferences_;
  Dialogs& dialogs_;
  LineListModel* results_;  // the disc entries found, behind the result list
  LineListModel* content_;  // the raw lines behind the content list
  int pickedDisc_ = -1;     // the disc of the picked result; -1 before one is picked

  QGroupBox* queryGroup_;         // GroupBox9
  QLabel* background_;            // Image53
  GroupCaption* queryCaption_;    // Label20
  QLineEdit* queryBox_;           // Edit3
  QPushButton* searchButton_;     // BitBtn12
  QCheckBox* inTitles_;           // CheckBox1
  QCheckBox* inContent_;          // CheckBox2
  QCheckBox* inDescriptions_;     // CheckBox3
  QGroupBox* resultGroup_;        // GroupBox8
  GroupCaption* resultCaption_;   // Label21
  QListView* resultList_;         // ListBox3
  QGroupBox* contentGroup_;       // GroupBox7
  GroupCaption* contentCaption_;  // Label28
  QListView* contentList_;        // ListBox4
  QMenu* resultMenu_;             // PopupMenu6
  QAction* exportResults_;        // Eksportujwynikiwyszukiwaniadohtml1
};

}  // namespace spinfolio
