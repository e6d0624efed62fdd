#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "archive/archive_progress.h"
#include "archive/background_file_writer.h"
#include "archive/legacy_lines.h"
#include "common/file_ops.h"

namespace spinfolio::archive {

/// Converts a member's bytes line by line as they are unpacked, with the lines split and written
/// as ConvertFileLines splits and writes them. A list converted only when it is in the older form
/// waits for its first line to decide; a list in the current form is copied byte for byte.
class ConvertingCopy final : public ByteFilter {
 public:
  ConvertingCopy(LineConversion convert, bool onlyOlderLists)
      : convert_(convert), mode_(onlyOlderLists ? Mode::Undecided : Mode::Converting) {}

  /// Appends to out what the next bytes of the member give.
  void feed(std::string_view bytes, std::string& out) override;
  /// Appends to out what the end of the member gives.
  void finish(std::string& out) override;

  bool converted() const { return mode_ == Mode::Converting; }
  std::size_t lines() const { return lines_; }

 private:
  enum class Mode { Undecided, Converting, Copying };

  // False once the list turned out to be copied as it is: the rest of the bytes go out unchanged.
  bool emitLine(std::string_view line, std::string& out);

  LineConversion convert_;
  Mode mode_;
  std::string line_;       // the line not yet ended
  std::string undecided_;  // the bytes before the first line's end
  bool afterCr_ = false;   // the last byte seen ended a line with CR, which an LF may follow
  std::size_t lines_ = 0;
};

/// Which members of an older catalog are converted: "kat" and "plyty" when their first line is in
/// the older form, and the content list cd<N> of every disc N of an older "plyty". Content lists
/// are converted as they are unpacked when the disc list comes first, as the older program wrote
/// it; those that came before it are converted once the whole catalog is unpacked.
class CatalogConversion {
 public:
  /// How a member is converted as it is unpacked; null when its bytes are copied as they are.
  std::shared_ptr<ConvertingCopy> forMember(std::string_view name);
  /// Notes what the conversion of the disc list found out, once it is written.
  void discListUnpacked(const ConvertingCopy& copy);
  /// Converts the content lists that came before the disc list; the first failure.
  std::optional<FileFailure> finish(const std::string& catalogFolder, ArchiveProgress& progress,
                                    int languageIndex) const;

 private:
  bool olderDiscList_ = false;
  bool discListSeen_ = false;
  std::size_t discCount_ = 0;
  std::set<std::size_t> converted_;
};

}  // namespace spinfolio::archive
