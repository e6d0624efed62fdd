// libFuzzer target of the catalog search, against the plain search of the search tests. The
// first byte of an input chooses the code page, whether the query is lowered first and the
// scopes; the rest is split at 0xFF bytes into the query, the disc list "plyty" and then the
// content list "cd<N>" and description "op<N>" of each disc in turn. The discs found must be
// exactly those the plain search finds.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "browse/catalog_search.h"
#include "common/text_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/search/plain_search.h"

namespace {

namespace fs = std::filesystem;
using namespace spinfolio;
using namespace spinfolio::fuzz;

std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find('\xFF', start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::string Shown(const std::vector<int>& discs) {
  std::string text;
  for (const int disc : discs) text += std::to_string(disc) + " ";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::array<CodePage, 4> codePages = {CodePage("UTF-8"), CodePage("CP1250"),
                                                    CodePage("SHIFT_JIS"), CodePage("CP1254")};
  static const fs::path folder = ScratchFolder("catalog_search_fuzz") / "catalog";
  static const std::string catalogFolder = folder.string() + "/";
  const unsigned options = data[0];
  const CodePage& codePage = codePages[options & 3];
  const unsigned mask = (options >> 3) & 7;
  const SearchScopes scopes{.titles = mask == 0 || (mask & 1) != 0,
                            .content = mask == 0 || (mask & 2) != 0,
                            .descriptions = mask == 0 || (mask & 4) != 0};

  const std::vector<std::string_view> pieces =
      Pieces(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const std::string query = (options & 4) != 0 ? codePage.lower(pieces[0]) : std::string(pieces[0]);
  fs::remove_all(folder);
  fs::create_directories(folder);
  const Lines entries = SplitLines(pieces.size() > 1 ? pieces[1] : std::string_view());
  for (std::size_t i = 2; i < pieces.size(); ++i) {
    const std::size_t disc = (i - 2) / 2;
    const std::string name = ((i - 2) % 2 == 0 ? "cd" : "op") + std::to_string(disc);
    if (WriteBytes(catalogFolder + name, pieces[i])) Violation("cannot write", name);
  }

  const std::vector<int> found = SearchCatalog({.catalogFolder = catalogFolder,
                                                .discEntries = entries,
                                                .discCount = static_cast<int>(entries.size()),
                                                .scopes = scopes,
                                                .query = query,
                                                .codePage = codePage});
  const std::vector<int> expected =
      test::PlainSearch(catalogFolder, entries, query, scopes, codePage);
  if (found != expected) {
    Violation("the search differs from the plain search", codePage.name() + ": found " +
                                                              Shown(found) + "expected " +
                                                              Shown(expected) + "query " + query);
  }
  return 0;
}
