/*
 * Builds the error box for a failed file write: the localized message filled with the file's
 * native name and the system's reason, with an error icon and an OK button.
 */
#include "shell/failure_messages.h"

#include "platform/code_page.h"
#include "shell/string_table.h"

namespace spinfolio {

MessageRequest FileWriteFailure(const FileFailure& failure, Language language) {
  return {LocalText(TextId::FileWriteFailure, language)
              .arg(NativeText(failure.file), QString::fromLocal8Bit(failure.reason.message())),
          LocalText(TextId::CaptionError, language), MessageIcon::Error, MessageButtons::Ok};
}

}  // namespace spinfolio
