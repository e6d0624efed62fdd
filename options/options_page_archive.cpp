// The archive file commands of the options page: which file, asked through the file dialogs; the
// main window carries the command out.

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

#include "options/options_page.h"
#include "platform/dialogs.h"
#include "shell/preferences.h"

namespace spinfolio {
namespace {

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

void OptionsPage::askNewArchive() {
  FileDialogRequest request;
  request.filter = archiveSaveFilter_;
  request.defaultSuffix = QStringLiteral("sfa");
  request.confirmOverwrite = true;
  const std::optional<QString> file = dialogs_.chooseFileToSave(window(), request);
  if (file && !file->isEmpty()) Q_EMIT newArchiveChosen(NativePath(*file));
}

void OptionsPage::askOpenArchive() {
  FileDialogRequest request;
  request.filter = archiveOpenFilter_;
  request.defaultSuffix = QStringLiteral("sfa");
  const std::optional<QString> file = dialogs_.chooseFileToOpen(window(), request);
  if (file && !file->isEmpty()) Q_EMIT openArchiveChosen(NativePath(*file));
}

void OptionsPage::askSaveArchiveAs() {
  FileDialogRequest request;
  request.filter = archiveSaveFilter_;
  request.defaultSuffix = QStringLiteral("sfa");
  request.initialPath = archivePath_->text();
  request.confirmOverwrite = true;
  const std::optional<QString> file = dialogs_.chooseFileToSave(window(), request);
  if (file && !file->isEmpty()) Q_EMIT saveArchiveAsChosen(NativePath(*file));
}

void OptionsPage::choosePhotosInside() {
  preferences_.photosInside = photosInside_->isChecked();
  Q_EMIT photosInsideChanged();
}

void OptionsPage::keepPhotosInside() {
  if (photosInside_->isChecked()) return;
  photosInside_->setChecked(true);
  choosePhotosInside();
}

}  // namespace spinfolio
