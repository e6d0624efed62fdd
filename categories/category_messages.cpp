#include "categories/category_messages.h"

#include "platform/code_page.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

constexpr int kNameTitleChange = 307;
constexpr int kNamePrompt = 308;
constexpr int kWrongName = 309;
constexpr int kNameTitleAdd = 310;

QString InLanguage(Language language, const QString& english, const QString& polish) {
  return language == Language::English ? english : polish;
}

}  // namespace

MessageRequest DamagedMemberFile(const std::string& file, Language language) {
  return {
      InLanguage(language,
                 QStringLiteral("The category file \"%1\" is damaged; lines that are not disc "
                                "numbers were left out."),
                 QStringLiteral("Plik kategorii \"%1\" jest uszkodzony; pominięto wiersze, które "
                                "nie są numerami płyt."))
          .arg(NativeText(file)),
      LocalText(kCaptionError, language), MessageIcon::Warning, MessageButtons::Ok};
}

MessageRequest WrongCategoryName(Language language) {
  return {LocalText(kWrongName, language), LocalText(kCaptionInformation, language),
          MessageIcon::Warning, MessageButtons::Ok};
}

MessageRequest CategoryAdded(const QString& name, Language language) {
  return {InLanguage(language, QStringLiteral("New category \"%1\" has been added to catalogue"),
                     QStringLiteral("Do katalogu dodano kategorię \"%1\""))
              .arg(name),
          InLanguage(language, QStringLiteral("Information"), QStringLiteral("Informacja")),
          MessageIcon::Information, MessageButtons::Ok};
}

MessageRequest RemovalQuestion(const QString& name, Language language) {
  return {QStringLiteral("Czy napewno usunąć kategorię \"%1\" z katalogu ?").arg(name),
          LocalText(kCaptionQuestion, language), MessageIcon::Question, MessageButtons::YesNo};
}

MessageRequest StoredMembers(const QString& category, const QStringList& discs, Language language) {
  QString text =
      InLanguage(language, QStringLiteral("Categorie \"%1\" contains following CDs :\n\n"),
                 QStringLiteral("W kategorii \"%1\" zapisano następujące płyty :\n\n"))
          .arg(category);
  for (const QString& disc : discs) text += disc + QLatin1Char('\n');
  return {text, LocalText(kCaptionInformation, language), MessageIcon::Information,
          MessageButtons::Ok};
}

TextPromptRequest NewCategoryPrompt(Language language) {
  return {LocalText(kNameTitleAdd, language), LocalText(kNamePrompt, language), {}};
}

TextPromptRequest RenamePrompt(const QString& current, Language language) {
  return {LocalText(kNameTitleChange, language), LocalText(kNamePrompt, language), current};
}

}  // namespace spinfolio
