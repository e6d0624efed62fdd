#pragma once

#include <QDialog>
#include <optional>

#include "shell/preferences.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace spinfolio {

class OpenCatalog;

/// Asks which disc changes its place in the catalog and how: swapped with another disc or moved
/// to another position. It only collects the choice; the caller makes the change. Created for
/// each use and shown modally.
class DiscOrderDialog final : public QDialog {
  Q_OBJECT

 public:
  enum class Change { Swap, Move };

  struct Request {
    int disc = -1;    // the disc to reorder (ComboBox1's index)
    int target = -1;  // the disc to swap with, or the position to move to (ComboBox2's index)
    Change change = Change::Swap;

    bool operator==(const Request&) const = default;
  };

  /// chosenDisc is the disc chosen on the management page; both lists start on it. The lists
  /// paint with the preferences as they are now.
  DiscOrderDialog(OpenCatalog& catalog, const Preferences& preferences, int chosenDisc,
                  QWidget* mainWindow);

  /// Shows the picture stretched over the window; a null picture leaves the plain colour.
  void setBackground(const QPixmap& picture);

  /// What OK asked for; nothing while the dialog is open or after it was cancelled.
  std::optional<Request> request() const { return request_; }

 private:
  void build(OpenCatalog& catalog);
  void showEnglishTexts();
  void confirm();  // OK

  // Taken when the dialog opens: the lists paint by it, whatever the options page changes later.
  const Preferences preferences_;
  std::optional<Request> request_;

  QLabel* background_;         // Image1
  QGroupBox* discGroup_;       // GroupBox1
  QComboBox* discList_;        // ComboBox1
  QRadioButton* swap_;         // RadioButton1
  QRadioButton* move_;         // RadioButton2
  QComboBox* targetList_;      // ComboBox2
  QPushButton* okButton_;      // BitBtn1
  QPushButton* cancelButton_;  // BitBtn2
};

}  // namespace spinfolio
