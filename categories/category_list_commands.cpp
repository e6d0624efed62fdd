// The commands of the category list's context menu: adding, renaming, removing and moving a
// category. Each announces the rewritten list through the open catalog, so that the categories
// page keeps showing its category.

#include <QListView>

#include "catalog/categories.h"
#include "catalog/open_catalog.h"
#include "categories/category_editor.h"
#include "categories/category_messages.h"
#include "common/catalog_names.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "shell/busy_cursor.h"
#include "shell/failure_messages.h"
#include "shell/preferences.h"

namespace spinfolio {
namespace {

// Add passes -1, and rename passes the index of the category it renames. That index goes to the
// free-name check together with the encoded name.
bool IsNameAccepted(const std::string& catalogFolder, const std::string& name, int skipIndex) {
  return IsCategoryNameUsable(name) && IsCategoryNameFree(catalogFolder, name, skipIndex);
}

}  // namespace

// The typed name is encoded to the system code page before it is checked and stored, so the checks
// see the same bytes the catalog files hold. A cancelled prompt changes nothing.
void CategoryEditor::addCategory() {
  const std::optional<QString> typed =
      dialogs_.askText(this, NewCategoryPrompt(preferences_.language));
  if (!typed) return;
  const std::string folder = catalog_.catalogFolder();
  const std::string name = CodePage::System().encode(*typed);
  if (!IsNameAccepted(folder, name, -1)) {
    dialogs_.showMessage(this, WrongCategoryName(preferences_.language));
    return;
  }
  BusyCursor busy;
  const CategoryListChange change = AddCategory(folder, name);
  if (change.failure) {
    busy.end();
    dialogs_.showMessage(this, FileWriteFailure(*change.failure, preferences_.language));
    return;
  }
  // The new category is the last in the returned list. With four categories returned, added is 3.
  const int added = static_cast<int>(change.categories.size()) - 1;
  // The catalog takes the new list first, so the list view has the new row before pickCategory
  // selects it. The quiet pick is then followed by an explicit reloadTicks.
  catalog_.replaceCategories(change.categories, {CategoryEdit::Kind::Added, added});
  pickCategory(added);
  reloadTicks();
  catalog_.noteChanged();
  busy.end();
  dialogs_.showMessage(this, CategoryAdded(CodePage::System().decode(name), preferences_.language));
}

// The current name is read from the category list file in the folder. If that file cannot be read,
// an empty set of lines is used. Rename shows no busy cursor, and its failures end in a
// write-failure message.
void CategoryEditor::renameCategory() {
  const int category = pickedCategory();
  if (category < 0) return;
  const std::string folder = catalog_.catalogFolder();
  const std::string current =
      CategoryNameAt(ReadLinesOrEmpty(folder + kCategoryListFile), category);
  const std::optional<QString> typed = dialogs_.askText(
      this, RenamePrompt(CodePage::System().decode(current), preferences_.language));
  if (!typed) return;
  const std::string name = CodePage::System().encode(*typed);
  if (!IsNameAccepted(folder, name, category)) {
    dialogs_.showMessage(this, WrongCategoryName(preferences_.language));
    return;
  }
  const CategoryListChange change = RenameCategory(folder, category, name);
  if (change.failure) {
    dialogs_.showMessage(this, FileWriteFailure(*change.failure, preferences_.language));
    return;
  }
  catalog_.replaceCategories(change.categories, {CategoryEdit::Kind::Renamed, category});
  pickCategory(category);
  reloadTicks();
  catalog_.noteChanged();
}

void CategoryEditor::removeCategory() {
  const int category = pickedCategory();
  if (category < 0) return;
  const QString name =
      CodePage::System().decode(CategoryNameAt(catalog_.categoryLines(), category));
  if (dialogs_.showMessage(this, RemovalQuestion(name, preferences_.language)) !=
      MessageAnswer::Yes) {
    return;
  }
  BusyCursor busy;
  const CategoryListChange change = RemoveCategory(catalog_.catalogFolder(), category);
  if (change.failure) {
    busy.end();
    dialogs_.showMessage(this, FileWriteFailure(*change.failure, preferences_.language));
    return;
  }
  const int count = static_cast<int>(change.categories.size());
  catalog_.replaceCategories(change.categories, {CategoryEdit::Kind::Removed, category});
  // The ticks belonged to the removed category, so they are dropped even when no category is left
  // to pick.
  discs_->clear();
  // The category that took the removed one's row is picked, or the one above the last.
  if (count > 0) {
    // With five categories, removing row 4 leaves a count of 4. Since category equals count, row 3
    // is picked. Removing row 1 picks row 1, which now holds the former row 2.
    pickCategory(category == count ? category - 1 : category);
    reloadTicks();
  }
  catalog_.noteChanged();
}

void CategoryEditor::moveCategory(CategoryMove move) {
  const int category = pickedCategory();
  const int neighbour = move == CategoryMove::Up ? category - 1 : category + 1;
  // A category at row 0 moving up gets neighbour -1, and the last row moving down gets neighbour
  // equal to the count. Both return here, as does a missing pick (category -1).
  if (category < 0 || neighbour < 0 || neighbour >= catalog_.categoryCount()) return;
  BusyCursor busy;
  const CategoryListChange change = MoveCategory(catalog_.catalogFolder(), category, move);
  if (change.failure) {
    busy.end();
    dialogs_.showMessage(this, FileWriteFailure(*change.failure, preferences_.language));
    return;
  }
  catalog_.replaceCategories(change.categories, {CategoryEdit::Kind::Moved, category, neighbour});
  // The pick moves to the neighbour's row, and its ticks are then loaded from that row's member
  // file.
  pickCategory(neighbour);
  reloadTicks();
  busy.end();
  catalog_.noteChanged();
}

}  // namespace spinfolio
