#pragma once

#include <QDialog>
#include <string>

#include "catalog/settings.h"
#include "common/language.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QRect;
class QRadioButton;

namespace spinfolio {

class Dialogs;

/// The read filter settings: whether a disc read takes every file or only some, chosen by a
/// list of extensions to read or a list to skip. Created for each use and shown modally; it
/// fills itself from the settings file and writes it on OK.
class ReadFilterDialog final : public QDialog {
  Q_OBJECT

 public:
  ReadFilterDialog(Language language, std::string settingsFile, Dialogs& dialogs,
                   QWidget* parent = nullptr);

  /// Shows the background picture stretched over the window, or drops the background image when
  /// the picture is null.
  void setBackground(const QPixmap& picture);

  /// The filter for the next disc reads: after OK the one chosen, even when writing it failed.
  const ReadFilter& filter() const { return filter_; }

 private:
  void build();
  void loadSettings();
  void showFilterSwitch();  // filter off or on
  void showListKind();      // read or skip the listed extensions
  void addReadExtension();
  void addSkipExtension();
  void removeReadExtension();
  void removeSkipExtension();
  void saveAndClose();  // OK
  /// Paints an item of either list: the item filled in the selection colour or the list's own,
  /// its text in black at (left + 2, top).
  void drawListItem(const QListWidget& list, QPainter& painter, const QRect& rect, int row,
                    bool selected) const;

  Language language_;
  std::string settingsFile_;
  Dialogs& dialogs_;
  ReadFilter filter_;

  QLabel* background_;          // Image1
  QRadioButton* readAll_;       // RadioButton1
  QRadioButton* readSelected_;  // RadioButton2
  QGroupBox* listsGroup_;       // GroupBox1
  QRadioButton* readListed_;    // RadioButton3
  QLineEdit* readField_;        // Edit1
  QPushButton* addRead_;        // BitBtn1
  QPushButton* removeRead_;     // BitBtn3
  QListWidget* readList_;       // ListBox1
  QRadioButton* skipListed_;    // RadioButton4
  QLineEdit* skipField_;        // Edit2
  QPushButton* addSkip_;        // BitBtn2
  QPushButton* removeSkip_;     // BitBtn4
  QListWidget* skipList_;       // ListBox2
  QPushButton* cancelButton_;   // BitBtn6
};

}  // namespace spinfolio
