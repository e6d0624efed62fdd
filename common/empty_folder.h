#pragma once

#include <filesystem>

namespace spinfolio {

/// Deletes every file below the folder, whatever its permissions, and every subfolder, and leaves
/// the folder itself, empty, in place. Nothing is reached through a link: links below the folder
/// are deleted, never followed, and a folder path that is itself a link is left alone. Failures
/// are not reported: what cannot be deleted stays.
void EmptyFolder(const std::filesystem::path& folder);

/// EmptyFolder, then removes the folder itself; nothing happens when it does not exist. A link
/// standing in the folder's place is removed as a link: what it points to is never touched.
void RemoveFolderTree(const std::filesystem::path& folder);

}  // namespace spinfolio
