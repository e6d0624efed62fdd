// Catalog folders that earlier runs left behind: offered back at start-up.

#include "catalog/catalog_folder.h"
#include "catalog/catalog_messages.h"
#include "platform/dialogs.h"
#include "shell/form1.h"

namespace spinfolio {

bool TForm1::reopenLeftoverCatalog() {
  for (const LeftoverCatalog& leftover : FindLeftoverCatalogs(catalog_.location().TempRoot)) {
    // A folder belongs to the archive its run noted; without a note, to the one about to open.
    const std::string archive =
        leftover.archivePath.empty() ? catalog_.location().ArchivePath : leftover.archivePath;
    const MessageAnswer answer = context_.dialogs->showMessage(
        this, LeftoverQuestion(leftover, catalog_.location().TempRoot, archive, prefs_.language));
    if (answer == MessageAnswer::Yes &&
        catalogFolder_.adopt(catalog_.location().TempRoot, leftover.name)) {
      catalog_.location().CatalogFolderName = leftover.name;
      catalog_.location().ArchivePath = archive;
      catalogFolder_.noteArchive(archive);
      catalog_.reload();
      // Whatever the folder holds has not reached the archive yet.
      changedSinceSave_ = true;
      return true;
    }
    if (answer == MessageAnswer::Yes) continue;  // another copy took it meanwhile
    const KeptFolder kept = KeepAside(catalog_.location().TempRoot, leftover.name);
    if (kept.error) {
      context_.dialogs->showMessage(
          this, KeepAsideFailure(catalog_.location().TempRoot + leftover.name, kept.error,
                                 prefs_.language));
    }
  }
  return false;
}

}  // namespace spinfolio
