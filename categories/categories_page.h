#pragma once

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

class Dialogs;
class GroupCaption;
class LineListModel;
class OpenCatalog;
struct CategoryEdit;
struct Preferences;

/// The categories page: the category chosen in the drop-down lists its discs, and the disc
/// picked among them lists its content.
class CategoriesPage final : public QWidget {
  Q_OBJECT

 public:
  CategoriesPage(OpenCatalog& catalog, const Preferences& preferences, Dialogs& dialogs,
                 QWidget* parent);

  void showTexts(Language language);
  /// The disc whose content is listed, or -1.
  int pickedDisc() const { return pickedDisc_; }
  /// Shows the background picture behind the page, or none when it is null.
  void setBackground(const QPixmap& picture);
  /// Brings the page up to date as it is shown: lists the chosen category's discs when none are
  /// listed, else the picked disc's content when none is listed.
  void refreshShown();
  /// The row of the chosen category; -1 for none.
  int chosenCategory() const;
  /// The content list of the picked disc, which shares the content lists' context menu.
  QListView* contentList() const { return contentList_; }

 Q_SIGNALS:
  /// An entry of the content list was double-clicked: the entry's line and the picked disc.
  void fileInfoRequested(const std::string& entry, int disc);
  /// The export to HTML of the chosen category's discs was chosen.
  void categoryExportRequested();

 private:
  void buildControls();
  void buildMenu();
  void attachPainters();
  void connectHandlers();

  void showChosenCategory();
  void showPickedDisc();
  void requestFileInfo();
  /// Another catalog was opened: nothing is chosen or listed.
  void startAfresh();
  /// Empties the discs and content listed, which are read again when the page is shown.
  void forgetListedDiscs();
  /// Keeps the chosen category chosen when the category list was edited.
  void followCategoryEdit(const CategoryEdit& edit);

  OpenCatalog& catalog_;
  const Preferences& preferences_;
  Dialogs& dialogs_;
  LineListModel* members_;     // the entries of the chosen category's discs
  LineListModel* content_;     // the content of the picked disc
  int pickedDisc_ = -1;        // the disc whose content is listed
  int chosenBeforeEdit_ = -1;  // the chosen row as it was before the category list was refilled

  QGroupBox* categoryGroup_;
  QLabel* background_;  // Image54
  GroupCaption* categoryCaption_;
  QComboBox* categoryChooser_;
  QGroupBox* memberGroup_;
  GroupCaption* memberCaption_;
  QListView* memberList_;
  QGroupBox* contentGroup_;
  GroupCaption* contentCaption_;
  QListView* contentList_;
  QMenu* memberMenu_;
  QAction* exportMembersItem_;
};

}  // namespace spinfolio
