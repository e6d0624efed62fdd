// The main window's side of the archive library, and the options that act on saving.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "catalog/archive_binding.h"
#include "catalog/catalog_messages.h"
#include "common/catalog_names.h"
#include "common/empty_folder.h"
#include "common/text_file.h"
#include "platform/dialogs.h"
#include "shell/form1.h"
#include "shell/radio_group.h"

namespace spinfolio {

void TForm1::LoadCatalog() {
  // Each run unpacks into a folder of its own, made new: a folder of another run, living or
  // crashed, is never written over.
  if (!catalogFolder_.exists()) {
    if (const std::error_code error =
            catalogFolder_.create(location_.TempRoot, location_.CatalogFolderName)) {
      context_.dialogs->showMessage(
          this,
          CatalogFolderFailure(location_.TempRoot, location_.ArchivePath, error, languageIndex_));
      return;
    }
    location_.CatalogFolderName = catalogFolder_.name();
  }
  if (const std::error_code error = catalogFolder_.markUnpackPending()) {
    context_.dialogs->showMessage(
        this,
        CatalogFolderFailure(location_.TempRoot, location_.ArchivePath, error, languageIndex_));
    return;
  }
  changedSinceSave_ = false;
  const OpenArchiveRequest request{location_.ArchivePath, location_.TempRoot,
                                   location_.CatalogFolderName, languageIndex_};
  const LibraryCall call = CallOpenArch(context_.programFolder, request);
  if (call == LibraryCall::LibraryMissing) warnMissingLibrary(kPackholdLibrary);
  if (call == LibraryCall::Done) {
    LoadCatalogLists();
  } else {
    // Nothing was unpacked: no catalog is open, and the empty folder goes again.
    RemoveFolderTree(location_.catalogFolder());
  }
}

bool TForm1::SaveCatalog(bool closing) {
  // Without a folder there is no catalog, and the library leaves the archive as it is.
  const bool catalogOpen = catalogFolder_.exists();
  if (catalogOpen && !catalogFolder_.unpackedWhole()) {
    context_.dialogs->showMessage(
        this,
        NotSavedOverArchive(location_.ArchivePath, location_.catalogFolder(), languageIndex_));
    return false;
  }
  // Another program, or a copy of this one that could not take the single-instance lock, wrote
  // the archive since this catalog was opened from it: packing now would lose what it wrote.
  const ArchiveStamp before = ArchiveStamp::Of(location_.ArchivePath);
  if (catalogOpen && location_.ArchivePath == knownArchivePath_ && before != knownArchive_) {
    context_.dialogs->showMessage(
        this,
        ArchiveChangedMeanwhile(location_.ArchivePath, location_.catalogFolder(), languageIndex_));
    return false;
  }
  SaveArchiveRequest request;
  request.closeCatalog = closing;
  request.level = compressionLevel_;
  request.title = kArchiveTitle;
  request.archivePath = location_.ArchivePath;
  request.tempRoot = location_.TempRoot;
  request.catalogFolderName = location_.CatalogFolderName;
  request.languageIndex = languageIndex_;
  request.photosInside = CheckBox8->isChecked();
  // The library reports its own failures; a save shows in the archive being replaced.
  const LibraryCall call = CallSaveArch(context_.programFolder, request);
  if (call == LibraryCall::LibraryMissing) warnMissingLibrary(kPackholdLibrary);
  if (call != LibraryCall::Done) return false;
  // An empty catalog without an archive makes none, and loses nothing.
  const std::string folder = location_.catalogFolder();
  const bool nothingToSave = !before.exists() && ReadLinesOrEmpty(folder + kDiscListFile).empty() &&
                             ReadLinesOrEmpty(folder + kCategoryListFile).empty();
  const bool saved = ArchiveStamp::Of(location_.ArchivePath) != before || nothingToSave;
  if (saved) {
    changedSinceSave_ = false;
    rememberArchive();
  }
  return saved;
}

void TForm1::rememberArchive() {
  knownArchivePath_ = location_.ArchivePath;
  knownArchive_ = ArchiveStamp::Of(location_.ArchivePath);
}

void TForm1::SaveAfterChange() {
  changedSinceSave_ = true;
  if (RadioGroup1->itemIndex() != 1) return;
  setEnabled(false);
  SaveCatalog(false);
  setEnabled(true);
  if (isVisible()) {
    raise();
    activateWindow();
  }
}

void TForm1::RadioGroup1Click() {
  IniFile ini(iniPath());
  try {
    WriteArchivingMoment(ini, RadioGroup1->itemIndex());
  } catch (const IniWriteError& error) {
    showIniWriteError(error);
    return;
  }
  SaveAfterChange();
}

void TForm1::ComboBox3Change() {
  const int item = ComboBox3->currentIndex();
  if (item < 0) return;
  compressionLevel_ = CompressionLevelFor(item);
  IniFile ini(iniPath());
  try {
    WriteCompressionItem(ini, item);
  } catch (const IniWriteError& error) {
    showIniWriteError(error);
  }
}

void TForm1::CheckBox7Click() { reduceFonts_ = CheckBox7->isChecked(); }

}  // namespace spinfolio
