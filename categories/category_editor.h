#pragma once

#include <QWidget>

#include "common/language.h"

class QAction;
class QGroupBox;
class QLabel;
class QPixmap;
class QListView;
class QMenu;
class QPushButton;

namespace spinfolio {

class Dialogs;
class GroupCaption;
class LineListModel;
class OpenCatalog;
enum class CategoryMove;
struct Preferences;

/// The category view of the management page: the categories, added, renamed, removed and moved
/// through the list's context menu, and the discs of the catalog with the picked category's
/// discs ticked, stored into it by the save button.
class CategoryEditor final : public QWidget {
  Q_OBJECT

 public:
  CategoryEditor(OpenCatalog& catalog, const Preferences& preferences, Dialogs& dialogs,
                 QWidget* parent);

  void showTexts(Language language);
  /// Shows the background picture behind the page, or none when it is null.
  void setBackground(const QPixmap& picture);
  /// Lists the discs with those of the picked category ticked, dropping ticks not stored;
  /// nothing without a picked category.
  void reloadTicks();
  /// As reloadTicks, but only while no discs are listed: the view shown again keeps its ticks.
  void loadMissingTicks();
  /// Makes the row the picked category without loading its ticks.
  void pickCategory(int row);

 private:
  void buildControls();
  void buildMenu();
  void attachPainters();
  void connectHandlers();

  int pickedCategory() const;
  void storeTicks();

  // The commands of the category list (category_list_commands.cpp).
  void addCategory();
  void renameCategory();
  void removeCategory();
  void moveCategory(CategoryMove move);

  OpenCatalog& catalog_;
  const Preferences& preferences_;
  Dialogs& dialogs_;
  LineListModel* discs_;  // the disc list; row i ticked: disc i belongs to the picked category
  bool pickingQuietly_ = false;  // a row is picked without loading its ticks

  QGroupBox* categoryGroup_;
  QLabel* background_;  // Image52
  GroupCaption* categoryCaption_;
  QListView* categoryList_;
  QGroupBox* discGroup_;
  GroupCaption* discCaption_;
  QListView* discList_;
  QPushButton* storeButton_;
  QMenu* categoryMenu_;
  QAction* addItem_;
  QAction* renameItem_;
  QAction* removeItem_;
  QAction* moveUpItem_;
  QAction* moveDownItem_;
};

}  // namespace spinfolio
