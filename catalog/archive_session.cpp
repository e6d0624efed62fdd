#include "catalog/archive_session.h"

#include <QWidget>

#include "catalog/catalog_messages.h"
#include "catalog/open_catalog.h"
#include "common/catalog_names.h"
#include "common/empty_folder.h"
#include "common/text_file.h"
#include "platform/dialogs.h"
#include "shell/preferences.h"

namespace spinfolio {

ArchiveSession::ArchiveSession(OpenCatalog& catalog, const Preferences& preferences,
                               std::string programFolder, Dialogs& dialogs, QWidget& window)
    : catalog_(catalog),
      preferences_(preferences),
      programFolder_(std::move(programFolder)),
      dialogs_(dialogs),
      window_(window) {}

void ArchiveSession::load() {
  CatalogLocation& location = catalog_.location();
  const Language language = preferences_.language;
  // Each run unpacks into a folder of its own, made new: a folder of another run, living or
  // crashed, is never written over.
  if (!folder_.exists()) {
    if (const std::error_code error =
            folder_.create(location.TempRoot, location.CatalogFolderName)) {
      dialogs_.showMessage(
          &window_, CatalogFolderFailure(location.TempRoot, location.ArchivePath, error, language));
      return;
    }
    location.CatalogFolderName = folder_.name();
  }
  if (const std::error_code error = folder_.markUnpackPending()) {
    dialogs_.showMessage(
        &window_, CatalogFolderFailure(location.TempRoot, location.ArchivePath, error, language));
    return;
  }
  changedSinceSave_ = false;
  const OpenArchiveRequest request{location.ArchivePath, location.TempRoot,
                                   location.CatalogFolderName, IndexOf(language)};
  const LibraryCall call = CallOpenArch(programFolder_, request);
  if (call == LibraryCall::LibraryMissing) warnMissingLibrary(kPackholdLibrary);
  if (call == LibraryCall::Done) {
    catalog_.reload();
  } else {
    // Nothing was unpacked: no catalog is open, and the empty folder goes again.
    RemoveCatalogFolder(location.catalogFolder());
  }
}

bool ArchiveSession::save(bool closing) {
  const CatalogLocation& location = catalog_.location();
  const Language language = preferences_.language;
  // Without a folder there is no catalog, and the library leaves the archive as it is.
  const bool catalogOpen = folder_.exists();
  if (catalogOpen && !folder_.unpackedWhole()) {
    dialogs_.showMessage(
        &window_, NotSavedOverArchive(location.ArchivePath, location.catalogFolder(), language));
    return false;
  }
  // Another program, or a copy of this one that could not take the single-instance lock, wrote
  // the archive since this catalog was opened from it: packing now would lose what it wrote.
  const ArchiveStamp before = ArchiveStamp::Of(location.ArchivePath);
  if (catalogOpen && location.ArchivePath == knownArchivePath_ && before != knownArchive_) {
    dialogs_.showMessage(&window_, ArchiveChangedMeanwhile(location.ArchivePath,
                                                           location.catalogFolder(), language));
    return false;
  }
  SaveArchiveRequest request;
  request.closeCatalog = closing;
  request.level = preferences_.compressionLevel;
  request.title = kArchiveTitle;
  request.archivePath = location.ArchivePath;
  request.tempRoot = location.TempRoot;
  request.catalogFolderName = location.CatalogFolderName;
  request.languageIndex = IndexOf(language);
  request.photosInside = preferences_.photosInside;
  // The library reports its own failures; a save shows in the archive being replaced.
  const LibraryCall call = CallSaveArch(programFolder_, request);
  if (call == LibraryCall::LibraryMissing) warnMissingLibrary(kPackholdLibrary);
  if (call != LibraryCall::Done) return false;
  // An empty catalog without an archive makes none, and loses nothing.
  const std::string folder = location.catalogFolder();
  const bool nothingToSave = !before.exists() && ReadLinesOrEmpty(folder + kDiscListFile).empty() &&
                             ReadLinesOrEmpty(folder + kCategoryListFile).empty();
  const bool saved = ArchiveStamp::Of(location.ArchivePath) != before || nothingToSave;
  if (saved) {
    changedSinceSave_ = false;
    rememberArchive();
  }
  return saved;
}

bool ArchiveSession::close() {
  // A catalog that was not unpacked whole holds less than its archive: unchanged, it is just
  // removed. A closing save removes the folders itself.
  const bool whole = !folderExists() || unpackedWhole();
  const bool mustSave =
      whole ? preferences_.archivingMoment == 0 || changedSinceSave_ : changedSinceSave_;
  if (mustSave && !save(true)) return false;
  RemoveCatalogFolder(catalog_.catalogFolder());
  if (preferences_.photosInside) RemoveFolderTree(catalog_.location().PhotoFolder);
  return true;
}

void ArchiveSession::open(const std::string& pathToOpen, const std::string& archivePath) {
  CatalogLocation& location = catalog_.location();
  location.ArchivePath = pathToOpen;
  load();
  // Nothing unpacked: the views must not keep showing the catalog that was closed.
  if (!folderExists()) catalog_.reload();
  location.ArchivePath = archivePath;
  noteArchive(archivePath);
  catalog_.setPhotoFolder(PhotoFolderFor(archivePath));
  rememberArchive();
}

void ArchiveSession::rememberArchive() {
  knownArchivePath_ = catalog_.location().ArchivePath;
  knownArchive_ = ArchiveStamp::Of(knownArchivePath_);
}

void ArchiveSession::saveAfterChange() {
  changedSinceSave_ = true;
  if (preferences_.archivingMoment != 1) return;
  window_.setEnabled(false);
  save(false);
  window_.setEnabled(true);
  if (window_.isVisible()) {
    window_.raise();
    window_.activateWindow();
  }
}

bool ArchiveSession::reopenLeftover() {
  CatalogLocation& location = catalog_.location();
  const Language language = preferences_.language;
  for (const LeftoverCatalog& leftover : FindLeftoverCatalogs(location.TempRoot)) {
    // A folder belongs to the archive its run noted; without a note, to the one about to open.
    const std::string archive =
        leftover.archivePath.empty() ? location.ArchivePath : leftover.archivePath;
    const MessageAnswer answer = dialogs_.showMessage(
        &window_, LeftoverQuestion(leftover, location.TempRoot, archive, language));
    if (answer == MessageAnswer::Yes && folder_.adopt(location.TempRoot, leftover.name)) {
      location.CatalogFolderName = leftover.name;
      location.ArchivePath = archive;
      folder_.noteArchive(archive);
      catalog_.reload();
      // Whatever the folder holds has not reached the archive yet.
      changedSinceSave_ = true;
      return true;
    }
    if (answer == MessageAnswer::Yes) continue;  // another copy took it meanwhile
    const KeptFolder kept = KeepAside(location.TempRoot, leftover.name);
    if (kept.error) {
      dialogs_.showMessage(
          &window_, KeepAsideFailure(location.TempRoot + leftover.name, kept.error, language));
    }
  }
  return false;
}

FolderMove ArchiveSession::moveFolder(const std::string& tempRoot) {
  CatalogLocation& location = catalog_.location();
  // Without a folder of its own the run has nothing to move: the next one is made there.
  if (!folder_.exists()) {
    location.TempRoot = tempRoot;
    return {true, {}};
  }
  const FolderMove move = folder_.moveTo(tempRoot);
  if (move.moved) {
    location.TempRoot = tempRoot;
    location.CatalogFolderName = folder_.name();
  }
  return move;
}

void ArchiveSession::warnMissingLibrary(const char* libraryFile) const {
  dialogs_.showMessage(
      &window_, MissingLibraryWarning(QString::fromLatin1(libraryFile), preferences_.language));
}

}  // namespace spinfolio
