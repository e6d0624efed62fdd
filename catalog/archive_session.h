#pragma once

#include <string>

#include "catalog/archive_binding.h"
#include "catalog/catalog_folder.h"

class QWidget;

namespace spinfolio {

class Dialogs;
class OpenCatalog;
struct Preferences;

/// The open catalog's side of its archive: the catalog folder this run unpacks into, packing it
/// back into the archive, and the folders that earlier runs left behind. Its boxes stand over the
/// window.
class ArchiveSession {
 public:
  ArchiveSession(OpenCatalog& catalog, const Preferences& preferences, std::string programFolder,
                 Dialogs& dialogs, QWidget& window);

  /// Unpacks the archive into a catalog folder of this run (made when the run holds none) and
  /// reads the catalog's lists from it.
  void load();
  /// Packs the catalog; true when the archive now holds it (or there was nothing to save).
  /// A catalog that was not unpacked whole is never packed over its archive: the user is told.
  bool save(bool closing);
  /// Something in the catalog changed: packed at once when the options say so.
  void saveAfterChange();
  /// Closes the catalog to open another archive, or at exit: packs it when its archive lacks
  /// something of it, then removes its folders. False when it could not be packed: the folders
  /// stay, holding the only copy of the changes, and the user has been told.
  bool close();
  /// Unpacks pathToOpen into a catalog folder of this run; the catalog then belongs to
  /// archivePath (an older catalog file is imported into its folder's "spinfolio.sfa").
  void open(const std::string& pathToOpen, const std::string& archivePath);
  /// Offers the catalog folders that earlier runs left behind, newest first; true when one was
  /// opened in place of the archive. Those not taken are moved aside.
  bool reopenLeftover();
  /// Notes the archive as it stands now, the catalog holding what it holds.
  void rememberArchive();
  /// Notes in the catalog folder which archive it belongs to.
  void noteArchive(const std::string& archivePath) const { folder_.noteArchive(archivePath); }

  /// Moves the catalog folder under another temp root, which then becomes the temp root; every
  /// file moves or none does, and on a failure the temp root stays.
  FolderMove moveFolder(const std::string& tempRoot);

  bool folderExists() const { return folder_.exists(); }
  /// The catalog folder holds the whole of its archive (nothing failed while unpacking).
  bool unpackedWhole() const { return folder_.unpackedWhole(); }
  /// Something changed since the archive last received the catalog.
  bool changedSinceSave() const { return changedSinceSave_; }
  void warnMissingLibrary(const char* libraryFile) const;

 private:
  OpenCatalog& catalog_;
  const Preferences& preferences_;
  std::string programFolder_;
  Dialogs& dialogs_;
  QWidget& window_;
  CatalogFolder folder_;           // the folder of the open catalog, held by this run
  bool changedSinceSave_ = false;  // the catalog changed after the archive last received it
  // The archive as it stood when the catalog was opened from it or last saved into it.
  std::string knownArchivePath_;
  ArchiveStamp knownArchive_;
};

}  // namespace spinfolio
