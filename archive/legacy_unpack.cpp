#include "archive/legacy_unpack.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "archive/archive_format.h"
#include "archive/archive_source.h"
#include "archive/legacy_conversion.h"
#include "archive/legacy_lines.h"
#include "archive/member_sink.h"
#include "archive/zlib_stream.h"
#include "catalog/catalog_files.h"
#include "catalog/reading_rules.h"
#include "common/catalog_names.h"
#include "common/file_descriptor.h"
#include "common/fresh_file.h"
#include "common/line_reader.h"

namespace spinfolio::archive {
namespace {

constexpr std::size_t kSkippedSize = 40;
constexpr std::size_t kLengthFieldSize = 33;
// Where the index lies while it is read; no catalog file has this name.
constexpr char kIndexScratch[] = ".older-index";
// The folder prefix of the names of a two-file index.
constexpr std::string_view kListPrefix = "plyty\\";

LegacyFailure Damaged(const std::string& file, Damage damage) {
  return {LegacyFailure::Kind::Damaged, file, damage, {}};
}

LegacyFailure Unreadable(const std::string& file, std::string reason) {
  return {LegacyFailure::Kind::Unreadable, file, {}, std::move(reason)};
}

// One compressed older file, open and being decompressed.
class OlderFile {
 public:
  OlderFile(std::string path, int languageIndex)
      : path_(std::move(path)), source_(OpenArchiveSource(path_, languageIndex)) {
    if (source_.fd.valid()) stream_.emplace(source_.fd.get());
  }

  std::optional<LegacyFailure> openFailure() const {
    if (source_.fd.valid()) return std::nullopt;
    return Unreadable(path_, source_.failure);
  }
  InflateStream& stream() { return *stream_; }
  const std::string& path() const { return path_; }

  /// Why the data ran out before what the index promised.
  LegacyFailure endedEarly() const {
    if (stream_->result() == kStreamIoError) return Unreadable(path_, stream_->ioError().message());
    if (stream_->result() != kStreamOk) return Damaged(path_, streamDamage());
    return Damaged(path_, Damage::ContainerCutShort);
  }

  /// Reads the stream to its end, which settles whether it was whole.
  std::optional<LegacyFailure> checkEnd() {
    while (!stream_->next(kChunkSize).empty()) {
    }
    if (stream_->result() == kStreamOk) return std::nullopt;
    return endedEarly();
  }

 private:
  Damage streamDamage() const {
    return StartsLikeZlibStream(source_.fd.get()) ? Damage::StreamDamaged : Damage::NotAnArchive;
  }

  std::string path_;
  ArchiveSource source_;
  std::optional<InflateStream> stream_;
};

// The index's scratch file, removed in every case.
class IndexScratch {
 public:
  explicit IndexScratch(const std::string& catalogFolder) : path_(catalogFolder + kIndexScratch) {}
  IndexScratch(const IndexScratch&) = delete;
  IndexScratch& operator=(const IndexScratch&) = delete;
  ~IndexScratch() { ::unlink(path_.c_str()); }

  const std::string& path() const { return path_; }

  /// Copies up to limit bytes of the stream into the scratch file; the number copied.
  std::int64_t fill(InflateStream& in, std::int64_t limit, std::optional<LegacyFailure>& failure) {
    FileDescriptor out = CreateFreshFile(path_);
    if (!out.valid()) {
      failure = WriteFailure(path_, LastSystemError());
      return 0;
    }
    std::int64_t copied = 0;
    while (copied < limit) {
      const std::string_view piece =
          in.next(static_cast<std::size_t>(std::min<std::int64_t>(limit - copied, kChunkSize)));
      if (piece.empty()) break;
      if (!WriteFully(out.get(), piece.data(), piece.size())) {
        failure = WriteFailure(path_, LastSystemError());
        return copied;
      }
      copied += static_cast<std::int64_t>(piece.size());
    }
    if (const std::error_code error = out.close()) failure = WriteFailure(path_, error);
    return copied;
  }

