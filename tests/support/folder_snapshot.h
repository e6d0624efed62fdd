#pragma once

#include <map>
#include <string>

namespace spinfolio::test {

/// Everything below a folder: each entry's path relative to the folder mapped to its bytes (a
/// file), "<folder>" (a folder) or "-> target" (a link). Empty when the folder is missing.
using FolderSnapshot = std::map<std::string, std::string>;

FolderSnapshot SnapshotOf(const std::string& folder);

/// The paths of the entries whose states differ between two snapshots, for test messages.
std::string Differences(const FolderSnapshot& expected, const FolderSnapshot& actual);

}  // namespace spinfolio::test
