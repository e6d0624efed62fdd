#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace spinfolio::archive {

// The lines of older catalogs and their current form. Only the tag values carry over; where the
// older tags stand on the line does not matter.

/// An older list: its first line holds "</nazwa>".
bool IsOlderList(std::string_view firstLine);

// Each conversion appends the current line (without its line break) to out.

/// '<nazwa>Gry</nazwa>' becomes '<n>Gry</n>'.
void CategoryLineFromOlder(std::string_view line, std::string& out);
/// The name, then "<p>" when the disc was lent ("<pozj>"), then the borrower ("<komup>").
void DiscLineFromOlder(std::string_view line, std::string& out);
/// The path, then its size ("<rozm>") when that is not empty.
void ContentLineFromOlder(std::string_view line, std::string& out);

using LineConversion = void (*)(std::string_view line, std::string& out);

/// Rewrites a file of the catalog folder line by line through a replacing file, so that a
/// failure leaves it as it was. A missing file is left missing. The system's reason of a failure.
std::error_code ConvertFileLines(const std::string& file, LineConversion convert);

/// The number of lines of a text file; 0 when it is missing or unreadable.
std::size_t CountLines(const std::string& file);

}  // namespace spinfolio::archive
