/*
 * Records a folder tree as a map from each entry's relative path to its bytes or a marker, and
 * compares two such maps. Differences walks both maps and names every path that is missing,
 * changed or extra, for use in test messages.
 */
#include "tests/support/folder_snapshot.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace spinfolio::test {
namespace fs = std::filesystem;

FolderSnapshot SnapshotOf(const std::string& folder) {
  FolderSnapshot snapshot;
  std::error_code error;
  // Every call takes an error code instead of throwing, so a missing folder makes the loop end at
  // once and gives an empty snapshot.
  fs::recursive_directory_iterator entries(folder, error);
  for (; !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
    const fs::directory_entry& entry = *entries;
    const std::string name = fs::relative(entry.path(), folder, error).string();
    // A link is checked first because is_directory follows links; it is recorded by its target, so
    // a link to a folder never reads as a folder.
    if (entry.is_symlink(error)) {
      snapshot[name] = "-> " + fs::read_symlink(entry.path(), error).string();
    } else if (entry.is_directory(error)) {
      snapshot[name] = "<folder>";
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      snapshot[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return snapshot;
}

std::string Differences(const FolderSnapshot& expected, const FolderSnapshot& actual) {
  std::string differences;
  for (const auto& [name, bytes] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      differences += " missing:" + name;
    } else if (found->second != bytes) {
      differences += " changed:" + name;
    }
  }
  for (const auto& [name, bytes] : actual) {
    if (!expected.contains(name)) differences += " extra:" + name;
  }
  return differences;
}

}  // namespace spinfolio::test
