#pragma once

// Ties archive files ("*.sfa") to the program for the user, the freedesktop way: a MIME type, a
// desktop entry that opens the type, the program's icon and the type's default application.

#include <optional>
#include <string>
#include <vector>

#include "common/file_ops.h"
#include "platform/association_files.h"

namespace spinfolio {

/// The per-user folders the association is written into, each ending in "/".
struct AssociationPlaces {
  std::string dataHome;    // $XDG_DATA_HOME: mime/, applications/, icons/
  std::string configHome;  // $XDG_CONFIG_HOME: mimeapps.list
};

/// The user's folders after the base directory rules (platform/folders.h); nullopt when no home
/// can be found.
std::optional<AssociationPlaces> UserAssociationPlaces();

/// The program's icon at one size, as PNG bytes.
struct IconFile {
  int size = 0;
  std::string png;
};

/// What the association names: the program that opens archives, the texts, the icons.
struct ArchiveAssociation {
  std::string programPath;  // absolute
  AssociationTexts texts;
  std::vector<IconFile> icons;
};

/// Writes the MIME package, the desktop entry, the icons and the default-application line (the
/// rest of an existing mimeapps.list kept), each beside its target and renamed over it, then
/// asks the desktop's tools, when installed, to refresh their caches. The first file that could
/// not be written, with the system's reason; nothing after it is tried.
std::optional<FileFailure> AssociateArchives(const AssociationPlaces& places,
                                             const ArchiveAssociation& association);

/// The files AssociateArchives writes.
std::string MimePackagePath(const AssociationPlaces& places);
std::string DesktopEntryPath(const AssociationPlaces& places);
std::string IconPath(const AssociationPlaces& places, int size);
std::string MimeappsListPath(const AssociationPlaces& places);

}  // namespace spinfolio
