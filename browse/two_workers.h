#pragma once

#include <chrono>
#include <functional>

namespace spinfolio {

/// Visits one item; made for one worker and called only on that worker's thread.
using ItemVisitor = std::function<void(int item)>;

/// Visits the items 0 … count-1 on two workers, the calling thread and one more thread, which
/// take chunks of items in turn; falls back to the calling thread alone when no thread can be
/// started. makeVisitor is called once per worker, on the calling thread. The progress callback
/// is called only on the calling thread, at most once per interval, as items finish on either
/// worker, also while the calling thread waits for the other one. An exception thrown by a
/// visitor stops both workers and is thrown again here once both have stopped.
void VisitOnTwoWorkers(int count, const std::function<ItemVisitor()>& makeVisitor,
                       const std::function<void()>& progress, std::chrono::milliseconds interval);

}  // namespace spinfolio
