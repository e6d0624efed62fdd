#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "archive/archive_progress.h"
#include "archive/background_file_writer.h"
#include "archive/zlib_stream.h"

namespace spinfolio::archive {

/// Writes the members of an archive as they come out of the decompressor: photos into the photo
/// folder, the rest into the catalog folder. Nothing the data claim drives an allocation: every
/// member goes through the stream's fixed buffer.
class MemberSink {
 public:
  MemberSink(ArchiveProgress& progress, std::string catalogFolder, std::string photoFolder)
      : progress_(progress),
        catalogFolder_(std::move(catalogFolder)),
        photoFolder_(std::move(photoFolder)) {}

  /// Copies the member's size bytes from the stream into its file, or passes over them when the
  /// name would leave its folder (IsSafeMemberName). With a filter, what it makes of the bytes
  /// is written instead. False when the data end first.
  bool copy(std::string_view name, std::int64_t size, InflateStream& in,
            std::shared_ptr<ByteFilter> filter = nullptr);

  /// Whether a file has failed so far: what follows could not make the catalog whole.
  bool failed() { return files_.failed(); }
  /// Returns once every member file is written and closed; the first failure, if any.
  std::optional<FileWriteFailure> finish() { return files_.finish(); }

 private:
  ArchiveProgress& progress_;
  std::string catalogFolder_;
  std::string photoFolder_;
  BackgroundFileWriter files_;
};

}  // namespace spinfolio::archive
