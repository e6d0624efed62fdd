#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "common/language.h"
#include "platform/dialogs.h"

namespace spinfolio {

// The boxes and prompts of the category views.

/// A category's member file held lines that are no disc numbers; they were left out.
MessageRequest DamagedMemberFile(const std::string& file, Language language);
/// A typed name that cannot be a category's: empty, unusable or taken.
MessageRequest WrongCategoryName(Language language);
/// The category of the name was added to the catalog.
MessageRequest CategoryAdded(const QString& name, Language language);
/// Asks whether the category of the name is to be removed; Polish in both languages.
MessageRequest RemovalQuestion(const QString& name, Language language);
/// The discs now stored in the category of the name, one a line.
MessageRequest StoredMembers(const QString& category, const QStringList& discs, Language language);

/// Asks for the name of a new category.
TextPromptRequest NewCategoryPrompt(Language language);
/// Asks for a new name of the category, offering its current one.
TextPromptRequest RenamePrompt(const QString& current, Language language);

}  // namespace spinfolio
