/*
 * Converts catalog lists from the older form while they are unpacked. CatalogConversion gives each
 * member a ConvertingCopy filter or none. Each filter splits its bytes into lines ended by CR, LF
 * or CRLF and writes every converted line ended by CRLF. The disc and category lists are converted
 * only when their first line is in the older form. A content list is converted only after an older
 * disc list, for a disc below its line count. finish converts, on disk, the content lists unpacked
 * before the disc list.
 */
#include "archive/legacy_conversion.h"

#include <algorithm>

#include "archive/packhold_texts.h"
#include "catalog/catalog_files.h"
#include "common/catalog_names.h"

namespace spinfolio::archive {
namespace {

// The disc of a content list's name "cd<N>", written as the program writes it.
std::optional<std::size_t> ContentListDisc(std::string_view name) {
  if (!name.starts_with("cd")) return std::nullopt;
  const int disc = DiscIndexOf(name.substr(2));
  // Only a name spelled exactly as ContentFileName writes it for that disc counts.
  if (disc < 0 || ContentFileName(disc) != name) return std::nullopt;
  return static_cast<std::size_t>(disc);
}

}  // namespace

void ConvertingCopy::feed(std::string_view bytes, std::string& out) {
  if (mode_ == Mode::Copying) {
    out.append(bytes);
    return;
  }
  // Raw bytes are kept until the first line decides, so a current-form list can be sent out
  // unchanged.
  if (mode_ == Mode::Undecided) undecided_.append(bytes);
  std::size_t at = 0;
  // A CR that ended the previous bytes and an LF that starts these make one line end, so the LF is
  // skipped.
  if (afterCr_ && !bytes.empty() && bytes.front() == '\n') at = 1;
  afterCr_ = false;
  while (at < bytes.size()) {
    // A plain scan: find_first_of searches its set once per byte.
    std::size_t end = at;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    // The line has no end yet; its start waits in line_ for the next bytes.
    if (end == bytes.size()) {
      line_.append(bytes.substr(at));
      return;
    }
    // A line that lies whole in these bytes is converted where it lies.
    std::string_view line = bytes.substr(at, end - at);
    if (!line_.empty()) {
      line_.append(line);
      // The part of the line from earlier bytes goes first.
      line = line_;
    }
    if (bytes[end] == '\r') {
      if (end + 1 == bytes.size()) {
        afterCr_ = true;
      } else if (bytes[end + 1] == '\n') {
        ++end;
      }
    }
    at = end + 1;
    // When the first line chose copying, undecided_ already held all of these bytes, so stopping
    // here loses nothing.
    if (!emitLine(line, out)) return;
  }
}

void ConvertingCopy::finish(std::string& out) {
  // A last line without a line end still goes out, ended by CRLF.
  if (mode_ != Mode::Copying && !line_.empty()) emitLine(line_, out);
}

bool ConvertingCopy::emitLine(std::string_view line, std::string& out) {
  if (mode_ == Mode::Undecided) {
    // The first line decides the mode once for the whole member.
    mode_ = IsOlderList(line) ? Mode::Converting : Mode::Copying;
    if (mode_ == Mode::Copying) {
      out.append(undecided_);
      undecided_ = {};
      return false;
    }
    undecided_ = {};
  }
  convert_(line, out);
  out.append("\r\n");
  line_.clear();
  ++lines_;
  return true;
}

std::shared_ptr<ConvertingCopy> CatalogConversion::forMember(std::string_view name) {
  if (name == kCategoryListFile) {
    return std::make_shared<ConvertingCopy>(CategoryLineFromOlder, true);
  }
  if (name == kDiscListFile) return std::make_shared<ConvertingCopy>(DiscLineFromOlder, true);
  const std::optional<std::size_t> disc = ContentListDisc(name);
  // With no older disc list seen yet, or a disc beyond its count, the member is copied as it is.
  if (!disc || !olderDiscList_ || *disc >= discCount_) return nullptr;
  // Recorded so that finish does not convert this list a second time.
  converted_.insert(*disc);
  return std::make_shared<ConvertingCopy>(ContentLineFromOlder, false);
}

void CatalogConversion::discListUnpacked(const ConvertingCopy& copy) {
  discListSeen_ = true;
  olderDiscList_ = copy.converted();
  // Each line of the disc list is one disc.
  discCount_ = olderDiscList_ ? copy.lines() : 0;
}

std::optional<FileFailure> CatalogConversion::finish(const std::string& catalogFolder,
                                                     ArchiveProgress& progress,
                                                     int languageIndex) const {
  if (!discListSeen_ || !olderDiscList_) return std::nullopt;
  progress.setActivity(LibraryText(kConvertingArchive, languageIndex));
  progress.processMessages();
  for (std::size_t disc = 0; disc < discCount_; ++disc) {
    if (converted_.contains(disc)) continue;
    const std::string list = catalogFolder + ContentFileName(static_cast<int>(disc));
    if (const std::error_code error = ConvertFileLines(list, ContentLineFromOlder)) {
      return FileFailure{list, error};
    }
    progress.processMessages();
  }
  return std::nullopt;
}

}  // namespace spinfolio::archive
