/*
 * Makes text fit for HTML. AppendEscaped walks UTF-8 byte by byte, lets runs of plain bytes pass,
 * and puts a reference or U+FFFD in place of the rest. CatalogText first turns catalog bytes into
 * UTF-8, and its output is meant to go straight into AppendEscaped.
 */
#include "outside/htmlgen/html_text.h"

#include <array>

namespace spinfolio::htmlgen {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

enum class AsciiKind : unsigned char { Plain, Reference, Forbidden };

// Indexed by ASCII byte: every control but tab and newline is replaced, the five markup characters
// become references, and all else passes.
constexpr std::array<AsciiKind, 128> kAsciiKinds = [] {
  std::array<AsciiKind, 128> kinds{};
  for (int c = 0; c < 0x20; ++c) kinds[c] = AsciiKind::Forbidden;
  kinds['\t'] = AsciiKind::Plain;
  kinds['\n'] = AsciiKind::Plain;
  kinds[0x7F] = AsciiKind::Forbidden;
  for (const char c : std::string_view("&<>\"'"))
    kinds[static_cast<unsigned char>(c)] = AsciiKind::Reference;
  return kinds;
}();

std::string_view ReferenceFor(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:
      return "&#39;";
  }
}

// Code points HTML forbids in a document's text: C1 controls and noncharacters.
bool Forbidden(char32_t value) {
  return (value >= 0x80 && value <= 0x9F) || (value >= 0xFDD0 && value <= 0xFDEF) ||
         (value & 0xFFFE) == 0xFFFE;
}

}  // namespace

void AppendEscaped(std::string& html, std::string_view utf8) {
  std::size_t plainFrom = 0;  // the start of the run of bytes copied as they are
  std::size_t at = 0;
  // Flushes the pending plain run, appends the substitute and skips the bytes it stands for. For
  // "a<b", at 1 it appends "a" and "&lt;", and the tail "b" follows after the loop.
  const auto put = [&](std::string_view instead, std::size_t skipped) {
    html.append(utf8.substr(plainFrom, at - plainFrom));
    html.append(instead);
    at += skipped;
    plainFrom = at;
  };
  while (at < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x80) {
      switch (kAsciiKinds[byte]) {
        case AsciiKind::Plain:
          ++at;
          break;
        case AsciiKind::Reference:
          put(ReferenceFor(utf8[at]), 1);
          break;
        case AsciiKind::Forbidden:
          put(kReplacement, 1);
          break;
      }
      continue;
    }
    const Utf8Char character = Utf8CharAt(utf8, at);
    if (character.length == 0) {
      // A byte that starts no well-formed character is replaced alone, so decoding resumes at the
      // next byte.
      put(kReplacement, 1);
    } else if (Forbidden(character.value)) {
      put(kReplacement, character.length);
    } else {
      at += character.length;
    }
  }
  html.append(utf8.substr(plainFrom));
}

CatalogText::CatalogText(const std::string& codePageName)
    : utf8_(IsUtf8Name(codePageName)), converter_("UTF-8", codePageName) {
  // A code page that iconv cannot convert from is passed through as UTF-8.
  if (!converter_.valid()) utf8_ = true;
}

std::string_view CatalogText::utf8(std::string_view bytes) {
  // Pure ASCII needs no conversion. The view points into bytes or into converted_, so a caller
  // copies or uses it before calling again.
  if (utf8_ || IsAscii(bytes)) return bytes;
  converter_.convert(bytes, kReplacement, converted_);
  return converted_;
}

}  // namespace spinfolio::htmlgen
