// The read and re-read commands of the disc view: the disc in the drive into the pending
// content list, and for a re-read over the chosen disc's stored one.

#include <QApplication>
#include <QComboBox>
#include <QLocale>

#include "acquire/disc_scanner.h"
#include "acquire/disc_view.h"
#include "acquire/drive_tray.h"
#include "acquire/reading_messages.h"
#include "catalog/catalog_files.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "common/catalog_names.h"
#include "common/text_file.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "shell/busy_cursor.h"
#include "shell/failure_messages.h"
#include "shell/preferences.h"
#include "shell/string_table.h"
#include "shell/window_disabled.h"

namespace spinfolio {
namespace {

constexpr int kEjectAfterReading = 1;

// Ends the busy cursor and the running read whichever way the command ends.
class ReadScope {
 public:
  explicit ReadScope(bool& reading) : reading_(reading) { reading_ = true; }
  ~ReadScope() { reading_ = false; }
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

 private:
  bool& reading_;
  BusyCursor busy_;
};

}  // namespace

void DiscView::inform(const QString& text) {
  dialogs_.showMessage(this, {text, LocalText(TextId::CaptionInformation, prefs_.language),
                              MessageIcon::Information, MessageButtons::Ok});
}

std::optional<std::string> DiscView::volumeInDrive() {
  std::optional<std::string> volume = VolumeFolder(prefs_.driveRoot);
  if (!volume) inform(LocalText(TextId::NoDiscInDrive, prefs_.language));
  return volume;
}

DiscView::DriveRead DiscView::readDrive(const std::string& volume) {
  const CodePage& codePage = CodePage::System();
  DiscScan scan;
  scan.filter = prefs_.readFilter;
  scan.decimalSeparator = codePage.encode(QLocale::system().decimalPoint());
  scan.processEvents = [] { QApplication::processEvents(); };
  DriveRead read;
  const ScanReport report = ReadDiscTree(volume, scan, codePage, read.entries);
  // Renamed files and unreadable folders are told after the usual text.
  read.reportText = ScanReportText(report, prefs_.language, codePage);
  if (read.entries.empty())
    inform(LocalText(TextId::NothingRead, prefs_.language) + read.reportText);
  return read;
}

void DiscView::readDisc() {
  // Events are processed during the read, so a second click could start it again.
  if (reading_) return;
  ReadScope scope(reading_);
  pendingContent_->clear();
  const std::optional<std::string> volume = volumeInDrive();
  if (!volume) {
    offerFiling(false);
    return;
  }
  DriveRead read = readDrive(*volume);
  if (read.entries.empty()) return;  // the file command stays as it was
  pendingContent_->setLines(std::move(read.entries));
  offerFiling(true);
  inform(LocalText(TextId::DiscRead, prefs_.language) + read.reportText);
  if (prefs_.ejectItem == kEjectAfterReading) DriveTray(true, prefs_.driveRoot);
}

void DiscView::rereadChosenDisc() {
  const int disc = discChooser_->currentIndex();
  if (reading_ || disc < 0) return;
  const MessageAnswer answer =
      dialogs_.showMessage(window(), {LocalText(TextId::RereadWarning, prefs_.language),
                                      LocalText(TextId::CaptionInformation, prefs_.language),
                                      MessageIcon::Warning, MessageButtons::OkCancel});
  if (answer != MessageAnswer::Ok) return;
  const std::optional<std::string> volume = volumeInDrive();
  if (!volume) return;

  ReadScope scope(reading_);
  // No input reaches the window while the events of the walk are processed.
  const WindowDisabled disabled(*window());
  pendingContent_->clear();
  DriveRead read = readDrive(*volume);
  if (read.entries.empty()) return;  // the stored content list stays as it was

  const std::string contentFile = catalog_.catalogFolder() + ContentFileName(disc);
  if (const std::error_code error = WriteCatalogFile(contentFile, read.entries)) {
    dialogs_.showMessage(window(), FileWriteFailure({contentFile, error}, prefs_.language));
    return;
  }
  pendingContent_->setLines(std::move(read.entries));
  if (prefs_.ejectItem == kEjectAfterReading) DriveTray(true, prefs_.driveRoot);
  catalog_.noteContentReplaced();
  catalog_.noteChanged();
}

}  // namespace spinfolio
