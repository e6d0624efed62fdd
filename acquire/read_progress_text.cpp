// The texts of the progress line shown while a disc is read.

#include "acquire/read_progress_text.h"

#include "acquire/disc_scanner.h"
#include "shell/string_table.h"

namespace spinfolio {

// Any change in the count restarts the quiet time. Example: with kStallTime at 10 s, a count
// unchanged for 12.7 s gives 12 s, since seconds are truncated; at 9.9 s it gives nullopt.
std::optional<std::chrono::seconds> StallWatch::stalledFor(std::uint64_t entries,
                                                           Clock::time_point now) {
  if (entries != entries_) {
    entries_ = entries;
    lastChange_ = now;
    return std::nullopt;
  }
  const auto quiet = std::chrono::duration_cast<std::chrono::seconds>(now - lastChange_);
  if (quiet < kStallTime) return std::nullopt;
  return quiet;
}

// Milliseconds are truncated to whole seconds: 65 400 ms gives 1:05, and 3725 s gives 1:02:05.
// Minutes are zero-padded only when hours are shown.
QString ElapsedText(std::chrono::milliseconds elapsed) {
  const long long total = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
  const long long hours = total / 3600;
  const long long minutes = total / 60 % 60;
  const long long seconds = total % 60;
  const QChar zero(u'0');
  if (hours > 0) {
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, zero)
        .arg(seconds, 2, 10, zero);
  }
  return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, zero);
}

std::string_view ProgressFolder(std::string_view folder) {
  if (folder.ends_with('\\')) folder.remove_suffix(1);
  return folder.empty() ? std::string_view("\\") : folder;
}

QString ReadProgressText(const ScanProgress::Snapshot& counts, std::chrono::milliseconds elapsed,
                         std::optional<std::chrono::seconds> stalled, const QString& folder,
                         Language language, std::string_view decimalSeparator) {
  // The size as a content entry gives it, without its tags.
  const std::string size = SizeText(counts.bytes, decimalSeparator);
  // Keeps the bytes between the first three and the last four of SizeText's result, read as UTF-8.
  const QString sizeText =
      QString::fromUtf8(size.data() + 3, static_cast<qsizetype>(size.size()) - 7);
  // While the read is stalled, the waiting text with its seconds takes the folder's place.
  const QString where =
      stalled
          ? LocalText(TextId::ReadWaiting, language).arg(static_cast<long long>(stalled->count()))
          : folder;
  return LocalText(TextId::ReadProgress, language)
      .arg(counts.files)
      .arg(counts.folders)
      .arg(sizeText, ElapsedText(elapsed), where);
}

}  // namespace spinfolio
