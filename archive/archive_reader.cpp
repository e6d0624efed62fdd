#include "archive/archive_reader.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "archive/archive_format.h"
#include "archive/archive_source.h"
#include "archive/legacy_import.h"
#include "archive/member_sink.h"
#include "archive/packhold_texts.h"
#include "archive/unpack_report.h"
#include "archive/zlib_stream.h"
#include "common/catalog_names.h"
#include "common/file_descriptor.h"
#include "common/file_ops.h"
#include "common/fresh_file.h"
#include "common/path_text.h"
#include "common/text_file.h"

namespace spinfolio::archive {
namespace {

// How far the container could be read.
enum class ContainerEnd {
  Whole,       // every member announced was read
  CutShort,    // the data end before the header and the records they announce
  CountWrong,  // a negative member count
  WriteFailed  // a file could not be written; the unpack stopped there
};

// Unpacks the members of the container as it comes out of the decompressor. Nothing the data
// claim drives an allocation: every member goes through one fixed buffer, and the data running
// out ends the loop.
class ContainerReader {
 public:
  ContainerReader(ArchiveProgress& progress, InflateStream& in, std::string catalogFolder,
                  std::string photoFolder)
      : progress_(progress),
        in_(in),
        files_(progress, std::move(catalogFolder), std::move(photoFolder)) {}

  /// Every member file is written and closed when it returns.
  ContainerEnd unpack() {
    ContainerEnd end = unpackMembers();
    writeFailure_ = files_.finish();
    if (writeFailure_) end = ContainerEnd::WriteFailed;
    return end;
  }

  const std::optional<FileWriteFailure>& writeFailure() const { return writeFailure_; }
  int maximum() const { return maximum_; }

 private:
  static constexpr std::int64_t kLargestBar = 1 << 30;

  ContainerEnd unpackMembers() {
    HeaderBytes headerBytes;
    if (in_.read(headerBytes.data(), headerBytes.size()) != headerBytes.size()) {
      return ContainerEnd::CutShort;
    }
    const std::int64_t count = DecodeHeader(headerBytes).memberCount;
    if (count < 0) return ContainerEnd::CountWrong;
    maximum_ = static_cast<int>(std::min<std::int64_t>(count + 1, kLargestBar));
    progress_.setMaximum(maximum_);
    progress_.setPosition(0);
    const float opacityStep = 200.0f / static_cast<float>(count + 1);
    float opacity = 0.0f;
    for (std::int64_t i = 0; i < count; ++i) {
      RecordBytes recordBytes;
      if (in_.read(recordBytes.data(), recordBytes.size()) != recordBytes.size()) {
        return ContainerEnd::CutShort;
      }
      const Record record = DecodeRecord(recordBytes);
      if (!files_.copy(record.name, record.size, in_)) return ContainerEnd::CutShort;
      // A file that failed ends the unpack: what follows could not make the catalog whole.
      if (files_.failed()) return ContainerEnd::WriteFailed;
      progress_.setPosition(static_cast<int>(std::min<std::int64_t>(i + 1, kLargestBar)));
      opacity += opacityStep;
      progress_.setOpacity(static_cast<int>(opacity));
      progress_.processMessages();
    }
    return ContainerEnd::Whole;
  }

  ArchiveProgress& progress_;
  InflateStream& in_;
  MemberSink files_;
  std::optional<FileWriteFailure> writeFailure_;
  int maximum_ = 1;
};

}  // namespace

std::string DamagedCopyPath(const std::string& archivePath) { return archivePath + ".damaged"; }

OpenOutcome ReadArchive(const OpenArchiveRequest& arguments, ArchiveProgress& progress) {
  const std::string catalogFolder = arguments.tempRoot + arguments.catalogFolderName;
  const std::string photoFolder = PhotoFolderFor(arguments.archivePath);
  const std::string pendingMark = catalogFolder + kUnpackPendingFile;
  UnpackReport report(progress, arguments);

  // The mark goes in before anything else, so that no way out of this function can leave a
  // partial catalog without it.
  if (const std::error_code error = MakeFolders(catalogFolder)) {
    return report.writeFailed(catalogFolder, error);
  }
  if (!PathExists(pendingMark)) {
    if (const std::error_code error = CreateFreshEmptyFile(pendingMark)) {
      return report.writeFailed(pendingMark, error);
    }
  }
  if (LowerCaseExtension(arguments.archivePath) != ".sfa") {
    return ImportOlderCatalog(arguments, progress);
  }
  // A photo folder that cannot be made fails only when a photo is to be written into it.
  MakeFolders(photoFolder);
  const auto completed = [&](OpenOutcome outcome) {
    ::unlink(pendingMark.c_str());
    return outcome;
  };

  if (!PathExists(arguments.archivePath)) {
    if (const auto failure = WriteEmptyCatalog(catalogFolder)) {
      return report.writeFailed(failure->file, failure->reason);
    }
    return completed(OpenOutcome::NewCatalog);
  }

  const ArchiveSource source = OpenArchiveSource(arguments.archivePath, arguments.languageIndex);
  if (!source.fd.valid()) return report.unreadable(source.failure);
  const int inFd = source.fd.get();

  const int language = arguments.languageIndex;
  progress.setTexts(LibraryText(kPleaseWait, language), LibraryText(kLoadingArchive, language));
  progress.setOpacity(0);
  progress.show();
  progress.processMessages();

  InflateStream stream(inFd);
  ContainerReader reader(progress, stream, catalogFolder, photoFolder);
  const ContainerEnd end = reader.unpack();
  progress.setPosition(reader.maximum());
  progress.processMessages();
  if (end == ContainerEnd::WriteFailed) {
    return report.writeFailed(reader.writeFailure()->file, reader.writeFailure()->reason);
  }

  // The stream is read to its end, which settles its result; bytes after the last member
  // announced mean the count was too small.
  bool bytesLeftOver = false;
  if (end != ContainerEnd::CutShort) {
    while (!stream.next(kChunkSize).empty()) bytesLeftOver = true;
  }
  std::optional<Damage> damage;
  if (stream.result() == kStreamIoError) {
    return report.unreadable(stream.ioError().message());
  } else if (stream.result() != kStreamOk) {
    damage = StartsLikeZlibStream(inFd) ? Damage::StreamDamaged : Damage::NotAnArchive;
  } else if (end == ContainerEnd::CutShort) {
    damage = Damage::ContainerCutShort;
  } else if (end == ContainerEnd::CountWrong || bytesLeftOver) {
    damage = Damage::CountWrong;
  }
  if (!damage) return completed(OpenOutcome::Opened);

  const std::string copy = DamagedCopyPath(arguments.archivePath);
  const bool copied = !CopyToFreshFile(arguments.archivePath, copy);
  progress.reportError(DamagedArchiveText(arguments.archivePath, *damage, copy, copied, language));
  // Without a copy, the damaged archive holds data that no save may destroy.
  return copied ? completed(OpenOutcome::Damaged) : OpenOutcome::Incomplete;
}

}  // namespace spinfolio::archive
