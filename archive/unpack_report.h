#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "archive/archive_progress.h"
#include "archive/archive_reader.h"
#include "archive/background_file_writer.h"
#include "common/archive_requests.h"

namespace spinfolio::archive {

/// What an unpack that could not complete tells the user; each report gives the outcome
/// Incomplete, as the catalog folder then keeps its unpack mark.
class UnpackReport {
 public:
  UnpackReport(ArchiveProgress& progress, const OpenArchiveRequest& arguments)
      : progress_(progress), archive_(arguments.archivePath), language_(arguments.languageIndex) {}

  /// A file of the catalog could not be made or written.
  OpenOutcome writeFailed(const std::string& file, std::error_code reason);
  /// The archive itself could not be read.
  OpenOutcome unreadable(const std::string& reason);

 private:
  ArchiveProgress& progress_;
  const std::string& archive_;
  int language_;
};

/// An empty disc list and category list in the catalog folder: a new catalog.
std::optional<FileWriteFailure> WriteEmptyCatalog(const std::string& catalogFolder);

}  // namespace spinfolio::archive
