// Sharing items out between two workers: every item once, progress only on the calling thread,
// and a worker's exception brought back to the caller.

#include "browse/two_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace spinfolio::test {
namespace {

using std::chrono::milliseconds;

TEST(TwoWorkersTest, EveryItemIsVisitedOnceOnTwoThreads) {
  for (const int count : {0, 1, 2, 3, 63, 64, 1000, 5000}) {
    std::vector<std::atomic<int>> visits(static_cast<std::size_t>(count));
    std::atomic<int> workers = 0;
    VisitOnTwoWorkers(
        count,
        [&]() -> ItemVisitor {
          ++workers;
          return [&visits](int item) { ++visits[static_cast<std::size_t>(item)]; };
        },
        {}, milliseconds(30));
    for (int item = 0; item < count; ++item) {
      ASSERT_EQ(visits[static_cast<std::size_t>(item)], 1) << count << " items, item " << item;
    }
    EXPECT_EQ(workers, count > 1 ? 2 : count) << count << " items";
  }
}

TEST(TwoWorkersTest, ProgressRunsOnTheCallingThreadWhileTheOtherWorkerRuns) {
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<bool> helperStarted = false;
  std::atomic<bool> progressWhileHelperWaits = false;
  int calls = 0;
  bool onlyOnCaller = true;
  VisitOnTwoWorkers(
      2,
      [&]() -> ItemVisitor {
        return [&](int) {
          if (std::this_thread::get_id() == caller) return;
          helperStarted = true;
          // The helper holds its item until the calling thread has reported progress.
          for (int wait = 0; wait < 2000 && !progressWhileHelperWaits; ++wait) {
            std::this_thread::sleep_for(milliseconds(1));
          }
        };
      },
      [&] {
        ++calls;
        onlyOnCaller = onlyOnCaller && std::this_thread::get_id() == caller;
        if (helperStarted) progressWhileHelperWaits = true;
      },
      milliseconds(0));
  EXPECT_TRUE(onlyOnCaller);
  EXPECT_EQ(calls, 2);  // once per item, as a single worker would call it
}

TEST(TwoWorkersTest, AnExceptionOfEitherWorkerReachesTheCaller) {
  for (const int failing : {0, 1, 999}) {
    std::atomic<int> visited = 0;
    EXPECT_THROW(VisitOnTwoWorkers(
                     1000,
                     [&]() -> ItemVisitor {
                       return [&](int item) {
                         ++visited;
                         if (item == failing) throw std::runtime_error("unreadable");
                       };
                     },
                     {}, milliseconds(30)),
                 std::runtime_error)
        << "item " << failing;
  }
}

}  // namespace
}  // namespace spinfolio::test
