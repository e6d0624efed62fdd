/*
 * Translates text between one code page and UTF-8 or QString through TextConverter. A CodePage
 * keeps its name and whether that name is UTF-8. The constructor falls back to UTF-8 when the
 * named page has no valid converter. Bytes that are UTF-8 or pure ASCII pass through unchanged.
 * Any other bytes go through a new converter on each call, which puts replacement bytes where a
 * character cannot be converted.
 */
#include "platform/code_page.h"

#include <QFile>

#include "common/code_page_text.h"

namespace spinfolio {
namespace {

std::string Convert(const std::string& to, const std::string& from, std::string_view bytes,
                    std::string_view replacement) {
  return TextConverter(to, from).convert(bytes, replacement);
}

}  // namespace

// A name that TextConverter cannot convert from into UTF-8 becomes UTF-8, so no later call meets
// an invalid converter.
CodePage::CodePage(std::string name) : name_(std::move(name)), utf8_(IsUtf8Name(name_)) {
  if (!utf8_ && !TextConverter("UTF-8", name_).valid()) {
    name_ = "UTF-8";
    utf8_ = true;
  }
}

const CodePage& CodePage::System() {
  // Built once, on the first call, from SystemCodePageName.
  static const CodePage system(SystemCodePageName());
  return system;
}

QString CodePage::decode(std::string_view bytes) const {
  const auto size = static_cast<qsizetype>(bytes.size());
  if (utf8_ || IsAscii(bytes)) return QString::fromUtf8(bytes.data(), size);
  const std::string utf8 = Convert("UTF-8", name_, bytes, "\xEF\xBF\xBD");
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string CodePage::encode(QStringView text) const {
  const QByteArray utf8 = text.toUtf8();
  std::string bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  if (utf8_ || IsAscii(bytes)) return bytes;
  return Convert(name_, "UTF-8", bytes, "?");
}

std::string CodePage::lower(std::string_view bytes) const {
  if (IsAscii(bytes)) return LowerUtf8(bytes);
  // Letters fold as the outside libraries fold them, so that both mark the same matches.
  const QByteArray utf8 = decode(bytes).toUtf8();
  const std::string lowered =
      LowerUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  // The lowered text is UTF-8, so a page other than UTF-8 gets it back re-encoded, with '?' for
  // any character the page cannot hold.
  return utf8_ ? lowered : Convert(name_, "UTF-8", lowered, "?");
}

std::string CodePage::fromNative(std::string_view native) const {
  if (utf8_ || IsAscii(native)) return std::string(native);
  return encode(QString::fromUtf8(native.data(), static_cast<qsizetype>(native.size())));
}

std::string CodePage::toNative(std::string_view bytes) const {
  if (utf8_ || IsAscii(bytes)) return std::string(bytes);
  const QByteArray utf8 = decode(bytes).toUtf8();
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QString NativeText(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace spinfolio
