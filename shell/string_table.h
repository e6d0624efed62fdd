#pragma once

#include <QString>

#include "common/language.h"
#include "shell/text_ids.h"

namespace spinfolio {

/// The numbered texts of the program: Polish under 101 to 349 and 501 to 599, English under the
/// same number + 100. An unknown number gives an empty text.
QString Text(int number);
QString Text(TextId id);

/// The text named by id in the language: the Polish one, or the English one under its number + 100.
QString LocalText(TextId id, Language language);

}  // namespace spinfolio
