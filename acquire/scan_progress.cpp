// The counts a tree walk publishes while it runs.

#include "acquire/scan_progress.h"

namespace spinfolio {

// The mutex keeps this write from racing with snapshot, which copies the folder from another
// thread.
void ScanProgress::noteFolder(std::string_view folder) {
  const std::lock_guard lock(folderMutex_);
  folder_.assign(folder);
}

void ScanProgress::restart() {
  for (Counter& counter : counters_) {
    counter.files_.store(0, std::memory_order_relaxed);
    counter.folders_.store(0, std::memory_order_relaxed);
    counter.bytes_.store(0, std::memory_order_relaxed);
  }
  // Clearing the folder too means a snapshot taken right after a restart shows no stale place.
  noteFolder({});
}

ScanProgress::Snapshot ScanProgress::snapshot() const {
  Snapshot snapshot;
  for (const Counter& counter : counters_) {
    // The totals are sums over the per-thread counters: thread 0 with 3 files and thread 1 with 5
    // give 8. Each load is separate and relaxed, so the counts need not come from one instant.
    snapshot.files += counter.files_.load(std::memory_order_relaxed);
    snapshot.folders += counter.folders_.load(std::memory_order_relaxed);
    snapshot.bytes += counter.bytes_.load(std::memory_order_relaxed);
  }
  const std::lock_guard lock(folderMutex_);
  snapshot.folder = folder_;
  return snapshot;
}

}  // namespace spinfolio
