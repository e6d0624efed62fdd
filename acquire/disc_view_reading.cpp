// The read command of the disc view: the disc in the drive into the pending content list.

#include <QApplication>
#include <QLocale>

#include "acquire/disc_scanner.h"
#include "acquire/disc_view.h"
#include "acquire/drive_tray.h"
#include "acquire/reading_messages.h"
#include "catalog/line_list_model.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "shell/busy_cursor.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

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

void DiscView::readDisc() {
  // Events are processed during the read, so a second click could start it again.
  if (reading_) return;
  ReadScope scope(reading_);
  pendingContent_->clear();

  const QString caption = LocalText(TextId::CaptionInformation, prefs_.language);
  const auto inform = [&](const QString& text) {
    dialogs_.showMessage(this, {text, caption, MessageIcon::Information, MessageButtons::Ok});
  };

  const std::optional<std::string> volume = VolumeFolder(prefs_.driveRoot);
  if (!volume) {
    offerFiling(false);
    inform(LocalText(TextId::NoDiscInDrive, prefs_.language));
    return;
  }

  const CodePage& codePage = CodePage::System();
  DiscScan scan;
  scan.filter = prefs_.readFilter;
  scan.decimalSeparator = codePage.encode(QLocale::system().decimalPoint());
  scan.processEvents = [] { QApplication::processEvents(); };
  Lines entries;
  entries.reserve(4096);
  const ScanReport report = ReadDiscTree(*volume, scan, codePage, entries);
  // Renamed files and unreadable folders are told after the usual text.
  const QString reportText = ScanReportText(report, prefs_.language, codePage);

  if (entries.empty()) {
    inform(LocalText(TextId::NothingRead, prefs_.language) + reportText);
    return;
  }
  pendingContent_->setLines(std::move(entries));
  offerFiling(true);
  inform(LocalText(TextId::DiscRead, prefs_.language) + reportText);
  if (prefs_.ejectItem == kEjectAfterReading) DriveTray(true, prefs_.driveRoot);
}

}  // namespace spinfolio
