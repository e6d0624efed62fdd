#include "platform/association_files.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <array>
#include <optional>

namespace spinfolio {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An archive is one zlib stream: 0x78 (deflate, 32 KiB window) and the flag byte the
// compression level gives (fastest, fast, default, best). Any zlib stream matches, so the rule
// weighs less than the usual 50 and any other type's own magic wins.
constexpr std::array<std::string_view, 4> kZlibHeaders = {"0x7801", "0x785e", "0x789c", "0x78da"};
constexpr std::string_view kMagicPriority = "30";

constexpr std::string_view kDefaultsSection = "[Default Applications]";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The key of a key-file line, or nullopt for a line without "=".
std::optional<std::string_view> KeyOf(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Trimmed(line.substr(0, equals));
}

}  // namespace

std::string MimePackage(const AssociationTexts& texts) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeDefaultNamespace(
      QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
  xml.writeStartElement(QStringLiteral("mime-info"));
  xml.writeStartElement(QStringLiteral("mime-type"));
  xml.writeAttribute(QStringLiteral("type"), Utf8(kArchiveMimeType));
  xml.writeTextElement(QStringLiteral("comment"), Utf8(texts.typeEnglish));
  xml.writeStartElement(QStringLiteral("comment"));
  xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("pl"));
  xml.writeCharacters(Utf8(texts.typePolish));
  xml.writeEndElement();
  xml.writeEmptyElement(QStringLiteral("icon"));
  xml.writeAttribute(QStringLiteral("name"), Utf8(kIconName));
  xml.writeEmptyElement(QStringLiteral("glob"));
  xml.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.sfa"));
  xml.writeStartElement(QStringLiteral("magic"));
  xml.writeAttribute(QStringLiteral("priority"), Utf8(kMagicPriority));
  for (const std::string_view header : kZlibHeaders) {
    xml.writeEmptyElement(QStringLiteral("match"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("big16"));
    xml.writeAttribute(QStringLiteral("value"), Utf8(header));
    xml.writeAttribute(QStringLiteral("offset"), QStringLiteral("0"));
  }
  xml.writeEndDocument();  // closes every open element
  return bytes.toStdString();
}

std::string QuotedExecArgument(std::string_view path) {
  std::string quoted = "\"";
  for (const char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string EscapedString(std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string DesktopEntry(std::string_view programPath, const AssociationTexts& texts) {
  std::string entry = "[Desktop Entry]\n";
  const auto key = [&entry](std::string_view name, std::string_view value) {
    entry.append(name).append("=").append(value).append("\n");
  };
  key("Type", "Application");
  key("Name", "Spinfolio");
  key("Comment", EscapedString(texts.purposeEnglish));
  key("Comment[pl]", EscapedString(texts.purposePolish));
  // The string escape applies on top of the quoting, so a backslash of the path is written four
  // times.
  key("Exec", EscapedString(QuotedExecArgument(programPath) + " %f"));
  key("Icon", kIconName);
  key("Terminal", "false");
  key("MimeType", std::string(kArchiveMimeType) + ";");
  key("Categories", "Utility;Archiving;");
  // Words an application menu's search finds the program by, besides its name and comment.
  key("Keywords", "CD;DVD;disc;catalog;");
  key("Keywords[pl]", "CD;DVD;płyta;płyty;katalog;");
  return entry;
}

std::string WithDefaultApplication(std::string_view mimeapps) {
  const std::string_view lineBreak =
      mimeapps.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  const std::string ours = std::string(kArchiveMimeType) + "=" + std::string(kDesktopFileName);

  std::string result;
  result.reserve(mimeapps.size() + ours.size() + kDefaultsSection.size() + 4);
  bool inDefaults = false;
  bool inFirstDefaults = false;
  bool replaced = false;
  std::optional<std::size_t> insertAt;  // after the last non-blank line of the first section
  std::size_t start = 0;
  while (start < mimeapps.size()) {
    const auto end = mimeapps.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? mimeapps.size() : end + 1;
    const std::string_view line = mimeapps.substr(start, next - start);
    std::string_view text = line;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    const std::string_view trimmed = Trimmed(text);
    start = next;

    if (trimmed.starts_with('[')) {
      inDefaults = trimmed == kDefaultsSection;
      inFirstDefaults = inDefaults && !insertAt;
      result.append(line);
      if (inFirstDefaults) insertAt = result.size();
      continue;
    }
    if (inDefaults && KeyOf(trimmed) == kArchiveMimeType) {
      // The line's own ending is kept, or the lack of one at the end of the file.
      result.append(ours).append(line.substr(text.size()));
      replaced = true;
    } else {
      result.append(line);
    }
    if (inFirstDefaults && !trimmed.empty()) insertAt = result.size();
  }
  if (replaced) return result;

  const bool endsOpen = !result.empty() && result.back() != '\n';
  if (insertAt) {
    // Only the file's last line can lack its ending; the new line then ends the file the same.
    const bool atOpenEnd = *insertAt == result.size() && endsOpen;
    const std::string added =
        atOpenEnd ? std::string(lineBreak) + ours : ours + std::string(lineBreak);
    result.insert(*insertAt, added);
    return result;
  }
  if (endsOpen) result.append(lineBreak);
  // A blank line sets the new section apart, unless the file already ends in one.
  if (!result.empty() && !result.ends_with("\n\n") && !result.ends_with("\n\r\n")) {
    result.append(lineBreak);
  }
  result.append(kDefaultsSection).append(lineBreak).append(ours).append(lineBreak);
  return result;
}

}  // namespace spinfolio
