/*
 * Reports an unpack that could not complete through the progress object's error box, giving the
 * Incomplete outcome, and writes the empty disc and category lists of a new catalog.
 */
#include "archive/unpack_report.h"

#include "archive/packhold_texts.h"
#include "common/catalog_names.h"
#include "common/text_file.h"

namespace spinfolio::archive {

OpenOutcome UnpackReport::writeFailed(const std::string& file, std::error_code reason) {
  progress_.reportError(IncompleteUnpackText(archive_, file, reason.message(), language_));
  return OpenOutcome::Incomplete;
}

OpenOutcome UnpackReport::unreadable(const std::string& reason) {
  progress_.reportError(UnreadableArchiveText(archive_, reason, language_));
  return OpenOutcome::Incomplete;
}

std::optional<FileWriteFailure> WriteEmptyCatalog(const std::string& catalogFolder) {
  for (const char* name : {kDiscListFile, kCategoryListFile}) {
    const std::string file = catalogFolder + name;
    // Stops at the first list that cannot be written and names that file; the disc list is written
    // first.
    if (const std::error_code error = WriteLines(file, {})) return FileWriteFailure{file, error};
  }
  return std::nullopt;
}

}  // namespace spinfolio::archive
