#pragma once

#include <string>

namespace spinfolio {

// Names of the catalog files, shared by the program and the archive library. Indices are plain
// decimal: "cd0", "cd12", "op3", "k0", "cd7.jpg".

inline constexpr char kDiscListFile[] = "plyty";
inline constexpr char kCategoryListFile[] = "kat";

/// Lies in a catalog folder while an unpack into it has not completed: the program puts it there
/// before asking the archive library to unpack, and the library removes it once every member is
/// written. A folder that holds it does not hold the whole archive and is never packed over it.
/// Its name is no catalog file's, so it is never packed itself.
inline constexpr char kUnpackPendingFile[] = ".unpacking";

/// A catalog folder being removed is first renamed to this + its own name, so that a removal cut
/// short (the program killed, a file that cannot be deleted) leaves nothing under a catalog
/// folder's name: such a folder is never offered back as a catalog, and a later start removes it.
inline constexpr char kRemovedFolderPrefix[] = "spinfoliogone_";

std::string ContentFileName(int disc);      // "cd<N>", the content list of a disc
std::string DescriptionFileName(int disc);  // "op<N>", a disc's description
std::string MemberFileName(int category);   // "k<N>", the discs of a category
std::string PhotoFileName(int disc);        // "cd<N>.jpg", in the photo folder

/// The photo folder of an archive: the archive path without its extension (the text from the
/// last "." of the file name on) + "-graph/".
std::string PhotoFolderFor(const std::string& archivePath);

}  // namespace spinfolio
