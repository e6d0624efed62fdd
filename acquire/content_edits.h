#pragma once

#include <QLocale>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_lines.h"
#include "common/text_file.h"
#include "platform/code_page.h"

namespace spinfolio {

/// False when a typed name or size text would break a content line: it holds a line break (LF),
/// a carriage return, or one of the tag texts "<n>", "</n>", "<r>", "</r>".
bool IsEntryTextSafe(std::string_view text);

/// "<n>" name "</n>", followed by "<r>" size "</r>" when the size is not empty (taken as typed).
std::string NewContentEntry(std::string_view name, std::string_view size);

/// The entry with the text between the first "<n>" and the first "</n>" after it replaced by the
/// name; an entry without "<n>" (or without "</n>" after it) comes back unchanged.
std::string RenamedEntry(std::string_view entry, std::string_view name);

/// Each selected line moves up one place and stays selected; an unselected line directly above
/// a run of selected ones ends below the run. `selected` has one flag per line. Nothing moves and
/// false comes back when no line is selected, there are fewer than two lines, the first line is
/// selected, or the flags do not match the lines in number.
bool MoveSelectedUp(Lines& lines, std::vector<bool>& selected);
bool MoveSelectedUp(PackedLines& lines, std::vector<bool>& selected);

/// The mirror image of MoveSelectedUp: nothing moves when no line is selected, there are fewer
/// than two lines, the last line is selected, or the flags do not match the lines in number.
bool MoveSelectedDown(Lines& lines, std::vector<bool>& selected);
bool MoveSelectedDown(PackedLines& lines, std::vector<bool>& selected);

/// Removes the selected lines, keeping the order of the others; lines without a flag stay.
void RemoveSelected(Lines& lines, const std::vector<bool>& selected);
void RemoveSelected(PackedLines& lines, const std::vector<bool>& selected);

/// Sorts ascending, whole lines compared without regard to letter case by the locale's collation,
/// the lines decoded from the code page; lines that compare equal keep their order.
void SortEntries(Lines& lines, const CodePage& codePage, const QLocale& locale);
void SortEntries(PackedLines& lines, const CodePage& codePage, const QLocale& locale);

}  // namespace spinfolio
