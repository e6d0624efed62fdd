#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "common/replacing_file.h"
#include "outside/htmlgen/html_text.h"
#include "outside/htmlgen/site_texts.h"

namespace spinfolio::htmlgen {

/// One page of the site being written: markup of the library's own goes out as it stands, every
/// text escaped. The page replaces the file of that name when it is committed (ReplacingFile).
class HtmlFile {
 public:
  HtmlFile(int folderFd, const std::string& name, CatalogText& catalogText);

  /// Markup of the library's own, put out as it stands.
  HtmlFile& raw(std::string_view markup);
  /// UTF-8 text, escaped.
  HtmlFile& text(std::string_view utf8);
  /// Catalog text in its code page, turned into UTF-8 and escaped.
  HtmlFile& catalog(std::string_view bytes);
  HtmlFile& number(long long value);

  /// Writes the rest and replaces the file; the first failure since the page was started.
  std::error_code commit();

 private:
  void spill();

  ReplacingFile file_;
  CatalogText& catalogText_;
  std::string pending_;
};

/// The start of a page up to its body: the document type, the language, the title (UTF-8),
/// the stylesheet.
void BeginPage(HtmlFile& page, const SiteTexts& texts, std::string_view titleUtf8);

/// The page's footer and the end of the document.
void EndPage(HtmlFile& page, const SiteTexts& texts);

}  // namespace spinfolio::htmlgen
