// The main window's side of the archive library.

#include <QApplication>

#include "catalog/archive_binding.h"
#include "catalog/catalog_messages.h"
#include "common/catalog_names.h"
#include "common/empty_folder.h"
#include "common/text_file.h"
#include "platform/dialogs.h"
#include "shell/form1.h"

namespace spinfolio {

void TForm1::LoadCatalog() {
  // Each run unpacks into a folder of its own, made new: a folder of another run, living or
  // crashed, is never written over.
  if (!catalogFolder_.exists()) {
    if (const std::error_code error = catalogFolder_.create(
            catalog_.location().TempRoot, catalog_.location().CatalogFolderName)) {
      context_.dialogs->showMessage(
          this, CatalogFolderFailure(catalog_.location().TempRoot, catalog_.location().ArchivePath,
                                     error, prefs_.language));
      return;
    }
    catalog_.location().CatalogFolderName = catalogFolder_.name();
  }
  if (const std::error_code error = catalogFolder_.markUnpackPending()) {
    context_.dialogs->showMessage(
        this, CatalogFolderFailure(catalog_.location().TempRoot, catalog_.location().ArchivePath,
                                   error, prefs_.language));
    return;
  }
  changedSinceSave_ = false;
  const OpenArchiveRequest request{catalog_.location().ArchivePath, catalog_.location().TempRoot,
                                   catalog_.location().CatalogFolderName, IndexOf(prefs_.language)};
  const LibraryCall call = CallOpenArch(context_.programFolder, request);
  if (call == LibraryCall::LibraryMissing) warnMissingLibrary(kPackholdLibrary);
  if (call == LibraryCall::Done) {
    catalog_.reload();
  } else {
    // Nothing was unpacked: no catalog is open, and the empty folder goes again.
    RemoveFolderTree(catalog_.catalogFolder());
  }
}

bool TForm1::SaveCatalog(bool closing) {
  // Without a folder there is no catalog, and the library leaves the archive as it is.
  const bool catalogOpen = catalogFolder_.exists();
  if (catalogOpen && !catalogFolder_.unpackedWhole()) {
    context_.dialogs->showMessage(
        this, NotSavedOverArchive(catalog_.location().ArchivePath, catalog_.catalogFolder(),
                                  prefs_.language));
    return false;
  }
  // Another program, or a copy of this one that could not take the single-instance lock, wrote
  // the archive since this catalog was opened from it: packing now would lose what it wrote.
  const ArchiveStamp before = ArchiveStamp::Of(catalog_.location().ArchivePath);
  if (catalogOpen && catalog_.location().ArchivePath == knownArchivePath_ &&
      before != knownArchive_) {
    context_.dialogs->showMessage(
        this, ArchiveChangedMeanwhile(catalog_.location().ArchivePath, catalog_.catalogFolder(),
                                      prefs_.language));
    return false;
  }
  SaveArchiveRequest request;
  request.closeCatalog = closing;
  request.level = prefs_.compressionLevel;
  request.title = kArchiveTitle;
  request.archivePath = catalog_.location().ArchivePath;
  request.tempRoot = catalog_.location().TempRoot;
  request.catalogFolderName = catalog_.location().CatalogFolderName;
  request.languageIndex = IndexOf(prefs_.language);
  request.photosInside = prefs_.photosInside;
  // The library reports its own failures; a save shows in the archive being replaced.
  const LibraryCall call = CallSaveArch(context_.programFolder, request);
  if (call == LibraryCall::LibraryMissing) warnMissingLibrary(kPackholdLibrary);
  if (call != LibraryCall::Done) return false;
  // An empty catalog without an archive makes none, and loses nothing.
  const std::string folder = catalog_.catalogFolder();
  const bool nothingToSave = !before.exists() && ReadLinesOrEmpty(folder + kDiscListFile).empty() &&
                             ReadLinesOrEmpty(folder + kCategoryListFile).empty();
  const bool saved = ArchiveStamp::Of(catalog_.location().ArchivePath) != before || nothingToSave;
  if (saved) {
    changedSinceSave_ = false;
    rememberArchive();
  }
  return saved;
}

void TForm1::rememberArchive() {
  knownArchivePath_ = catalog_.location().ArchivePath;
  knownArchive_ = ArchiveStamp::Of(catalog_.location().ArchivePath);
}

void TForm1::SaveAfterChange() {
  changedSinceSave_ = true;
  if (prefs_.archivingMoment != 1) return;
  setEnabled(false);
  SaveCatalog(false);
  setEnabled(true);
  if (isVisible()) {
    raise();
    activateWindow();
  }
}

}  // namespace spinfolio
