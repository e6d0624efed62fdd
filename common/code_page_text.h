#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace spinfolio {

// The plain part of the catalog's code page, shared by the program and the outside libraries:
// which code page a run uses, conversion through iconv, and lower-casing.

/// The iconv name of the code page of catalog files: SPINFOLIO_CODEPAGE when it is set, else the
/// character set of the user's locale (LC_ALL, LC_CTYPE, LANG), a locale of plain ASCII (the "C"
/// locale) counting as UTF-8. Read afresh at every call; the process's locale is not changed.
std::string SystemCodePageName();

/// Whether every byte is plain ASCII, the same in every code page this program takes.
bool IsAscii(std::string_view bytes);

/// Whether an iconv name names UTF-8, in any of its spellings ("UTF-8", "utf8", "Utf_8").
bool IsUtf8Name(std::string_view name);

/// Owns one iconv conversion from one character set into another.
class TextConverter {
 public:
  TextConverter(const std::string& to, const std::string& from);
  TextConverter(const TextConverter&) = delete;
  TextConverter& operator=(const TextConverter&) = delete;
  ~TextConverter();

  /// False when iconv knows one of the names not.
  bool valid() const;

  /// Converts the whole text into output (replacing what it held); each character that cannot
  /// be converted (one byte, or a whole UTF-8 sequence) becomes the replacement. Without a valid
  /// conversion the bytes are copied unchanged.
  void convert(std::string_view input, std::string_view replacement, std::string& output);
  std::string convert(std::string_view input, std::string_view replacement);

 private:
  iconv_t cd_;
  bool fromUtf8_;
};

/// One character of UTF-8 text: its code point and the number of its bytes.
struct Utf8Char {
  char32_t value = 0;
  std::size_t length = 0;  // 0: the bytes at that place are no well-formed UTF-8 sequence
};

/// The character whose sequence starts at text[at] (at < text.size()). Overlong forms,
/// surrogates and code points above U+10FFFF are not well-formed.
Utf8Char Utf8CharAt(std::string_view text, std::size_t at);

/// Appends the UTF-8 sequence of a code point.
void AppendUtf8(char32_t value, std::string& out);

/// UTF-8 text with every letter lower-cased by Unicode's case mapping, Polish letters included
/// (Ą becomes ą); plain ASCII takes a fast path and bytes that are not UTF-8 are kept as they are.
std::string LowerUtf8(std::string_view utf8);

}  // namespace spinfolio
