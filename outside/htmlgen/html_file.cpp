/*
 * Builds a page's HTML in memory and passes it to a ReplacingFile in blocks. raw, text, catalog
 * and number append to one pending buffer and then call spill. commit writes what remains and
 * replaces the file. BeginPage and EndPage frame the body that the page writers put between them.
 */
#include "outside/htmlgen/html_file.h"

#include <charconv>

#include "outside/htmlgen/site_names.h"

namespace spinfolio::htmlgen {
namespace {

// Escaped text is gathered into blocks of about this size before it goes to the file.
constexpr std::size_t kSpillSize = 64 * 1024;

}  // namespace

HtmlFile::HtmlFile(int folderFd, const std::string& name, CatalogText& catalogText)
    : file_(folderFd, name), catalogText_(catalogText) {
  // pending_ is written as soon as it reaches kSpillSize, so room for twice that lets any append
  // shorter than a block land without reallocating.
  pending_.reserve(kSpillSize * 2);
}

HtmlFile& HtmlFile::raw(std::string_view markup) {
  pending_.append(markup);
  spill();
  return *this;
}

HtmlFile& HtmlFile::text(std::string_view utf8) {
  AppendEscaped(pending_, utf8);
  spill();
  return *this;
}

HtmlFile& HtmlFile::catalog(std::string_view bytes) { return text(catalogText_.utf8(bytes)); }

HtmlFile& HtmlFile::number(long long value) {
  char digits[24];
  // Any long long needs at most twenty characters with its sign, so the 24 bytes always suffice.
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return raw(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

void HtmlFile::spill() {
  // A single append larger than a block is written whole, not split.
  if (pending_.size() < kSpillSize) return;
  file_.write(pending_);
  pending_.clear();
}

std::error_code HtmlFile::commit() {
  file_.write(pending_);
  pending_.clear();
  return file_.commit();
}

void BeginPage(HtmlFile& page, const SiteTexts& texts, std::string_view titleUtf8) {
  page.raw("<!DOCTYPE html>\n<html lang=\"")
      .raw(texts.languageCode)
      .raw(
          "\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>")
      .text(titleUtf8)
      .raw("</title>\n<link rel=\"stylesheet\" href=\"")
      .raw(kStylesheet)
      .raw("\">\n</head>\n<body>\n");
}

void EndPage(HtmlFile& page, const SiteTexts& texts) {
  page.raw("<footer><p>").text(texts.footer).raw("</p></footer>\n</body>\n</html>\n");
}

}  // namespace spinfolio::htmlgen
