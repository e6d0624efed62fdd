#pragma once

// The contents of the files that tie archive files to the program on a freedesktop desktop: the
// MIME package, the desktop entry and the default-application line of mimeapps.list.

#include <string>
#include <string_view>

namespace spinfolio {

inline constexpr std::string_view kArchiveMimeType = "application/x-spinfolio-archive";
inline constexpr std::string_view kDesktopFileName = "spinfolio.desktop";
inline constexpr std::string_view kMimePackageFileName = "spinfolio.xml";
inline constexpr std::string_view kIconName = "spinfolio";

/// The texts the files carry, UTF-8, in English and Polish.
struct AssociationTexts {
  std::string typeEnglish;  // what an archive file is, as file managers show it
  std::string typePolish;
  std::string purposeEnglish;  // what the program does, the desktop entry's comment
  std::string purposePolish;
};

/// The shared-mime-info package: the type, its comments, its icon, the "*.sfa" glob and the
/// magic of the archive's first bytes.
std::string MimePackage(const AssociationTexts& texts);

/// The desktop entry that opens an archive with the program at programPath.
std::string DesktopEntry(std::string_view programPath, const AssociationTexts& texts);

/// A path as one quoted argument of a desktop entry's Exec key, before the key's value is
/// escaped as a string: inside double quotes, with '"', '`', '$' and '\' backslash-escaped and
/// '%' doubled.
std::string QuotedExecArgument(std::string_view path);

/// A value of a desktop entry or key file escaped as a string: backslash, newline, tab and
/// carriage return written as "\\", "\n", "\t" and "\r".
std::string EscapedString(std::string_view value);

/// The bytes of mimeapps.list with the program as the archive type's default: an existing line
/// for the type under [Default Applications] is replaced, else the line is added to that section,
/// which is added at the end when missing. Every other byte is kept.
std::string WithDefaultApplication(std::string_view mimeapps);

}  // namespace spinfolio
