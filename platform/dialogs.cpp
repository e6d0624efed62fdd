/*
 * Builds the warning shown when a required library is missing. It is worded in English for
 * Language::English and in Polish for any other language, and has an OK button.
 */
#include "platform/dialogs.h"

namespace spinfolio {

MessageRequest MissingLibraryWarning(const QString& libraryFileName, Language language) {
  if (language == Language::English) {
    return {QStringLiteral("The required library '%1' was not found").arg(libraryFileName),
            QStringLiteral("Warning"), MessageIcon::Warning, MessageButtons::Ok};
  }
  return {QStringLiteral("Nie znaleziono wymaganej biblioteki '%1'").arg(libraryFileName),
          QStringLiteral("Ostrzeżenie"), MessageIcon::Warning, MessageButtons::Ok};
}

}  // namespace spinfolio
