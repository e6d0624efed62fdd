/*
 * Builds the clipboard text from the chosen rows of the content list, using each entry's path and
 * size tags, and decodes the whole text once through the code page.
 */
#include "browse/clipboard_names.h"

#include "catalog/reading_rules.h"

namespace spinfolio {

QString NamesForClipboard(const PackedLines& entries, const std::vector<int>& rows,
                          const CodePage& codePage) {
  std::string text;
  for (const int row : rows) {
    // Rows that are negative or past the list's end are skipped, so a stale selection adds
    // nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= entries.size()) continue;
    const std::string_view entry = entries[static_cast<std::size_t>(row)];
    text += TagValue(entry, "<n>");
    if (const std::string size = TagValue(entry, "<r>"); !size.empty()) {
      text += '\t';
      text += size;
    }
    text += '\n';
  }
  return codePage.decode(text);
}

}  // namespace spinfolio
