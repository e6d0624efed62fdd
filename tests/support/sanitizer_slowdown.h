#pragma once

#include <chrono>

namespace spinfolio::test {

/// How many times slower code runs in this build than in the normal one: the address
/// sanitizer's instrumentation (scripts/sanitize.sh) slows a walk or a window about threefold.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSlowdown = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kSlowdown = 3;
#else
inline constexpr int kSlowdown = 1;
#endif
#else
inline constexpr int kSlowdown = 1;
#endif

/// A time a test gives the code under test, scaled by this build's slowdown.
template <typename Rep, typename Period>
constexpr std::chrono::duration<Rep, Period> Scaled(std::chrono::duration<Rep, Period> time) {
  return time * kSlowdown;
}

}  // namespace spinfolio::test
