/*
 * Builds the message shown after a read from its scan report. It gives a sentence on renamed
 * names, then one on unreadable folders, followed by up to ten folder names, one per line, and a
 * closing count of the rest. Names are decoded with the given code page, and a report with nothing
 * renamed and nothing unreadable gives an empty text.
 */
#include "acquire/reading_messages.h"

#include <algorithm>

#include "shell/string_table.h"

namespace spinfolio {
namespace {

// The most unreadable folders a message names.
constexpr std::size_t kNamedFolders = 10;

// Polish nouns after a number: 2, 3, 4, 22, ... take one form, 5 to 21, 25, ... another.
bool PolishFew(std::size_t n) {
  // Example: 3, 22 and 104 give true, while 5, 12, 14 and 112 give false.
  return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
}

}  // namespace

QString ScanReportText(const ScanReport& report, Language language, const CodePage& codePage) {
  QString text;
  if (const std::size_t renamed = report.renamedNames; renamed == 1) {
    text += LocalText(TextId::RenamedOneName, language);
  } else if (renamed > 1) {
    text += LocalText(TextId::RenamedNames, language).arg(renamed);
  }
  const std::vector<std::string>& folders = report.unreadableFolders;
  if (folders.empty()) return text;
  const std::size_t count = folders.size();
  text += count == 1 ? LocalText(TextId::UnreadableOneFolder, language)
                     : LocalText(TextId::UnreadableFolders, language).arg(count);
  const std::size_t named = std::min(count, kNamedFolders);
  for (std::size_t i = 0; i < named; ++i) {
    text += QLatin1Char('\n');
    text += codePage.decode(folders[i]);
  }
  if (const std::size_t more = count - named; more > 0) {
    // Example: 13 folders name 10 and leave 3, which takes the few form; 16 leave 6, which takes
    // the many form. The form is chosen this way whatever the language.
    const TextId moreText = more == 1         ? TextId::OneMoreFolder
                            : PolishFew(more) ? TextId::FewMoreFolders
                                              : TextId::ManyMoreFolders;
    text += QLatin1Char('\n') + LocalText(moreText, language).arg(more);
  }
  return text;
}

}  // namespace spinfolio
