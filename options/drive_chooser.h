#pragma once

#include <QObject>
#include <array>
#include <string>

#include "acquire/drive_list.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPainter;
class QRect;

namespace spinfolio {

struct Preferences;

/// The drive chooser of the options page: the drop-down of the system's drives of the shown
/// kinds (ComboBox5), each painted with its kind's icon; the label naming the drive root
/// (Label1); and the menu of the drive kinds to show (PopupMenu3), opened on the drop-down.
/// Keeps the drive root and the drive kinds of the preferences.
class DriveChooser final : public QObject {
  Q_OBJECT

 public:
  /// Builds the label and the drop-down in the group, at their designed places.
  DriveChooser(QGroupBox& group, Preferences& preferences, DriveSources sources, QObject* parent);

  /// Ticks the kinds menu, lists the drives and names the drive root as the preferences hold
  /// them.
  void showPreferences();
  /// Lists the system's drives of the shown kinds afresh. The drive root stays chosen when it
  /// is listed; else the first drive stands in for it (without being stored) and with no drive
  /// listed it stays as it is.
  void showDrives();

 Q_SIGNALS:
  /// The user chose a drive, which the preferences now hold as the drive root.
  void driveChosen(const std::string& root);

 private:
  void buildKindsMenu(QGroupBox& group);
  void chooseDrive();
  void showKind(std::size_t item, bool shown);
  void paintDrive(QPainter& painter, const QRect& rect, int index, bool selected) const;
  void nameRoot();

  Preferences& preferences_;
  const DriveSources sources_;
  QLabel* rootLabel_;  // Label1
  QComboBox* drives_;  // ComboBox5
  QMenu* kindsMenu_;   // PopupMenu3
  // Napdywymienne1, Dyski1, Napdysieciowe1, RAMdyski1, Inne1: the items of DriveKinds.
  std::array<QAction*, 5> kindItems_{};
};

}  // namespace spinfolio
