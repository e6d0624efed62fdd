#include "archive/archive_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>

#include "archive/archive_format.h"
#include "archive/background_file_writer.h"
#include "archive/packhold_texts.h"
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
        catalogFolder_(std::move(catalogFolder)),
        photoFolder_(std::move(photoFolder)) {}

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
      if (!copyMember(DecodeRecord(recordBytes))) return ContainerEnd::CutShort;
      // A file that failed ends the unpack: what follows could not make the catalog whole.
      if (files_.failed()) return ContainerEnd::WriteFailed;
      progress_.setPosition(static_cast<int>(std::min<std::int64_t>(i + 1, kLargestBar)));
      opacity += opacityStep;
      progress_.setOpacity(static_cast<int>(opacity));
      progress_.processMessages();
    }
    return ContainerEnd::Whole;
  }

  // Hands the member's bytes to its file, or passes over them when the name would leave its
  // folder. False when the data end first.
  bool copyMember(const Record& record) {
    const bool kept = IsSafeMemberName(record.name);
    if (kept) {
      files_.startFile((IsPhotoMember(record.name) ? photoFolder_ : catalogFolder_) + record.name);
    }
    std::int64_t left = std::max<std::int64_t>(record.size, 0);
    while (left > 0) {
      const std::string_view piece =
          in_.next(static_cast<std::size_t>(std::min<std::int64_t>(left, kChunkSize)));
      if (piece.empty()) return false;
      if (kept) files_.write(piece);
      left -= static_cast<std::int64_t>(piece.size());
      progress_.processMessages();
    }
    return true;
  }

  ArchiveProgress& progress_;
  InflateStream& in_;
  std::string catalogFolder_;
  std::string photoFolder_;
  BackgroundFileWriter files_;
  std::optional<FileWriteFailure> writeFailure_;
  int maximum_ = 1;
};

// The two bytes every zlib stream starts with: deflate method, and a check value.
bool StartsLikeZlibStream(int fd) {
  std::array<unsigned char, 2> head{};
  if (::pread(fd, head.data(), head.size(), 0) != 2) return false;
  return (head[0] & 0x0F) == Z_DEFLATED && (head[0] * 256 + head[1]) % 31 == 0;
}

// What an unpack that could not complete tells the user, and the outcome it gives.
class Reporter {
 public:
  Reporter(ArchiveProgress& progress, const OpenArchiveRequest& arguments)
      : progress_(progress), archive_(arguments.archivePath), language_(arguments.languageIndex) {}

  OpenOutcome writeFailed(const std::string& file, std::error_code reason) {
    progress_.reportError(IncompleteUnpackText(archive_, file, reason.message(), language_));
    return OpenOutcome::Incomplete;
  }
  OpenOutcome unreadable(const std::string& reason) {
    progress_.reportError(UnreadableArchiveText(archive_, reason, language_));
    return OpenOutcome::Incomplete;
  }

 private:
  ArchiveProgress& progress_;
  const std::string& archive_;
  int language_;
};

// An empty disc list and category list: a new catalog.
std::optional<FileWriteFailure> WriteEmptyCatalog(const std::string& catalogFolder) {
  for (const char* name : {kDiscListFile, kCategoryListFile}) {
    const std::string file = catalogFolder + name;
    if (const std::error_code error = WriteLines(file, {})) return FileWriteFailure{file, error};
  }
  return std::nullopt;
}

}  // namespace

std::string DamagedCopyPath(const std::string& archivePath) { return archivePath + ".damaged"; }

OpenOutcome ReadArchive(const OpenArchiveRequest& arguments, ArchiveProgress& progress) {
  const std::string catalogFolder = arguments.tempRoot + arguments.catalogFolderName;
  const std::string photoFolder = PhotoFolderFor(arguments.archivePath);
  const std::string pendingMark = catalogFolder + kUnpackPendingFile;
  Reporter report(progress, arguments);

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
  // A photo folder that cannot be made fails only when a photo is to be written into it.
  MakeFolders(photoFolder);
  const auto completed = [&](OpenOutcome outcome) {
    ::unlink(pendingMark.c_str());
    return outcome;
  };

  const bool olderLayout = LowerCaseExtension(arguments.archivePath) != ".sfa";
  if (olderLayout || !PathExists(arguments.archivePath)) {
    // Older layouts are imported by their own code; until then a new catalog starts.
    if (const auto failure = WriteEmptyCatalog(catalogFolder)) {
      return report.writeFailed(failure->file, failure->reason);
    }
    return completed(olderLayout ? OpenOutcome::OlderLayout : OpenOutcome::NewCatalog);
  }

  // Opened without waiting, so that a pipe in the archive's place cannot hang the call.
  const FileDescriptor in(::open(arguments.archivePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!in.valid()) return report.unreadable(LastSystemError().message());
  struct stat info {};
  if (::fstat(in.get(), &info) != 0) return report.unreadable(LastSystemError().message());
  if (!S_ISREG(info.st_mode)) {
    return report.unreadable(NotARegularFileReason(arguments.languageIndex));
  }

  const int language = arguments.languageIndex;
  progress.setTexts(LibraryText(kPleaseWait, language), LibraryText(kLoadingArchive, language));
  progress.setOpacity(0);
  progress.show();
  progress.processMessages();

  InflateStream stream(in.get());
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
    damage = StartsLikeZlibStream(in.get()) ? Damage::StreamDamaged : Damage::NotAnArchive;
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
