#pragma once

#include <optional>

#include "common/file_ops.h"
#include "common/language.h"
#include "platform/association_files.h"
#include "platform/dialogs.h"

namespace spinfolio {

/// The association's texts in both languages, from the program's string table; the installed
/// desktop entry and MIME type carry the same.
AssociationTexts ArchiveAssociationTexts();

/// Ties "*.sfa" files to the running program for the user (platform/file_association.h), with
/// the texts in both languages and the program's icon; the first file that could not be written.
std::optional<FileFailure> AssociateArchivesWithProgram();

/// The error box of a file the association could not write: the file, then the system's reason.
MessageRequest AssociationFailureMessage(const FileFailure& failure, Language language);

}  // namespace spinfolio
