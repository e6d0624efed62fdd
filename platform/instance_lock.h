#pragma once

#include <string>
#include <system_error>

#include "common/file_descriptor.h"

namespace spinfolio {

/// Marks a running copy of the program: an exclusive lock on a file, held while the object
/// lives and released by the system when the process ends, however it ends.
class InstanceLock {
 public:
  /// The lock file's name; it lies in the settings folder, which every login of the same user
  /// sees, whatever its runtime folder.
  static constexpr char kFileName[] = "spinfolio.lock";

  enum class State {
    Taken,     // this is the only running copy
    Held,      // another copy holds the lock
    Unusable,  // the lock file could not be opened: no way to tell
  };
  struct Result {
    State state = State::Unusable;
    std::error_code error;  // why the file could not be opened
  };

  /// Takes the lock on the file; a lock already held by this object is taken again.
  Result tryAcquire(const std::string& lockFile);

 private:
  FileDescriptor fd_;
};

}  // namespace spinfolio
