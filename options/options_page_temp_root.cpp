// The temp root of the options page: choosing it, and moving the catalog folder there.

#include <QFile>
#include <QLineEdit>

#include "catalog/open_catalog.h"
#include "catalog/settings.h"
#include "options/options_page.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "shell/preferences.h"
#include "shell/string_table.h"
#include "shell/window_disabled.h"

namespace spinfolio {
namespace {

QString Reason(const std::error_code& error) { return QString::fromLocal8Bit(error.message()); }

MessageRequest ErrorBox(const QString& text, Language language) {
  return {text, LocalText(TextId::CaptionError, language), MessageIcon::Error, MessageButtons::Ok};
}

}  // namespace

// Opens the folder browser at the temp root currently shown. A cancelled or empty choice changes
// nothing. Otherwise the folder is encoded to file-name bytes and passed through WithTrailingSlash
// before changeTempRoot compares it with the stored root.
void OptionsPage::chooseTempRoot() {
  const FolderRequest request{LocalText(TextId::FolderBrowserTitle, preferences_.language),
                              tempRoot_->text()};
  const std::optional<QString> folder = dialogs_.chooseFolder(window(), request);
  if (!folder || folder->isEmpty()) return;
  changeTempRoot(WithTrailingSlash(QFile::encodeName(*folder).toStdString()));
}

void OptionsPage::takeSystemTempRoot() { changeTempRoot(SystemTempFolder()); }

// Asking for the root already in use returns without a message. The old root is copied first
// because location is a reference, and the else branch overwrites its TempRoot. The failure
// message still needs the old value.
void OptionsPage::changeTempRoot(const std::string& tempRoot) {
  CatalogLocation& location = catalog_.location();
  if (tempRoot == location.TempRoot) return;
  const Language language = preferences_.language;
  const std::string oldTempRoot = location.TempRoot;
  FolderMove move;
  // With a move function, the window stays disabled while the move runs, and the outcome decides
  // what follows. Without one, the root is simply replaced and counted as moved.
  if (moveFolder_) {
    const WindowDisabled disabled(*window());
    move = moveFolder_(tempRoot);
  } else {
    location.TempRoot = tempRoot;
    move.moved = true;
  }
  // A failed move reports the failing file, the wanted root, the reason and the old root. Nothing
  // is shown or stored.
  if (!move.moved) {
    dialogs_.showMessage(window(),
                         ErrorBox(LocalText(TextId::TempRootNotChanged, language)
                                      .arg(NativeText(move.failure.file), NativeText(tempRoot),
                                           Reason(move.failure.reason), NativeText(oldTempRoot)),
                                  language));
    return;
  }
  // This shows location.TempRoot, not the argument, so the field follows whatever the move left in
  // the location.
  showTempRoot(location.TempRoot);
  // The move succeeded but still carries a reason: the old catalog folder was left behind. The
  // warning does not stop storing the new root.
  if (move.failure.reason) {
    dialogs_.showMessage(
        window(), ErrorBox(LocalText(TextId::OldCatalogFolderLeft, language)
                               .arg(NativeText(move.failure.file), Reason(move.failure.reason)),
                           language));
  }
  const std::string stored = location.TempRoot;
  // If storing fails, the confirmation box is skipped.
  if (!store([&stored](IniFile& ini) { WriteTempRoot(ini, stored, CodePage::System()); })) return;
  dialogs_.showMessage(window(), {LocalText(TextId::TempRootChanged, language),
                                  LocalText(TextId::CaptionInformation, language),
                                  MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace spinfolio
