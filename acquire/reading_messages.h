#pragma once

#include <QString>

#include "acquire/disc_scanner.h"
#include "common/language.h"
#include "platform/code_page.h"

namespace spinfolio {

/// The paragraphs the read command adds to its message for a report, each starting with an empty
/// line; empty when there is nothing to tell. Up to ten unreadable folders are named.
QString ScanReportText(const ScanReport& report, Language language, const CodePage& codePage);

}  // namespace spinfolio
