#pragma once

#include <string>

namespace spinfolio::htmlgen {

// The names of the files an export writes into the target folder. Discs are named by their
// catalog number, the disc index + 1, as the program shows them.

inline constexpr char kIndexPage[] = "index.html";
inline constexpr char kStylesheet[] = "style.css";
inline constexpr char kPhotoFolder[] = "photos";

/// A content list longer than this is split into numbered pages.
inline constexpr long long kEntriesPerPage = 10000;

/// The pages of one disc: "disc12.html", "disc12-2.html", "disc12-3.html"; in a site of that one
/// disc, page 1 is the site's index page.
struct DiscPages {
  int disc = 0;
  bool firstIsIndex = false;

  std::string name(long long page) const;
};

std::string PhotoName(int disc);      // "disc12.jpg", in the photos folder
std::string ThumbnailName(int disc);  // "disc12-small.jpg", in the photos folder

/// A file of the photos folder as a page links it: "photos/disc12.jpg".
std::string InPhotoFolder(const std::string& name);

}  // namespace spinfolio::htmlgen
