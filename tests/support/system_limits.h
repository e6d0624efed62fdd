#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace spinfolio::test {

/// While it lives, file permissions hold for this process even when it runs as root: the
/// capabilities that let root read, write and search past them are dropped from the calling
/// thread (and the threads it starts meanwhile), and put back afterwards. Without root it changes
/// nothing, since permissions hold anyway. Make it before the code under test starts threads.
class PermissionsApply {
 public:
  PermissionsApply();
  PermissionsApply(const PermissionsApply&) = delete;
  PermissionsApply& operator=(const PermissionsApply&) = delete;
  ~PermissionsApply();

 private:
  bool dropped_ = false;
};

/// Mounts a tmpfs of the given size on the folder, seen by this process only (a mount namespace
/// of its own, taken by the calling thread; threads it starts later share it). The reason when
/// the system does not allow it (no root rights), so that the caller can skip.
std::optional<std::string> MountSmallTmpfs(const std::string& folder, std::size_t bytes);

}  // namespace spinfolio::test
