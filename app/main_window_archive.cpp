// The archive file commands: a new archive, another archive opened, the archive saved under
// another name, and the archive packed again when the photos-inside option changes. The catalog
// is always packed and closed first; when it cannot be, the command stops and the catalog stays
// open, so no change is dropped or carried into another archive.

#include <filesystem>

#include "app/main_window.h"
#include "catalog/catalog_messages.h"
#include "catalog/startup_rules.h"
#include "common/catalog_names.h"
#include "common/empty_folder.h"
#include "common/file_ops.h"
#include "options/options_page.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "shell/failure_messages.h"
#include "shell/string_table.h"

namespace spinfolio {

void MainWindow::newArchive(const std::string& path) {
  const std::string before = catalog_.location().ArchivePath;
  if (!closeCatalog()) return;
  // The user agreed to replace the file: it goes, and the photos unpacked beside it.
  if (PathExists(path)) {
    ClearAttributes(path);
    if (const std::error_code error = DeleteFileAt(path)) {
      context_.dialogs->showMessage(
          this, {LocalText(TextId::FileNotDeleted, prefs_.language)
                     .arg(NativeText(path), QString::fromLocal8Bit(error.message())),
                 LocalText(TextId::CaptionError, prefs_.language), MessageIcon::Error,
                 MessageButtons::Ok});
      archive_.open(before, before);
      return;
    }
  }
  RemoveFolderTree(PhotoFolderFor(path));
  archive_.open(path, path);
  showArchive();
}

void MainWindow::openArchive(const std::string& path) {
  if (!closeCatalog()) return;
  archive_.open(path, ArchivePathAfterOpening(path));
  showArchive();
}

void MainWindow::saveArchiveAs(const std::string& path) {
  // The copy is to carry the photos.
  optionsPage_->keepPhotosInside();
  const std::string before = catalog_.location().ArchivePath;
  if (!closeCatalog()) return;
  std::error_code same;
  if (!std::filesystem::equivalent(before, path, same)) {
    if (const std::error_code error = CopyFileTo(before, path, Replace::Yes)) {
      // The packed archive is as it was: it opens again.
      context_.dialogs->showMessage(this, FileWriteFailure({path, error}, prefs_.language));
      archive_.open(before, before);
      return;
    }
  }
  archive_.open(path, path);
  showArchive();
}

void MainWindow::rewriteArchive() {
  setEnabled(false);
  archive_.save(false);
  setEnabled(true);
  raise();
  activateWindow();
}

bool MainWindow::closeCatalog() {
  if (archive_.close()) return true;
  context_.dialogs->showMessage(this, {LocalText(TextId::ArchiveCommandStopped, prefs_.language)
                                           .arg(NativeText(catalog_.location().ArchivePath)),
                                       LocalText(TextId::CaptionError, prefs_.language),
                                       MessageIcon::Error, MessageButtons::Ok});
  return false;
}

void MainWindow::showArchive() {
  optionsPage_->showArchivePath(catalog_.location().ArchivePath);
  showTitle();
  IniFile ini(iniPath());
  storeArchivePath(ini);
}

}  // namespace spinfolio
