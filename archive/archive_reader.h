#pragma once

#include <string>

#include "archive/archive_progress.h"
#include "common/archive_requests.h"

namespace spinfolio::archive {

enum class OpenOutcome {
  Opened,       // every member was unpacked
  NewCatalog,   // no archive there: empty "plyty" and "kat"
  OlderLayout,  // not an ".sfa" path and no older catalog beside it: empty "plyty" and "kat"
  Imported,     // an older catalog was imported and saved as "spinfolio.sfa" in its folder
  Damaged,      // unpacked what could be; the user was told and the archive copied aside
  Incomplete,   // the catalog could not be unpacked whole and the user was told; the archive is
                // left as it is and the folder keeps its unpack mark, so it is never packed over
};

/// Makes the catalog folder and the photo folder and fills them from the archive. The catalog
/// folder carries the unpack mark (kUnpackPendingFile) until every member is written; only an
/// unpack that completed removes it. A damaged archive is unpacked as far as it goes, copied to
/// archivePath + ".damaged" and reported. A path whose extension is not ".sfa" imports the older
/// catalog in its folder (ImportOlderCatalog).
OpenOutcome ReadArchive(const OpenArchiveRequest& arguments, ArchiveProgress& progress);

/// Where a damaged archive is copied before anything can overwrite it.
std::string DamagedCopyPath(const std::string& archivePath);

}  // namespace spinfolio::archive
