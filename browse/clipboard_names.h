#pragma once

#include <QString>
#include <vector>

#include "common/packed_lines.h"
#include "platform/code_page.h"

namespace spinfolio {

/// The names of content entries for the clipboard, one line each in the order of the rows: the
/// whole path, then a tab and the size text when the entry has one, then a line feed (no carriage
/// return). Rows outside the list are passed over.
QString NamesForClipboard(const PackedLines& entries, const std::vector<int>& rows,
                          const CodePage& codePage);

}  // namespace spinfolio
