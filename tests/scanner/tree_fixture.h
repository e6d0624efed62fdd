#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/text_file.h"
#include "tests/support/system_limits.h"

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

/// Keeps a folder unreadable to the calling thread while the object lives: its mode is 0, and
/// permissions are made to hold even for root (PermissionsApply); both are restored at the end.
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
  PermissionsApply permissions_;
};

}  // namespace spinfolio::test