 private:
  std::string path_;
};

// A member size as the index writes it: decimal digits only.
std::optional<std::int64_t> SizeOf(std::string_view text) {
  const int size = DiscIndexOf(text);
  if (size < 0) return std::nullopt;
  return size;
}

// L: the leading decimal digits of the length field.
std::optional<std::int64_t> IndexLength(const std::array<char, kLengthFieldSize>& field) {
  std::int64_t length = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), length);
  if (error != std::errc{} || end == field.data() || field.front() == '-') return std::nullopt;
  return length;
}

// The bar and the fading-in window while members are unpacked.
class MemberProgress {
 public:
  MemberProgress(ArchiveProgress& progress, std::size_t steps, int maximum, int position)
      : progress_(progress),
        step_(steps > 0 ? 200.0f / static_cast<float>(steps) : 0.0f),
        position_(position) {
    progress_.setMaximum(maximum);
    progress_.setPosition(position_);
    progress_.setOpacity(0);
  }

  void step() {
    progress_.setPosition(++position_);
    opacity_ += step_;
    progress_.setOpacity(static_cast<int>(opacity_));
    progress_.processMessages();
  }

 private:
  ArchiveProgress& progress_;
  float step_;
  float opacity_ = 0.0f;
  int position_;
};

void ShowWindow(ArchiveProgress& progress, int languageIndex) {
  progress.setTexts(LibraryText(kPleaseWait, languageIndex),
                    LibraryText(kLoadingArchive, languageIndex));
  progress.setOpacity(0);
  progress.show();
  progress.processMessages();
}

int BarSize(std::size_t count) {
  return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max() / 2));
}

// Copies the members the index names from the data into the catalog folder, converting the
// older lists on the way, until the first failure.
class MemberCopier {
 public:
  MemberCopier(ArchiveProgress& progress, OlderFile& data, std::string index,
               const std::string& catalogFolder, int languageIndex)
      : progress_(progress),
        data_(data),
        index_(std::move(index)),
        catalogFolder_(catalogFolder),
        language_(languageIndex),
        sink_(progress, catalogFolder, catalogFolder) {}

  /// Copies one member; false once the unpack is to stop. A name that would leave its folder
  /// marks the catalog as forged or damaged: nothing of it is imported.
  bool copy(std::string_view name, std::string_view sizeText) {
    const std::optional<std::int64_t> size = SizeOf(sizeText);
    if (!size) return stop(Damaged(index_, Damage::IndexWrong));
    if (!IsSafeMemberName(name)) return stop(Damaged(index_, Damage::NameOutside));
    const std::shared_ptr<ConvertingCopy> copy = conversion_.forMember(name);
    if (!sink_.copy(name, *size, data_.stream(), copy)) return stop(data_.endedEarly());
    // The content lists that follow depend on the disc list: it is written before going on.
    if (name == kDiscListFile && !sink_.finish()) {
      conversion_.discListUnpacked(*copy);
      if (copy->converted()) {
        progress_.setActivity(LibraryText(kConvertingArchive, language_));
      }
    }
    return !sink_.failed();
  }

  /// Every member file written and closed, the index read whole, the data stream whole to its
  /// end, and the content lists that came before the disc list converted; the bar at its end.
  std::optional<LegacyFailure> finish(const LineReader& lines, const std::string& indexFile,
                                      int barMaximum) {
    if (const auto writeFailure = sink_.finish()) {
      failure_ = WriteFailure(writeFailure->file, writeFailure->reason);
    } else if (!failure_ && lines.error()) {
      failure_ = WriteFailure(indexFile, lines.error());
    } else if (!failure_) {
      failure_ = data_.checkEnd();
    }
    if (!failure_) {
      if (const auto convertFailure = conversion_.finish(catalogFolder_, progress_, language_)) {
        failure_ = WriteFailure(convertFailure->file, convertFailure->reason);
      }
    }
    progress_.setPosition(barMaximum);
    progress_.processMessages();
    return failure_;
  }

