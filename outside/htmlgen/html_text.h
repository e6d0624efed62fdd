#pragma once

#include <string>
#include <string_view>

#include "common/code_page_text.h"

namespace spinfolio::htmlgen {

/// Appends UTF-8 text to HTML so that it shows exactly as it stands, in element content and in
/// quoted attribute values alike: & < > " ' become character references, and what HTML does not
/// allow in a document (control characters other than tab, noncharacters, bytes that are no
/// well-formed UTF-8) becomes U+FFFD.
void AppendEscaped(std::string& html, std::string_view utf8);

/// Turns catalog text in its code page into UTF-8 through one iconv conversion kept for the whole
/// export. An unknown code page is read as UTF-8, as the program reads it.
class CatalogText {
 public:
  explicit CatalogText(const std::string& codePageName);

  /// The bytes in UTF-8, valid until the next call. Bytes that are not UTF-8 may remain where
  /// the code page is UTF-8; AppendEscaped mends them.
  std::string_view utf8(std::string_view bytes);

 private:
  bool utf8_;
  TextConverter converter_;
  std::string converted_;
};

}  // namespace spinfolio::htmlgen
