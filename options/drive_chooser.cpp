// The drive chooser of the options page: the drives of the shown kinds, the chosen drive root
// and the drive kinds menu.

#include "options/drive_chooser.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "browse/list_painters.h"
#include "browse/painter_canvas.h"
#include "platform/code_page.h"
#include "shell/draw_item_delegate.h"
#include "shell/named.h"
#include "shell/owner_drawn_combo_box.h"
#include "shell/preferences.h"

namespace spinfolio {
namespace {

constexpr int kDriveItemHeight = 18;
// What each item of the drive chooser holds besides its text.
constexpr int kRootRole = Qt::UserRole;      // the drive root, file-system bytes
constexpr int kKindRole = Qt::UserRole + 1;  // its DriveKind

std::string RootOf(const QComboBox& box, int item) {
  return box.itemData(item, kRootRole).toByteArray().toStdString();
}

}  // namespace

DriveChooser::DriveChooser(QGroupBox& group, Preferences& preferences, DriveSources sources,
                           QObject* parent)
    : QObject(parent), preferences_(preferences), sources_(std::move(sources)) {
  rootLabel_ = Named(new QLabel(&group), "Label1");
  rootLabel_->setGeometry(170, 22, 130, 20);
  QFont bold = rootLabel_->font();
  bold.setBold(true);
  rootLabel_->setFont(bold);
  drives_ = Named(new OwnerDrawnComboBox(&group), "ComboBox5");
  drives_->setGeometry(10, 48, 290, 26);
  drives_->setContextMenuPolicy(Qt::CustomContextMenu);
  drives_->setItemDelegate(new DrawItemDelegate(
      kDriveItemHeight,
      [this](QPainter& painter, const QRect& rect, int index, bool selected) {
        paintDrive(painter, rect, index, selected);
      },
      drives_));
  buildKindsMenu(group);
  connect(drives_, &QComboBox::activated, this, &DriveChooser::chooseDrive);
}

// The drive kinds are named in Polish in both languages.
void DriveChooser::buildKindsMenu(QGroupBox& group) {
  kindsMenu_ = Named(new QMenu(&group), "PopupMenu3");
  const auto kind = [this](const char* name, const char* caption) {
    QAction* action = Named(kindsMenu_->addAction(QString::fromUtf8(caption)), name);
    action->setCheckable(true);
    return action;
  };
  QAction* optical = kind("NapdyCDDVD1", "Napędy CD/DVD");
  optical->setChecked(true);
  optical->setEnabled(false);  // optical drives are always listed
  kindItems_ = {kind("Napdywymienne1", "Napędy wymienne"), kind("Dyski1", "Dyski"),
                kind("Napdysieciowe1", "Napędy sieciowe"), kind("RAMdyski1", "RAM-dyski"),
                kind("Inne1", "Inne")};
  for (std::size_t item = 0; item < kindItems_.size(); ++item) {
    connect(kindItems_[item], &QAction::triggered, this,
            [this, item](bool shown) { showKind(item, shown); });
  }
  connect(drives_, &QWidget::customContextMenuRequested, kindsMenu_,
          [this](const QPoint& at) { kindsMenu_->popup(drives_->mapToGlobal(at)); });
}

void DriveChooser::showPreferences() {
  for (std::size_t item = 0; item < kindItems_.size(); ++item) {
    kindItems_[item]->setChecked(preferences_.driveKinds[item]);
  }
  showDrives();
  nameRoot();
}

void DriveChooser::showDrives() {
  drives_->clear();
  const std::vector<Drive> drives = ShownDrives(ListDrives(sources_), preferences_.driveKinds);
  for (const Drive& drive : drives) {
    drives_->addItem(NativeText(drive.root));
    const int item = drives_->count() - 1;
    drives_->setItemData(item, QByteArray::fromStdString(drive.root), kRootRole);
    drives_->setItemData(item, static_cast<int>(drive.kind), kKindRole);
  }
  // With no drive to offer, the drive root stays as it is.
  if (drives.empty()) return;

  // The chosen drive is found without regard to case, an exact match first; it is then named
  // as the system names it, since Linux paths do not fold case.
  int chosen = drives_->findData(QByteArray::fromStdString(preferences_.driveRoot), kRootRole);
  if (chosen < 0) {
    chosen = drives_->findText(NativeText(preferences_.driveRoot), Qt::MatchFixedString);
  }
  // A chosen drive that is gone or not shown gives way to the first drive until the user
  // chooses one; only a choice is stored.
  if (chosen < 0) chosen = 0;
  drives_->setCurrentIndex(chosen);
  preferences_.driveRoot = RootOf(*drives_, chosen);
  nameRoot();
}

void DriveChooser::chooseDrive() {
  const int item = drives_->currentIndex();
  if (item < 0) return;
  preferences_.driveRoot = RootOf(*drives_, item);
  Q_EMIT driveChosen(preferences_.driveRoot);
  nameRoot();
}

void DriveChooser::showKind(std::size_t item, bool shown) {
  preferences_.driveKinds[item] = shown;
  showDrives();
}

void DriveChooser::paintDrive(QPainter& painter, const QRect& rect, int index,
                              bool selected) const {
  const auto kind = static_cast<DriveKind>(drives_->itemData(index, kKindRole).toInt());
  PainterCanvas canvas(painter, drives_->font());
  PaintDriveRow(canvas, {.background = drives_->palette().color(QPalette::Base), .kind = kind},
                rect, selected, drives_->itemText(index));
}

void DriveChooser::nameRoot() { rootLabel_->setText(NativeText(preferences_.driveRoot)); }

}  // namespace spinfolio
