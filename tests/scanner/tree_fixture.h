#pragma once

#include <linux/capability.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/text_file.h"

namespace spinfolio::test {

/// One item of a fixture tree: a path relative to the tree's root; a path ending in "/" is a
/// folder, any other a file of the given size (made sparse, so big sizes cost nothing).
struct TreeItem {
  std::string path;
  std::uint64_t size = 0;
};

/// Makes the items below root (a folder ending in "/"), folders included.
void MakeTree(const std::string& root, const std::vector<TreeItem>& items);

/// The content entries a walk of root should give without a filter, found by another way:
/// std::filesystem in directory order, sizes as the size texts with ".".
Lines ExpectedListing(const std::string& root);

/// Keeps a folder unreadable to the calling thread while the object lives: its mode is 0, and a
/// thread of root lays aside the capabilities that pass over modes (CAP_DAC_OVERRIDE,
/// CAP_DAC_READ_SEARCH). Capabilities belong to a thread, so the process's other threads keep
/// theirs; mode and capabilities are restored at the end.
class UnreadableFolder {
 public:
  explicit UnreadableFolder(std::string folder);
  UnreadableFolder(const UnreadableFolder&) = delete;
  UnreadableFolder& operator=(const UnreadableFolder&) = delete;
  ~UnreadableFolder();

  /// Whether the folder cannot be opened now; where it still can, the test skips that case.
  bool holds() const;

 private:
  std::string folder_;
  mode_t mode_ = 0755;
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
  bool dropped_ = false;
};

}  // namespace spinfolio::test
