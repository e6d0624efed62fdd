// Catalog folders that earlier runs left behind: offered back at start-up.

#include "catalog/catalog_folder.h"
#include "catalog/catalog_messages.h"
#include "platform/dialogs.h"
#include "shell/form1.h"

namespace spinfolio {

bool TForm1::reopenLeftoverCatalog() {
  for (const LeftoverCatalog& leftover : FindLeftoverCatalogs(location_.TempRoot)) {
    // A folder belongs to the archive its run noted; without a note, to the one about to open.
    const std::string archive =
        leftover.archivePath.empty() ? location_.ArchivePath : leftover.archivePath;
    const MessageAnswer answer = context_.dialogs->showMessage(
        this, LeftoverQuestion(leftover, location_.TempRoot, archive, languageIndex_));
    if (answer == MessageAnswer::Yes && catalogFolder_.adopt(location_.TempRoot, leftover.name)) {
      location_.CatalogFolderName = leftover.name;
      location_.ArchivePath = archive;
      catalogFolder_.noteArchive(archive);
      LoadCatalogLists();
      // Whatever the folder holds has not reached the archive yet.
      changedSinceSave_ = true;
      return true;
    }
    if (answer == MessageAnswer::Yes) continue;  // another copy took it meanwhile
    const KeptFolder kept = KeepAside(location_.TempRoot, leftover.name);
    if (kept.error) {
      context_.dialogs->showMessage(
          this, KeepAsideFailure(location_.TempRoot + leftover.name, kept.error, languageIndex_));
    }
  }
  return false;
}

}  // namespace spinfolio
