#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace spinfolio {

/// How far a tree walk has come, and whether it is to stop. The walking threads count into it
/// while any other thread takes snapshots or asks the walk to stop; the walk sees the request at
/// its next entry.
class ScanProgress {
 public:
  /// What the walk has read so far.
  struct Snapshot {
    std::uint64_t files = 0;    // files met, whether the read filter took them or not
    std::uint64_t folders = 0;  // folders met, the folder read not counted
    std::uint64_t bytes = 0;    // the sizes of the files met
    std::string folder;         // the folder the walk stands in, in the catalog's form ("Docs\")
  };

  /// One walking thread's counts; only that thread writes them.
  class alignas(64) Counter {
   public:
    void countFile(std::uint64_t size) noexcept {
      Bump(files_, 1);
      Bump(bytes_, size);
    }
    void countFolder() noexcept { Bump(folders_, 1); }

   private:
    friend class ScanProgress;
    // A single writer: a plain load and store, with no locked instruction on the walk's path.
    static void Bump(std::atomic<std::uint64_t>& value, std::uint64_t by) noexcept {
      value.store(value.load(std::memory_order_relaxed) + by, std::memory_order_relaxed);
    }

    std::atomic<std::uint64_t> files_{0};
    std::atomic<std::uint64_t> folders_{0};
    std::atomic<std::uint64_t> bytes_{0};
  };

  /// The number of walking threads that count at once.
  static constexpr std::size_t kCounters = 2;

  /// The counter of the walking thread with that index (0: the thread that called the walk).
  Counter& counter(std::size_t thread) noexcept { return counters_[thread % kCounters]; }
  /// Notes the folder a walking thread now stands in.
  void noteFolder(std::string_view folder);
  /// Sets every count back to zero, when the walk starts again from the top; no thread may be
  /// counting meanwhile.
  void restart();

  Snapshot snapshot() const;

  /// Asks the walk to stop at its next entry.
  void cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
  bool cancelled() const noexcept { return cancelled_.load(std::memory_order_relaxed); }

 private:
  std::array<Counter, kCounters> counters_;
  // Read at every entry by both walking threads: kept off the line the folder is written to.
  alignas(64) std::atomic<bool> cancelled_{false};
  alignas(64) mutable std::mutex folderMutex_;
  std::string folder_;
};

}  // namespace spinfolio
