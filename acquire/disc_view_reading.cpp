// The read and re-read commands of the disc view: the disc in the drive into the pending
// content list, and for a re-read over the chosen disc's stored one.

#include <QApplication>
#include <QComboBox>
#include <QLocale>

#include "acquire/background_read.h"
#include "acquire/disc_scanner.h"
#include "acquire/disc_view.h"
#include "acquire/drive_tray.h"
#include "acquire/read_progress_line.h"
#include "acquire/reading_messages.h"
#include "catalog/catalog_files.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "common/catalog_names.h"
#include "common/text_file.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "shell/busy_cursor.h"
#include "shell/controls_disabled.h"
#include "shell/failure_messages.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

constexpr int kEjectAfterReading = 1;

// The main window's title bar stays in use while a read runs, so the window can be moved and
// closed.
constexpr const char* kTitleBar = "Panel1";

// Ends the busy cursor and the running read whichever way the command ends, and tells so.
class ReadScope {
 public:
  ReadScope(DiscView& view, bool& reading) : view_(view), reading_(reading) { reading_ = true; }
  ~ReadScope() {
    reading_ = false;
    Q_EMIT view_.readEnded();
  }
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

 private:
  DiscView& view_;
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

void DiscView::cancelRead() {
  if (runningRead_ != nullptr) runningRead_->cancel();
}

std::optional<DiscView::DriveRead> DiscView::readDrive(const std::string& volume) {
  const CodePage& codePage = CodePage::System();
  DiscScan scan;
  scan.filter = prefs_.readFilter;
  scan.decimalSeparator = codePage.encode(QLocale::system().decimalPoint());
  scan.beforeEntry = entryHook_;
  BackgroundRead walk(volume, std::move(scan), codePage);
  {
    // Whichever way the walk ends, the window's controls come back and the line goes.
    class Following {
     public:
      Following(DiscView& view, BackgroundRead& walk)
          : view_(view),
            disabled_(*view.window(), {view.progressLine_, view.window()->findChild<QWidget*>(
                                                               QLatin1String(kTitleBar))}) {
        // The arrow with the busy sign: the window still takes a click on Cancel.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        view_.runningRead_ = &walk;
        view_.showProgressLine(true);
        view_.progressLine_->follow(walk.progress(), view_.prefs_.language);
      }
      ~Following() {
        view_.runningRead_ = nullptr;
        view_.showProgressLine(false);
        QApplication::restoreOverrideCursor();
      }
      Following(const Following&) = delete;
      Following& operator=(const Following&) = delete;

     private:
      DiscView& view_;
      const ControlsDisabled disabled_;
    };
    const Following following(*this, walk);
    walk.run();
  }
  if (walk.cancelled()) {
    // The read takes nothing, and says so in the line instead of a box.
    showProgressLine(true);
    progressLine_->showCancelled(prefs_.language);
    return std::nullopt;
  }
  DriveRead read{walk.takeEntries(), ScanReportText(walk.report(), prefs_.language, codePage)};
  // Renamed files and unreadable folders are told after the usual text.
  if (read.entries.empty())
    inform(LocalText(TextId::NothingRead, prefs_.language) + read.reportText);
  return read;
}

void DiscView::readDisc() {
  // Events are processed during the read, so a second click could start it again.
  if (reading_) return;
  const ReadScope scope(*this, reading_);
  showProgressLine(false);
  const std::optional<std::string> volume = volumeInDrive();
  if (!volume) {
    pendingContent_->clear();
    offerFiling(false);
    return;
  }
  // The pending list shows what it held until the walk has ended; a cancelled read keeps it.
  std::optional<DriveRead> read = readDrive(*volume);
  if (!read) return;
  pendingContent_->clear();
  if (read->entries.empty()) return;  // the file command stays as it was
  pendingContent_->setLines(std::move(read->entries));
  offerFiling(true);
  inform(LocalText(TextId::DiscRead, prefs_.language) + read->reportText);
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

  const ReadScope scope(*this, reading_);
  showProgressLine(false);
  // The pending list shows the stored list until the walk has ended; a cancelled read keeps it.
  std::optional<DriveRead> read = readDrive(*volume);
  if (!read) return;
  pendingContent_->clear();
  if (read->entries.empty()) return;  // the stored content list stays as it was

  const std::string contentFile = catalog_.catalogFolder() + ContentFileName(disc);
  if (const std::error_code error = WriteCatalogFile(contentFile, read->entries)) {
    dialogs_.showMessage(window(), FileWriteFailure({contentFile, error}, prefs_.language));
    return;
  }
  pendingContent_->setLines(std::move(read->entries));
  if (prefs_.ejectItem == kEjectAfterReading) DriveTray(true, prefs_.driveRoot);
  catalog_.noteContentReplaced();
  catalog_.noteChanged();
}

}  // namespace spinfolio
