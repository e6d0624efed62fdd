/*
 * Opens or creates the lock file and tries a non-blocking exclusive flock; the descriptor moves
 * into fd_ only once locked, so a failed attempt keeps nothing open.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>

namespace spinfolio {

InstanceLock::Result InstanceLock::tryAcquire(const std::string& lockFile) {
  if (fd_.valid()) return {State::Taken, {}};
  FileDescriptor fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!fd.valid()) return {State::Unusable, LastSystemError()};
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return {State::Held, {}};
    return {State::Unusable, LastSystemError()};
  }
  fd_ = std::move(fd);
  return {State::Taken, {}};
}

}  // namespace spinfolio