 private:
  bool stop(LegacyFailure failure) {
    failure_ = std::move(failure);
    return false;
  }

  ArchiveProgress& progress_;
  OlderFile& data_;
  std::string index_;
  const std::string& catalogFolder_;
  int language_;
  MemberSink sink_;
  CatalogConversion conversion_;
  std::optional<LegacyFailure> failure_;
};

}  // namespace

LegacyFailure WriteFailure(const std::string& file, const std::error_code& reason) {
  return {LegacyFailure::Kind::WriteFailed, file, {}, reason.message()};
}

std::optional<LegacyFailure> UnpackSingleFileCatalog(const std::string& source,
                                                     const std::string& catalogFolder,
                                                     ArchiveProgress& progress, int languageIndex) {
  ShowWindow(progress, languageIndex);
  OlderFile data(source, languageIndex);
  if (auto failure = data.openFailure()) return failure;

  std::array<char, kSkippedSize> skipped{};
  std::array<char, kLengthFieldSize> field{};
  if (data.stream().read(skipped.data(), skipped.size()) != skipped.size() ||
      data.stream().read(field.data(), field.size()) != field.size()) {
    return data.endedEarly();
  }
  const std::optional<std::int64_t> length = IndexLength(field);
  if (!length) return Damaged(source, Damage::IndexWrong);

  // The index is copied piece by piece, so a length far beyond the data costs nothing.
  IndexScratch index(catalogFolder);
  std::optional<LegacyFailure> failure;
  if (index.fill(data.stream(), *length, failure) != *length && !failure) {
    return data.endedEarly();
  }
  if (failure) return failure;

  const std::size_t count = CountLines(index.path());
  MemberProgress bar(progress, count + 1, BarSize(count + 1), 0);
  LineReader lines;
  if (const std::error_code error = lines.open(index.path()))
    return WriteFailure(index.path(), error);
  MemberCopier members(progress, data, source, catalogFolder, languageIndex);
  while (const auto line = lines.next()) {
    if (!members.copy(TagValue(*line, "<n>"), TagValue(*line, "<r>"))) break;
    bar.step();
  }
  return members.finish(lines, index.path(), BarSize(count + 1));
}

std::optional<LegacyFailure> UnpackTwoFileCatalog(const std::string& indexSource,
                                                  const std::string& dataSource,
                                                  const std::string& catalogFolder,
                                                  ArchiveProgress& progress, int languageIndex) {
  ShowWindow(progress, languageIndex);
  IndexScratch index(catalogFolder);
  {
    OlderFile indexFile(indexSource, languageIndex);
    if (auto failure = indexFile.openFailure()) return failure;
    std::optional<LegacyFailure> failure;
    index.fill(indexFile.stream(), std::numeric_limits<std::int64_t>::max(), failure);
    if (failure) return failure;
    if (auto damage = indexFile.checkEnd()) return damage;
  }

  const std::size_t lineCount = CountLines(index.path());
  if (lineCount % 2 != 0) return Damaged(indexSource, Damage::IndexWrong);
  const std::size_t count = lineCount / 2;
  LineReader lines;
  if (const std::error_code error = lines.open(index.path()))
    return WriteFailure(index.path(), error);

  OlderFile data(dataSource, languageIndex);
  if (auto failure = data.openFailure()) return failure;
  MemberProgress bar(progress, count, BarSize(count + 2), 0);
  bar.step();

  MemberCopier members(progress, data, indexSource, catalogFolder, languageIndex);
  bool prefixed = false;
  for (std::size_t member = 0; member < count; ++member) {
    std::string name(lines.next().value_or(""));
    if (member == 0) prefixed = name.find(kListPrefix) != std::string::npos;
    if (prefixed) name.erase(0, kListPrefix.size());
    if (!members.copy(name, lines.next().value_or(""))) break;
    bar.step();
  }
  return members.finish(lines, index.path(), BarSize(count + 2));
}

}  // namespace spinfolio::archive
