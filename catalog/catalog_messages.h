#pragma once

#include <string>
#include <system_error>

#include "catalog/catalog_folder.h"
#include "common/language.h"
#include "platform/dialogs.h"

namespace spinfolio {

// The boxes of the catalog store that keep the user's data safe. Paths are native byte strings.

/// The lock that marks the running copy could not be taken.
MessageRequest InstanceLockFailure(const std::string& lockFile, std::error_code reason,
                                   Language language);

/// What an archive argument is when it cannot be opened.
enum class RefusedArgument { Missing, NotAFile };
MessageRequest ArchiveArgumentRefusal(const std::string& argument, RefusedArgument why,
                                      Language language);

/// No catalog folder could be made in the temp root, so the archive is neither opened nor saved.
MessageRequest CatalogFolderFailure(const std::string& tempRoot, const std::string& archivePath,
                                    std::error_code reason, Language language);

/// Offers a folder left by an earlier run: Yes opens it instead of unpacking the archive, No moves
/// it aside.
MessageRequest LeftoverQuestion(const LeftoverCatalog& leftover, const std::string& tempRoot,
                                const std::string& archivePath, Language language);

/// A leftover folder could not be moved aside.
MessageRequest KeepAsideFailure(const std::string& folder, std::error_code reason,
                                Language language);

/// A save refused because something else wrote the archive after the catalog was opened from it.
MessageRequest ArchiveChangedMeanwhile(const std::string& archivePath,
                                       const std::string& catalogFolder, Language language);

/// A save refused because the catalog does not hold the whole of its archive.
MessageRequest NotSavedOverArchive(const std::string& archivePath, const std::string& catalogFolder,
                                   Language language);

/// A library loaded at run time is missing from the program's folder.
MessageRequest MissingLibraryWarning(const QString& libraryFileName, Language language);

}  // namespace spinfolio
