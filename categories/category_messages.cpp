/*
 * Builds the message boxes and text prompts that the category views hand to Dialogs. Each one
 * takes its text and caption from the string table in the chosen language, and fills the
 * "%1"-style placeholder through QString::arg where there is one. A box's icon and buttons match
 * its purpose: warnings and information get Ok, and the removal question gets Yes and No so the
 * caller can compare the answer.
 */
#include "categories/category_messages.h"

#include "platform/code_page.h"
#include "shell/string_table.h"

namespace spinfolio {

// The member file's path is turned into text with NativeText before it goes into the message, so
// its bytes are read as a file name rather than as catalog text.
MessageRequest DamagedMemberFile(const std::string& file, Language language) {
  return {LocalText(TextId::DamagedMemberFile, language).arg(NativeText(file)),
          LocalText(TextId::CaptionError, language), MessageIcon::Warning, MessageButtons::Ok};
}

MessageRequest WrongCategoryName(Language language) {
  return {LocalText(TextId::WrongCategoryName, language),
          LocalText(TextId::CaptionInformation, language), MessageIcon::Warning,
          MessageButtons::Ok};
}

MessageRequest CategoryAdded(const QString& name, Language language) {
  return {LocalText(TextId::CategoryAdded, language).arg(name),
          LocalText(TextId::CaptionInformation, language), MessageIcon::Information,
          MessageButtons::Ok};
}

MessageRequest RemovalQuestion(const QString& name, Language language) {
  return {LocalText(TextId::CategoryRemovalQuestion, language).arg(name),
          LocalText(TextId::CaptionQuestion, language), MessageIcon::Question,
          MessageButtons::YesNo};
}

// The disc names follow the localized header, each ending in a newline. With an empty list only
// the header is left.
MessageRequest StoredMembers(const QString& category, const QStringList& discs, Language language) {
  QString text = LocalText(TextId::CategoryStored, language).arg(category);
  for (const QString& disc : discs) text += disc + QLatin1Char('\n');
  return {text, LocalText(TextId::CaptionInformation, language), MessageIcon::Information,
          MessageButtons::Ok};
}

// The empty third field leaves the input box blank. RenamePrompt fills it with the current name
// instead.
TextPromptRequest NewCategoryPrompt(Language language) {
  return {LocalText(TextId::CategoryAddTitle, language),
          LocalText(TextId::CategoryNamePrompt, language),
          {}};
}

TextPromptRequest RenamePrompt(const QString& current, Language language) {
  return {LocalText(TextId::CategoryRenameTitle, language),
          LocalText(TextId::CategoryNamePrompt, language), current};
}

}  // namespace spinfolio
