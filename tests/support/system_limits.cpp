/*
 * Lets tests set Linux process limits. Raw capget and capset calls switch the permission-bypassing
 * capabilities off for a scope and back on afterwards. unshare and mount give the process its own
 * small tmpfs. Each failure is reported to the caller and never aborts the test.
 */
#include "tests/support/system_limits.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace spinfolio::test {
namespace {

// Only the three capabilities that bypass file permission checks are touched; any other capability
// root holds stays effective.
constexpr unsigned kDacCapabilities =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool SetEffective(bool on) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  if (on) {
    // Only capabilities still in the permitted set are turned back on, so capset is never asked
    // for more than the thread may hold.
    data[0].effective |= data[0].permitted & kDacCapabilities;
  } else {
    data[0].effective &= ~kDacCapabilities;
  }
  return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

PermissionsApply::PermissionsApply() {
  if (::geteuid() == 0) dropped_ = SetEffective(false);
}

PermissionsApply::~PermissionsApply() {
  if (dropped_) SetEffective(true);
}

std::optional<std::string> MountSmallTmpfs(const std::string& folder, std::size_t bytes) {
  if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
  // Mounts are made private first so that the tmpfs cannot spread, through shared propagation,
  // into the namespace the process left.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return std::string("private mounts: ") + std::strerror(errno);
  }
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    return std::string("mount tmpfs: ") + std::strerror(errno);
  }
  return std::nullopt;
}

}  // namespace spinfolio::test
