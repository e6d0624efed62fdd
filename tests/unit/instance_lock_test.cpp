// The lock that marks a running copy of the program.

#include "platform/instance_lock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/file_ops.h"
#include "tests/support/temp_dir.h"

using namespace spinfolio;
using spinfolio::test::TempDir;

namespace {

using State = InstanceLock::State;

// Repeated calls by the holder keep returning Taken, while another lock on the same file sees
// Held. After reset destroys the first, the waiting lock takes over and a new one sees Held.
TEST(InstanceLockTest, SecondLockFailsWhileTheFirstLives) {
  TempDir dir;
  const std::string file = dir / "spinfolio.lock";
  auto first = std::make_unique<InstanceLock>();
  ASSERT_EQ(first->tryAcquire(file).state, State::Taken);
  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(first->tryAcquire(file).state, State::Taken);

  InstanceLock second;
  EXPECT_EQ(second.tryAcquire(file).state, State::Held);
  EXPECT_EQ(second.tryAcquire(file).state, State::Held);

  first.reset();
  EXPECT_EQ(second.tryAcquire(file).state, State::Taken);
  InstanceLock third;
  EXPECT_EQ(third.tryAcquire(file).state, State::Held);
}

TEST(InstanceLockTest, LocksOnOtherFilesDoNotConflict) {
  TempDir dir;
  InstanceLock first;
  InstanceLock second;
  // Two different lock files are independent, so both locks are Taken.
  EXPECT_EQ(first.tryAcquire(dir / "one.lock").state, State::Taken);
  EXPECT_EQ(second.tryAcquire(dir / "two.lock").state, State::Taken);
}

TEST(InstanceLockTest, UnopenableLockFileSaysWhy) {
  TempDir dir;
  InstanceLock lock;
  // A lock file in a missing folder is Unusable, error carries the system's reason, and the folder
  // is not created.
  const InstanceLock::Result result = lock.tryAcquire(dir / "missing/spinfolio.lock");
  EXPECT_EQ(result.state, State::Unusable);
  EXPECT_EQ(result.error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(PathExists(dir / "missing"));
}

}  // namespace
