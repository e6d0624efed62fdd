/*
 * Decides which code page the catalog files use, converts text between character sets through
 * iconv, and lower-cases UTF-8 text. SystemCodePageName reads the environment on every call, and
 * TextConverter owns one iconv handle. Characters that cannot be converted become a given
 * replacement. Utf8CharAt and AppendUtf8 decode and encode UTF-8 by hand. LowerUtf8 uses them with
 * a C.UTF-8 locale object that is created on the first call and kept for the rest of the run.
 */
#include "common/code_page_text.h"

#include <langinfo.h>
#include <locale.h>
#include <wctype.h>

#include <cerrno>
#include <cstdlib>

namespace spinfolio {
namespace {

bool IsAsciiName(std::string_view name) {
  // An empty codeset counts as ASCII as well, so a locale whose codeset cannot be read also leads
  // SystemCodePageName to UTF-8.
  return name == "ANSI_X3.4-1968" || name == "ASCII" || name == "US-ASCII" || name.empty();
}

// This is the value iconv_open returns when it fails.
const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);

// A locale object of the process's own, freed when the process (or the library that holds it)
// goes; the null locale when the system has none of the names.
class LocaleObject {
 public:
  // The names are tried in turn, and the first locale newlocale creates is kept. If none exists,
  // locale_ stays the null locale.
  LocaleObject(int mask, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      locale_ = ::newlocale(mask, name, locale_t{});
      if (locale_ != locale_t{}) break;
    }
  }
  LocaleObject(const LocaleObject&) = delete;
  LocaleObject& operator=(const LocaleObject&) = delete;
  ~LocaleObject() {
    if (locale_ != locale_t{}) ::freelocale(locale_);
  }
  locale_t get() const { return locale_; }

 private:
  locale_t locale_{};
};

// Unicode's case mapping without regard to any language: the C locale in UTF-8.
locale_t UnicodeLocale() {
  // A function-local static is built once, on the first call, and C++ makes that start-up
  // thread-safe.
  static const LocaleObject unicode(LC_CTYPE_MASK, {"C.UTF-8", "C.utf8"});
  return unicode.get();
}

}  // namespace

bool IsAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool IsUtf8Name(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    // Dashes and underscores are dropped and ASCII letters upper-cased. "utf_8" becomes "UTF8" and
    // matches, while "UTF-16" becomes "UTF16" and does not.
    if (c != '-' && c != '_') folded += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  }
  return folded == "UTF8";
}

std::string SystemCodePageName() {
  // A set, non-empty variable is returned exactly as written, with no check that iconv knows it.
  if (const char* chosen = std::getenv("SPINFOLIO_CODEPAGE"); chosen && *chosen) return chosen;
  // The locale the environment names, as setlocale(LC_ALL, "") would take it.
  const LocaleObject user(LC_CTYPE_MASK, {""});
  // Without a locale for the environment's names, the empty codeset again ends up as UTF-8.
  const std::string codeset = user.get() != locale_t{} ? ::nl_langinfo_l(CODESET, user.get()) : "";
  return IsAsciiName(codeset) ? "UTF-8" : codeset;
}

TextConverter::TextConverter(const std::string& to, const std::string& from)
    : cd_(::iconv_open(to.c_str(), from.c_str())), fromUtf8_(IsUtf8Name(from)) {}

TextConverter::~TextConverter() {
  if (valid()) ::iconv_close(cd_);
}

bool TextConverter::valid() const { return cd_ != kNoConversion; }

void TextConverter::convert(std::string_view input, std::string_view replacement,
                            std::string& output) {
  if (!valid()) {
    output.assign(input);
    return;
  }
  ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh start, whatever came before
  // The first buffer holds four bytes per input byte plus 16. A 10-byte input starts with 56
  // bytes.
  output.resize(input.size() * 4 + 16);
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  // The buffer's size is doubled and atLeast is added. out is computed again from the count of
  // bytes already written, because resize may move the data.
  const auto grow = [&](std::size_t atLeast) {
    const auto used = static_cast<std::size_t>(out - output.data());
    output.resize(output.size() * 2 + atLeast);
    out = output.data() + used;
    outLeft = output.size() - used;
  };
  while (inLeft > 0) {
    // Any result other than -1 means iconv consumed all the input.
    if (::iconv(cd_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      grow(0);
      continue;
    }
    // EILSEQ or EINVAL: pass over one character (one byte, or a whole UTF-8 sequence) and put
    // the replacement in its place.
    ++in;
    --inLeft;
    // When the source is UTF-8, the continuation bytes of the form 10xxxxxx after the skipped lead
    // byte are skipped too, so one bad character yields one replacement.
    while (fromUtf8_ && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
      ++in;
      --inLeft;
    }
    // The buffer grows only when the replacement would not fit in the space left.
    if (outLeft < replacement.size()) grow(replacement.size());
    for (const char c : replacement) *out++ = c;
    outLeft -= replacement.size();
  }
  // The output is cut down to the bytes actually written.
  output.resize(static_cast<std::size_t>(out - output.data()));
}

std::string TextConverter::convert(std::string_view input, std::string_view replacement) {
  std::string output;
  convert(input, replacement, output);
  return output;
}

Utf8Char Utf8CharAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;
  // Lead bytes 0xC0 and 0xC1 could only start overlong forms, so the two-byte range begins at
  // 0xC2. Leads above 0xF4 are rejected here, as are stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {};
    // Each continuation byte adds six bits. C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, with length 2.
    value = (value << 6) | (next & 0x3F);
  }
  // least rejects overlong forms. E0 80 80 decodes to 0, below 0x800, so it is rejected.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
  return {value, length};
}

// The number of bytes depends on the value's range. 0xE9 becomes C3 A9, and 0x20AC becomes E2 82
// AC.
void AppendUtf8(char32_t value, std::string& out) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

std::string LowerUtf8(std::string_view utf8) {
  std::string lowered;
  lowered.reserve(utf8.size());
  const locale_t unicode = UnicodeLocale();
  // An ASCII byte is lowered directly. A malformed sequence, or the lack of a Unicode locale,
  // copies one byte and moves on, so bad bytes survive one at a time.
  for (std::size_t at = 0; at < utf8.size();) {
    const char c = utf8[at];
    if (static_cast<unsigned char>(c) < 0x80) {
      lowered += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
      ++at;
      continue;
    }
    const Utf8Char point = Utf8CharAt(utf8, at);
    if (point.length == 0 || unicode == locale_t{}) {
      lowered += c;
      ++at;
      continue;
    }
    // towlower_l maps the code point in the Unicode locale, and the result is encoded again, so
    // the lowered text may differ in length from its source.
    AppendUtf8(static_cast<char32_t>(::towlower_l(static_cast<wint_t>(point.value), unicode)),
               lowered);
    at += point.length;
  }
  return lowered;
}

}  // namespace spinfolio
