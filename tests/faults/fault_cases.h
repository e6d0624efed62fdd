#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/armed_fault.h"

namespace spinfolio::test {

// The failures every file operation of a command is tried with.
struct FailureCase {
  FaultAction action;
  int error;
};

inline const std::vector<FailureCase>& Failures() {
  static const std::vector<FailureCase> failures{
      {FaultAction::Enospc, ENOSPC}, {FaultAction::Eacces, EACCES}, {FaultAction::Eio, EIO}};
  return failures;
}

/// A folder for the scenes of the fault tests: in memory where the system offers it, as the
/// commands make their files durable and syncing a disk for each of hundreds of runs is slow.
inline const char* ScenesFolder() { return ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp"; }

/// The system's text for the error, as the failure messages quote it.
inline std::string ReasonText(int error) { return std::generic_category().message(error); }

/// Which run of a command a failed expectation belongs to.
inline std::string RunName(const FaultPoint& point, long n, const FailureCase& failure) {
  return "point " + std::to_string(n) + " (" + Describe(point) + ") failed with " +
         ReasonText(failure.error);
}

}  // namespace spinfolio::test
