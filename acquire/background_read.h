#pragma once

#include <QObject>
#include <atomic>
#include <exception>
#include <string>
#include <thread>

#include "acquire/disc_scanner.h"
#include "acquire/scan_progress.h"
#include "common/packed_lines.h"
#include "platform/code_page.h"

namespace spinfolio {

/// A disc's tree walked on a thread of its own while the window's events go on. The walk's
/// entries are handed over whole when it ends; the walk is never stopped mid-call, a cancel
/// takes effect at its next entry.
class BackgroundRead final : public QObject {
  Q_OBJECT

 public:
  /// Takes the scan as given; its progress is set to this read's own. The code page is copied,
  /// as the walk outlives the call.
  BackgroundRead(std::string folder, DiscScan scan, CodePage codePage);
  /// Cancels a walk that still runs and waits for it to stop.
  ~BackgroundRead() override;
  BackgroundRead(const BackgroundRead&) = delete;
  BackgroundRead& operator=(const BackgroundRead&) = delete;

  const ScanProgress& progress() const { return progress_; }
  /// Asks the walk to stop at its next entry.
  void cancel() { progress_.cancel(); }
  bool cancelled() const { return progress_.cancelled(); }

  /// Starts the walk and runs the event loop until it ends (or the application quits, which
  /// cancels it), then waits for the walk's thread. An error of the walk is thrown here.
  void run();

  /// The entries of a walk that ended, complete unless it was cancelled.
  PackedLines takeEntries() { return std::move(entries_); }
  const ScanReport& report() const { return report_; }

 Q_SIGNALS:
  /// The walk ended; sent from the walk's thread, received on the window's.
  void walked();

 private:
  void walk() noexcept;
  void join();

  std::string folder_;
  DiscScan scan_;
  const CodePage codePage_;
  ScanProgress progress_;
  PackedLines entries_;
  ScanReport report_;
  std::exception_ptr failure_;
  std::atomic<bool> walked_{false};
  std::thread worker_;
};

}  // namespace spinfolio
