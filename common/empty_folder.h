#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace spinfolio {

/// Deletes every file below the folder, whatever its permissions, and every subfolder, and leaves
/// the folder itself, empty, in place. Nothing is reached through a link: links below the folder
/// are deleted, never followed, and a folder path that is itself a link is left alone. Failures
/// are not reported: what cannot be deleted stays.
void EmptyFolder(const std::filesystem::path& folder);

/// EmptyFolder, then removes the folder itself; nothing happens when it does not exist. A link
/// standing in the folder's place is removed as a link: what it points to is never touched.
void RemoveFolderTree(const std::filesystem::path& folder);

/// Removes a catalog folder (common/catalog_names.h, kRemovedFolderPrefix): renames it within its
/// parent to the removed-folder prefix + its name (numbered when that is taken), then removes the
/// renamed folder. When the rename fails the folder stays whole under its name and its error is
/// returned; what cannot be deleted afterwards stays under the new name.
std::error_code RemoveCatalogFolder(const std::string& folder);

/// Renames without replacing what is there (0, or -1 with errno); a file system that cannot say
/// so atomically is asked first.
int RenameNoReplace(const std::string& from, const std::string& to);

}  // namespace spinfolio
