/*
 * A test fixture for the HTML export: it makes a catalog folder, a photo folder and a target
 * folder, fills them with catalog files and JPEG photos, and calls the four export entry points
 * held in exportDisc_, exportSearch_, exportCategory_ and exportCatalog_. Each export call passes
 * the three folders as C strings along with the language. SetUp must run first, since it checks
 * that every entry point is present and makes the folders. Occurrences counts matches in a page,
 * and SiteProblems runs a Python checker over a site folder and returns its report.
 */
#include "tests/htmlgen/site_fixture.h"

#include <cstdio>
#include <memory>

#include "common/file_ops.h"
#include "photo/jpeg_file.h"

namespace spinfolio::test {

void SiteFixture::SetUp() {
  // A missing entry point ends the test here, before any folder is made.
  ASSERT_TRUE(exportDisc_ && exportSearch_ && exportCategory_ && exportCatalog_);
  // MakeFolders gives a false value on success, so each ASSERT_FALSE requires that folder to be
  // made.
  ASSERT_FALSE(MakeFolders(catalogFolder()));
  ASSERT_FALSE(MakeFolders(photoFolder()));
  ASSERT_FALSE(MakeFolders(target()));
}

void SiteFixture::writeCatalogFile(const std::string& name,
                                   const std::vector<std::string>& lines) const {
  std::string bytes;
  // Every line ends in CRLF, the last one too, and an empty list gives an empty file, as "cd2"
  // does.
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteFile(catalogFolder() + name, bytes);
}

void SiteFixture::writePhoto(int disc, int width, int height) const {
  // A gradient, so that a thumbnail has something to average.
  RgbPicture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red rises with x and green with y; for a width of 640, x = 320 gives 127. Blue stays at
      // 160.
      picture.rgb.push_back(static_cast<unsigned char>(255 * x / width));
      picture.rgb.push_back(static_cast<unsigned char>(255 * y / height));
      picture.rgb.push_back(160);
    }
  }
  // The photo of a disc is named "cd<disc>.jpg" in the photo folder.
  ASSERT_FALSE(WriteJpeg(photoFolder() + "cd" + std::to_string(disc) + ".jpg", picture));
}

void SiteFixture::writeStandardCatalog() const {
  // "plyty" lists four discs, the other files give content lists for discs 0–2, a description for
  // disc 0, a real photo only for disc 0 and a file that is not a JPEG as "cd3.jpg", and two
  // categories, with "k0" naming discs 0 and 2.
  writeCatalogFile("plyty", {"<m><n>Zażółć gęślą jaźń</n><p><k>Adam Łoś</k>",
                             "<f><n><script>alert(1)</script></n>", "<n>a & b \"c\"</n><p>",
                             "<z><n>Bez zawartości</n>"});
  writeCatalogFile(
      "cd0", {"<n>Muzyka\\ŁÓDŹ\\utwór 01.mp3</n><r>4.21 MB</r>",
              "<n>Docs\\kb123.txt</n><r>12.00 B</r>", "<n>Docs\\readme.txt</n><r>1.50 KB</r>"});
  writeCatalogFile("cd1", {"<n>Video\\film.avi</n><r>700.00 MB</r>"});
  writeCatalogFile("cd2", {});
  writeCatalogFile("op0", {"Pierwsza linia opisu", "Druga linia: <b>nie pogrubiona</b>"});
  writePhoto(0, 640, 480);
  WriteFile(photoFolder() + "cd3.jpg", "not a picture");
  writeCatalogFile("kat", {"<n>Polskie płyty</n>", "<n>Pusta</n>"});
  writeCatalogFile("k0", {"0", "2"});
}

int SiteFixture::exportCatalog(int discCount, int language) const {
  return exportCatalog_(discCount, catalogFolder().c_str(), photoFolder().c_str(), target().c_str(),
                        language);
}

int SiteFixture::exportDisc(int disc, int language) const {
  return exportDisc_(disc, catalogFolder().c_str(), photoFolder().c_str(), target().c_str(),
                     language);
}

int SiteFixture::exportSearch(const char* query, const char* map, int language) const {
  return exportSearch_(query, map, catalogFolder().c_str(), photoFolder().c_str(), target().c_str(),
                       language);
}

int SiteFixture::exportCategory(const char* name, const char* map, int language) const {
  return exportCategory_(name, map, catalogFolder().c_str(), photoFolder().c_str(),
                         target().c_str(), language);
}

std::size_t Occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  // The search resumes one byte after each match, so overlapping matches count: "aa" occurs twice
  // in "aaa".
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

std::string SiteProblems(const std::string& folder) {
  // PYTHON3 and SITE_CHECKER are string literals joined to the command at compile time. The
  // checker's stderr is merged into the report.
  const std::string command = "'" PYTHON3 "' '" SITE_CHECKER "' '" + folder + "' 2>&1";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> checker(::popen(command.c_str(), "r"), ::pclose);
  if (!checker) return "cannot run " + command;
  std::string report;
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, checker.get())) {
    report.append(buffer, got);
  }
  // release hands the stream to this pclose, so the unique_ptr does not close it again. Status 0
  // gives an empty string; any other status gives that status and the checker's output.
  const int status = ::pclose(checker.release());
  return status == 0 ? std::string() : "checker status " + std::to_string(status) + ":\n" + report;
}

}  // namespace spinfolio::test
