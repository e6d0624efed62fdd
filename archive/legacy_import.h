#pragma once

#include <string>

#include "archive/archive_progress.h"
#include "archive/archive_reader.h"
#include "common/archive_requests.h"

namespace spinfolio::archive {

/// The photo folder of an import: that of archive folder + "spinfolio.sfa" when the folder holds
/// an older catalog, else that of the path given.
std::string ImportPhotoFolder(const std::string& archivePath);

/// Imports the older catalog lying in the folder of arguments.archivePath, whatever that file is
/// called: "spinfolio.sfz", else "data1.z" with "data2.z". The catalog folder exists and carries
/// the unpack mark. The catalog is unpacked, its lines converted to the current form, its photos
/// and the loose ones of "zdjecia/" moved into the photo folder, and it is saved at once as
/// "spinfolio.sfa" beside the older files, which the save moves aside to ".bak" names.
/// Without an older catalog a new one starts, loose photos still collected. An import that does
/// not complete is reported and discarded: no ".sfa" is written, the older files stay as they
/// are, and the catalog folder is left empty with its unpack mark (Incomplete).
OpenOutcome ImportOlderCatalog(const OpenArchiveRequest& arguments, ArchiveProgress& progress);

}  // namespace spinfolio::archive
