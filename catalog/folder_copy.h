#pragma once

#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace spinfolio {

// Copying the entries of one open folder into another, for moving the catalog folder across file
// systems. Nothing is followed: links are copied as links, and entries are opened and made
// relative to their folder's descriptor, never by path.

/// Copies the entry of fromFolder into toFolder under the same name, which must be free there: a
/// file's bytes, permissions and times, synced to disk before this returns, or a link as a link.
/// A folder or a special file cannot be copied. A copy that fails part way is removed.
std::error_code CopyEntryAt(int fromFolder, int toFolder, const std::string& name);

/// The names in the folder, "." and ".." left out; the reason when it cannot be listed whole.
std::error_code ListEntriesAt(int folder, std::vector<std::string>& names);

/// Removes the named entries of the folder (none of them a folder); the first one that could not
/// be removed, and why, else an empty name and no error.
std::pair<std::string, std::error_code> RemoveEntriesAt(int folder,
                                                        const std::vector<std::string>& names);

}  // namespace spinfolio
