// The files that tie archive files to the program: the MIME package parses and recognises a
// real archive by its first bytes, the desktop entry quotes the program's path, and the
// default-application line goes into mimeapps.list with every other byte kept.

#include "platform/association_files.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include "archive/archive_format.h"
#include "archive/zlib_stream.h"
#include "tests/association/installed_tool.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

// The ampersand has to be escaped in the XML and come back whole when parsed, and the Polish texts
// carry letters outside ASCII.
const AssociationTexts kTexts{.typeEnglish = "Catalog archive & more",
                              .typePolish = "Archiwum katalogu",
                              .purposeEnglish = "Catalogues discs",
                              .purposePolish = "Katalog płyt"};

// Holds only the parts of the package that the tests compare; the type is overwritten by each
// mime-type element, so the last one wins.
struct ParsedPackage {
  QString type;
  QStringList globs;
  QStringList comments;  // "lang:text", the English one without a language
  QStringList magic;     // the big16 values at offset 0
};

// Looks only at start elements and checks the namespace and the match attributes on the way, so a
// package with extra elements still parses.
ParsedPackage Parse(const std::string& package) {
  ParsedPackage parsed;
  QXmlStreamReader xml(QByteArray::fromStdString(package));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attributes = xml.attributes();
    if (xml.name() == QLatin1String("mime-info")) {
      EXPECT_EQ(xml.namespaceUri(),
                QLatin1String("http://www.freedesktop.org/standards/shared-mime-info"));
    } else if (xml.name() == QLatin1String("mime-type")) {
      parsed.type = attributes.value(QLatin1String("type")).toString();
    } else if (xml.name() == QLatin1String("glob")) {
      parsed.globs << attributes.value(QLatin1String("pattern")).toString();
    } else if (xml.name() == QLatin1String("comment")) {
      const QString language = attributes.value(QLatin1String("xml:lang")).toString();
      // A comment without xml:lang gives an empty language, so the English text is stored as
      // ":text"; readElementText also consumes the element's end.
      parsed.comments << language + QLatin1Char(':') + xml.readElementText();
    } else if (xml.name() == QLatin1String("match")) {
      // Every match must be a two-byte big-endian value at the very start of the file, which is
      // what the test of levels compares against.
      EXPECT_EQ(attributes.value(QLatin1String("type")), QLatin1String("big16"));
      EXPECT_EQ(attributes.value(QLatin1String("offset")), QLatin1String("0"));
      parsed.magic << attributes.value(QLatin1String("value")).toString();
    }
  }
  // On malformed XML atEnd turns true at the error and the loop stops, so the error is only seen
  // here.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return parsed;
}

TEST(MimePackage, IsWellFormedAndNamesTheTypeItsGlobAndComments) {
  const ParsedPackage parsed = Parse(MimePackage(kTexts));
  EXPECT_EQ(parsed.type, QLatin1String("application/x-spinfolio-archive"));
  EXPECT_EQ(parsed.globs, QStringList{QStringLiteral("*.sfa")});
  EXPECT_EQ(parsed.comments, (QStringList{QStringLiteral(":Catalog archive & more"),
                                          QStringLiteral("pl:Archiwum katalogu")}));
}

// An archive written at each compression level the options offer starts with bytes the magic
// names, so a renamed archive is still recognised.
TEST(MimePackage, ItsMagicMatchesArchivesOfEveryLevel) {
  const QStringList magic = Parse(MimePackage(kTexts)).magic;
  TempDir dir;
  const archive::HeaderBytes header = archive::EncodeHeader("Discs", 0);
  WriteFile(dir / "container", std::string_view(header.data(), header.size()));
  // -1 is zlib's default level; the zlib header's second byte changes with the level, so each
  // level must have its own value in the magic.
  for (const int level : {-1, 0, 1, 9}) {
    SCOPED_TRACE(level);
    const std::string archive = dir / ("level" + std::to_string(level) + ".sfa");
    ASSERT_EQ(archive::DeflateFile(dir / "container", archive, level), 0);
    const std::string bytes = ReadFile(archive);
    ASSERT_GE(bytes.size(), 2u);
    // The first two bytes read as one big-endian number; for example 0x78 then 0x9C gives 0x789c.
    const unsigned first =
        static_cast<unsigned char>(bytes[0]) * 256u + static_cast<unsigned char>(bytes[1]);
    // Formatted as "0x" and four lowercase hex digits padded with zeros, so the package must write
    // its values in that same form for the lookup to match.
    EXPECT_TRUE(magic.contains(QStringLiteral("0x%1").arg(first, 4, 16, QLatin1Char('0'))))
        << magic.join(QLatin1Char(' ')).toStdString();
  }
}

