#include "browse/two_workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "common/progress_ticker.h"

namespace spinfolio {
namespace {

// Hands out chunks of items to whichever worker asks next; hands out nothing more once abandoned.
class ChunkQueue {
 public:
  struct Range {
    int begin = 0;
    int end = 0;
  };

  explicit ChunkQueue(int count) : count_(count), chunk_(std::clamp(count / 64, 1, 16)) {}

  std::optional<Range> next() {
    if (abandoned_.load(std::memory_order_relaxed)) return std::nullopt;
    const std::int64_t begin = next_.fetch_add(chunk_, std::memory_order_relaxed);
    if (begin >= count_) return std::nullopt;
    return Range{static_cast<int>(begin),
                 static_cast<int>(std::min<std::int64_t>(begin + chunk_, count_))};
  }

  void abandon() { abandoned_.store(true, std::memory_order_relaxed); }

 private:
  const int count_;
  const int chunk_;
  std::atomic<std::int64_t> next_{0};
  std::atomic<bool> abandoned_{false};
};

// What both workers share besides the queue: how many items are finished, and whether the
// helper thread has stopped and what it threw.
struct Shared {
  std::atomic<int> finished{0};
  std::mutex mutex;
  std::condition_variable helperStopped;
  bool stopped = false;
  std::exception_ptr failure;
};

void RunHelper(ChunkQueue& queue, Shared& shared, const ItemVisitor& visit) {
  std::exception_ptr failure;
  try {
    while (const auto range = queue.next()) {
      for (int item = range->begin; item < range->end; ++item) {
        visit(item);
        shared.finished.fetch_add(1, std::memory_order_release);
      }
    }
  } catch (...) {
    failure = std::current_exception();
    queue.abandon();
  }
  {
    const std::lock_guard lock(shared.mutex);
    shared.stopped = true;
    shared.failure = failure;
  }
  shared.helperStopped.notify_one();
}

// Stops the helper thread from taking more items and waits for it, however the calling thread
// leaves.
struct HelperThread {
  ChunkQueue& queue;
  std::thread thread;

  void join() {
    queue.abandon();
    if (thread.joinable()) thread.join();
  }
  ~HelperThread() { join(); }
};

}  // namespace

void VisitOnTwoWorkers(int count, const std::function<ItemVisitor()>& makeVisitor,
                       const std::function<void()>& progress, std::chrono::milliseconds interval) {
  if (count <= 0) return;
  ChunkQueue queue(count);
  Shared shared;
  ProgressTicker ticker(progress, interval);
  int reported = 0;
  // One tick per finished item, as a single worker would tick after each.
  const auto report = [&] {
    for (const int finished = shared.finished.load(std::memory_order_acquire); reported < finished;
         ++reported) {
      ticker.tick();
    }
  };

  const ItemVisitor visit = makeVisitor();
  HelperThread helper{queue, {}};
  if (count > 1) {
    try {
      helper.thread = std::thread([&queue, &shared, helperVisit = makeVisitor()] {
        RunHelper(queue, shared, helperVisit);
      });
    } catch (const std::system_error&) {
      // No second thread: the calling thread visits every item.
    }
  }

  while (const auto range = queue.next()) {
    for (int item = range->begin; item < range->end; ++item) {
      visit(item);
      shared.finished.fetch_add(1, std::memory_order_release);
      report();
    }
  }
  if (helper.thread.joinable()) {
    const auto wait = std::max(interval, std::chrono::milliseconds(1));
    std::unique_lock lock(shared.mutex);
    while (!shared.helperStopped.wait_for(lock, wait, [&shared] { return shared.stopped; })) {
      lock.unlock();
      report();
      lock.lock();
    }
  }
  report();
  helper.join();
  if (shared.failure) std::rethrow_exception(shared.failure);
}

}  // namespace spinfolio
