// The exported site opened in a real browser, headless Chromium: the rows of the index, a Polish
// name as the browser decodes it, and every picture of the pages loaded. Skipped where Chromium
// is not installed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/htmlgen/site_fixture.h"

namespace spinfolio::test {
namespace {

// The browser's program, or empty when none is installed.
std::string FindChromium() {
  for (const char* name : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
    if (::access(name, X_OK) == 0) return name;
  }
  return {};
}

class BrowserTest : public SiteFixture {
 protected:
  void SetUp() override {
    SiteFixture::SetUp();
    chromium_ = FindChromium();
    if (chromium_.empty()) GTEST_SKIP() << "Chromium is not installed";
  }

  // The document as the browser builds it from the file, after virtual time lets every picture
  // load and every script run. Root needs the sandbox off.
  std::string dumpDom(const std::string& file) const {
    const std::string command = "timeout 120 '" + chromium_ +
                                "' --headless --no-sandbox --disable-gpu --disable-dev-shm-usage"
                                " --no-first-run"
                                " --user-data-dir='" +
                                profile_.path() +
                                "' --virtual-time-budget=5000 --dump-dom 'file://" + file +
                                "' 2>/dev/null";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> browser(::popen(command.c_str(), "r"),
                                                            ::pclose);
    std::string dom;
    char buffer[4096];
    while (browser) {
      const std::size_t got = std::fread(buffer, 1, sizeof buffer, browser.get());
      if (got == 0) break;
      dom.append(buffer, got);
    }
    return dom;
  }

  // The natural widths of pictures as the browser loads them (0 for one it cannot show): a
  // test page outside the site shows them and writes their widths into itself.
  std::vector<int> naturalWidths(const std::vector<std::string>& pictures) const {
    std::string page = "<!DOCTYPE html><html><body><p id=\"widths\"></p>";
    for (const std::string& picture : pictures) page += "<img src=\"file://" + picture + "\">";
    page +=
        "<script>addEventListener('load', () => { document.getElementById('widths').textContent ="
        " Array.from(document.images, image => image.naturalWidth).join(' ') + ' end'; });"
        "</script></body></html>";
    WriteFile(profile_ / "widths.html", page);
    const std::string dom = dumpDom(profile_ / "widths.html");
    std::smatch found;
    std::vector<int> widths;
    if (!std::regex_search(dom, found, std::regex("<p id=\"widths\">([0-9 ]*) end</p>"))) {
      ADD_FAILURE() << "no widths in:\n" << dom;
      return widths;
    }
    std::istringstream list(found[1].str());
    for (int width = 0; list >> width;) widths.push_back(width);
    return widths;
  }

  // The files that the img elements of a document show, as paths in the site.
  std::vector<std::string> pictures(const std::string& dom) const {
    std::vector<std::string> files;
    const std::regex source("<img src=\"([^\"]+)\"");
    for (std::sregex_iterator at(dom.begin(), dom.end(), source), end; at != end; ++at) {
      files.push_back(target() + (*at)[1].str());
    }
    return files;
  }

  std::string chromium_;
  TempDir profile_;
};

TEST_F(BrowserTest, ShowsEveryDiscRowThePolishNamesAndThePhotos) {
  writeStandardCatalog();
  writePhoto(1, 300, 500);
  ASSERT_EQ(exportCatalog(4, 1), 0);

  const std::string index = dumpDom(target() + "index.html");
  EXPECT_EQ(Occurrences(index, "<tr class=\"disc\">"), 4u) << index;
  EXPECT_NE(index.find("Zażółć gęślą jaźń"), std::string::npos);
  EXPECT_NE(index.find("Katalog płyt"), std::string::npos);
  EXPECT_NE(index.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);

  const std::string disc = dumpDom(target() + "disc1.html");
  EXPECT_NE(disc.find("Muzyka\\ŁÓDŹ\\utwór 01.mp3"), std::string::npos) << disc;

  std::vector<std::string> shown = pictures(index);
  ASSERT_EQ(shown.size(), 2u);  // the thumbnails of discs 1 and 2
  const std::vector<std::string> onDiscPage = pictures(disc);
  ASSERT_EQ(onDiscPage.size(), 1u);
  shown.push_back(onDiscPage.front());
  const std::vector<int> widths = naturalWidths(shown);
  EXPECT_EQ(widths, (std::vector<int>{160, 96, 640}));
}

}  // namespace
}  // namespace spinfolio::test
