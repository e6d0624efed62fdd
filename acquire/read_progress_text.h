#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "acquire/scan_progress.h"
#include "common/language.h"

namespace spinfolio {

/// How long a read may go without a new entry before the progress line says it waits for the
/// drive.
inline constexpr std::chrono::seconds kStallTime{10};

/// Tells how long the count of entries a read has met stayed the same.
class StallWatch {
 public:
  using Clock = std::chrono::steady_clock;

  explicit StallWatch(Clock::time_point start) : lastChange_(start) {}

  /// Notes the count of entries (files and folders) met by `now`; the time since it last
  /// changed, or nullopt while that is shorter than kStallTime.
  std::optional<std::chrono::seconds> stalledFor(std::uint64_t entries, Clock::time_point now);

 private:
  std::uint64_t entries_ = 0;
  Clock::time_point lastChange_;
};

/// "m:ss", or "h:mm:ss" from an hour on.
QString ElapsedText(std::chrono::milliseconds elapsed);

/// The progress line of a read: files and folders met, their size, the time the read has taken,
/// then the folder being read (catalog form, already decoded; the folder read itself is "\"), or
/// the waiting text when the read stalled.
QString ReadProgressText(const ScanProgress::Snapshot& counts, std::chrono::milliseconds elapsed,
                         std::optional<std::chrono::seconds> stalled, const QString& folder,
                         Language language, std::string_view decimalSeparator);

/// The folder of a snapshot as the progress line names it: without its closing "\", "\" for
/// the folder read itself.
std::string_view ProgressFolder(std::string_view folder);

}  // namespace spinfolio
