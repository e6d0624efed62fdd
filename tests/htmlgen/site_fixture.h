#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "outside/htmlgen_entry_points.h"
#include "platform/runtime_library.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {

/// A catalog folder, a photo folder and a target folder in a temporary folder, and the export
/// library loaded from the build as the program loads it.
class SiteFixture : public ::testing::Test {
 public:
  void SetUp() override;

  std::string catalogFolder() const { return root_ / "catalog/"; }
  std::string photoFolder() const { return root_ / "photos/"; }
  /// The folder the exports write into: "site/" in the temporary folder unless set otherwise.
  const std::string& target() const { return target_; }
  void setTarget(std::string folder) { target_ = std::move(folder); }
  const TempDir& root() const { return root_; }

  /// Writes a file of the catalog folder: every line followed by CR LF.
  void writeCatalogFile(const std::string& name, const std::vector<std::string>& lines) const;
  /// Writes the photo of a disc as a JPEG of that size.
  void writePhoto(int disc, int width, int height) const;

  /// Four discs in UTF-8 with Polish letters: 1 lent to "Adam Łoś" with a photo, a description and
  /// three files; 2 named "<script>alert(1)</script>" without photo or description; 3 named
  /// `a & b "c"`, lent to nobody named, with an empty content list; 4 without a content list file
  /// and with a photo that is no JPEG. Categories "Polskie płyty" (discs 1 and 3) and "Pusta".
  void writeStandardCatalog() const;

  int exportCatalog(int discCount, int language = 0) const;
  int exportDisc(int disc, int language = 0) const;
  int exportSearch(const char* query, const char* map, int language = 0) const;
  int exportCategory(const char* name, const char* map, int language = 0) const;
  /// The whole catalog's entry point itself, for calls with null texts.
  decltype(&_ExpKatal) catalogEntry() const { return exportCatalog_; }

  /// A file of the site, read whole.
  std::string site(const std::string& name) const { return ReadFile(target() + name); }

 private:
  TempDir root_;
  std::string target_ = root_ / "site/";
  RuntimeLibrary library_{HTMLGEN_LIBRARY};
  decltype(&_ExpPlyte) exportDisc_ = library_.entry<decltype(_ExpPlyte)>("_ExpPlyte");
  decltype(&_ExpSzuk) exportSearch_ = library_.entry<decltype(_ExpSzuk)>("_ExpSzuk");
  decltype(&_ExpKateg) exportCategory_ = library_.entry<decltype(_ExpKateg)>("_ExpKateg");
  decltype(&_ExpKatal) exportCatalog_ = library_.entry<decltype(_ExpKatal)>("_ExpKatal");
};

/// How often part stands in text.
std::size_t Occurrences(std::string_view text, std::string_view part);

/// What the site checker (an HTML5 parser in strict mode, and every link and picture resolved
/// inside the folder) finds wrong with the site in the folder; empty when nothing.
std::string SiteProblems(const std::string& folder);

}  // namespace spinfolio::test