TEST(DesktopEntry, HoldsTheKeysOfAnApplicationOpeningArchives) {
  // The whole entry is compared, so any change of key order, line break or text fails here.
  EXPECT_EQ(DesktopEntry("/opt/spinfolio/spinfolio", kTexts),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Spinfolio\n"
            "Comment=Catalogues discs\n"
            "Comment[pl]=Katalog płyt\n"
            "Exec=\"/opt/spinfolio/spinfolio\" %f\n"
            "Icon=spinfolio\n"
            "Terminal=false\n"
            "MimeType=application/x-spinfolio-archive;\n"
            "Categories=Utility;Archiving;\n"
            "Keywords=CD;DVD;disc;catalog;\n"
            "Keywords[pl]=CD;DVD;płyta;płyty;katalog;\n");
}

// The quoted path passes desktop-file-validate where it is installed.
TEST(DesktopEntry, QuotesTheProgramPathInExec) {
  const TempDir dir;
  struct Case {
    std::string_view path;
    std::string_view exec;  // the line as written in the file
  };
  for (const Case c : {
           Case{"/home/a b/spinfolio", R"(Exec="/home/a b/spinfolio" %f)"},
           Case{"/opt/$HOME/`x`/spin", R"(Exec="/opt/\\$HOME/\\`x\\`/spin" %f)"},
           Case{R"(/opt/say "hi"/spin)", R"(Exec="/opt/say \\"hi\\"/spin" %f)"},
           Case{R"(/opt/back\slash/spin)", R"(Exec="/opt/back\\\\slash/spin" %f)"},
           Case{"/opt/100%/spin", R"(Exec="/opt/100%%/spin" %f)"},
           Case{"/opt/a;b'c&d/spin", R"(Exec="/opt/a;b'c&d/spin" %f)"},
       }) {
    SCOPED_TRACE(c.path);
    const std::string entry = DesktopEntry(c.path, kTexts);
    // The surrounding line breaks make the whole Exec line match, not just a part of it.
    EXPECT_NE(entry.find("\n" + std::string(c.exec) + "\n"), std::string::npos) << entry;
    WriteFile(dir / "spinfolio.desktop", entry);
    // Without the tool installed only the text check above runs.
    if (const auto validation = RunInstalledTool(
            "desktop-file-validate", {QString::fromStdString(dir / "spinfolio.desktop")})) {
      EXPECT_EQ(validation->exitCode, 0) << validation->output;
    }
  }
}

TEST(DefaultApplication, GoesIntoMimeappsListKeepingEveryOtherByte) {
  constexpr std::string_view ours = "application/x-spinfolio-archive=spinfolio.desktop";
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const std::string line = std::string(ours);
  // The cases cover a new section appended after a blank line in the file's own line-break style,
  // our line inserted after the section's last non-blank line (a comment line included), and an
  // existing key with spaces round "=" replaced while our type under Removed Associations is left
  // alone.
  const Case cases[] = {
      {"no file", "", "[Default Applications]\n" + line + "\n"},
      {"no section", "[Added Associations]\ntext/plain=gedit.desktop;\n",
       "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n" + line + "\n"},
      {"no section, no final break, CR LF", "# mine\r\n[Added Associations]\r\nx/y=z.desktop;",
       "# mine\r\n[Added Associations]\r\nx/y=z.desktop;\r\n\r\n[Default Applications]\r\n" + line +
           "\r\n"},
      {"added at the end of the section, before its blank lines",
       "[Default Applications]\ntext/plain=a.desktop\n  # note\n\n[Removed Associations]\n"
       "application/x-spinfolio-archive=old.desktop;\n",
       "[Default Applications]\ntext/plain=a.desktop\n  # note\n" + line +
           "\n\n[Removed Associations]\napplication/x-spinfolio-archive=old.desktop;\n"},
      {"added to a last section without a final break",
       "[Default Applications]\ntext/plain=a.desktop",
       "[Default Applications]\ntext/plain=a.desktop\n" + line},
      {"an existing line replaced, its CR LF kept",
       "[Default Applications]\r\napplication/x-spinfolio-archive = other.desktop;\r\n"
       "text/plain=a.desktop\r\n",
       "[Default Applications]\r\n" + line + "\r\ntext/plain=a.desktop\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The result must match byte for byte, line breaks and missing final break included.
    EXPECT_EQ(WithDefaultApplication(c.before), c.after);
    // Once there, a second run changes nothing.
    EXPECT_EQ(WithDefaultApplication(c.after), c.after);
  }
}

}  // namespace
}  // namespace spinfolio::test
