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

enum class ArchiveDialog { Save, Open };

// Asks for an archive file: one to save to (asked before an existing file is replaced) or one to
// open. Nothing when the dialog was cancelled.
std::optional<std::string> AskArchiveFile(Dialogs& dialogs, QWidget* owner, ArchiveDialog kind,
                                          const QString& filter, const QString& initialPath = {}) {
  FileDialogRequest request;
  request.filter = filter;
  request.defaultSuffix = QStringLiteral("sfa");
  request.initialPath = initialPath;
  request.confirmOverwrite = kind == ArchiveDialog::Save;
  const std::optional<QString> file = kind == ArchiveDialog::Save
                                          ? dialogs.chooseFileToSave(owner, request)
                                          : dialogs.chooseFileToOpen(owner, request);
  if (!file || file->isEmpty()) return std::nullopt;
  return QFile::encodeName(*file).toStdString();
}

}  // namespace

void OptionsPage::askNewArchive() {
  if (const auto file =
          AskArchiveFile(dialogs_, window(), ArchiveDialog::Save, archiveSaveFilter_)) {
    Q_EMIT newArchiveChosen(*file);
  }
}

void OptionsPage::askOpenArchive() {
  if (const auto file =
          AskArchiveFile(dialogs_, window(), ArchiveDialog::Open, archiveOpenFilter_)) {
    Q_EMIT openArchiveChosen(*file);
  }
}

void OptionsPage::askSaveArchiveAs() {
  if (const auto file = AskArchiveFile(dialogs_, window(), ArchiveDialog::Save, archiveSaveFilter_,
                                       archivePath_->text())) {
    Q_EMIT saveArchiveAsChosen(*file);
  }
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
