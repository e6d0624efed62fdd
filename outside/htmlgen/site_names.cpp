/*
 * Derives every file name of a disc from its index plus one.
 */
#include "outside/htmlgen/site_names.h"

namespace spinfolio::htmlgen {
namespace {

// Widened first, so the largest int index still gets its number.
std::string DiscStem(int disc) { return "disc" + std::to_string(static_cast<long long>(disc) + 1); }

}  // namespace

std::string DiscPages::name(long long page) const {
  // Page 1, and any lower number, is the first page.
  if (page <= 1) return firstIsIndex ? kIndexPage : DiscStem(disc) + ".html";
  return DiscStem(disc) + "-" + std::to_string(page) + ".html";
}

std::string PhotoName(int disc) { return DiscStem(disc) + ".jpg"; }
std::string ThumbnailName(int disc) { return DiscStem(disc) + "-small.jpg"; }

std::string InPhotoFolder(const std::string& name) {
  return std::string(kPhotoFolder) + "/" + name;
}

}  // namespace spinfolio::htmlgen
