// The hand edits of the pending content list, chosen in the content lists' context menu: add,
// rename, remove, sort and move entries. In change mode each edit is written to the chosen disc's
// content list at once.

#include <QComboBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QLocale>

#include "acquire/content_edits.h"
#include "acquire/disc_view.h"
#include "catalog/catalog_files.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "catalog/reading_rules.h"
#include "common/catalog_names.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "shell/busy_cursor.h"
#include "shell/failure_messages.h"
#include "shell/picture_button.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {

// Both rules are lambdas holding this, so they must not outlive the view. Editing is refused while
// reading_ is set; otherwise change mode needs a chosen disc (QComboBox gives -1 when none is),
// and outside change mode editing follows whether the file command is shown.
PendingListRules DiscView::pendingListRules() const {
  // No edit while a read runs: the window's shortcuts still reach the list then.
  return {.editingAllowed =
              [this] {
                if (reading_) return false;
                return changeMode() ? discChooser_->currentIndex() >= 0 : !fileCommand_->isHidden();
              },
          .changeMode = [this] { return changeMode(); }};
}

// MoveUp and MoveDown share one handler, which takes the edit back to pick the direction; a value
// outside these cases falls through and does nothing.
void DiscView::editContent(ContentEdit edit) {
  switch (edit) {
    case ContentEdit::Add:
      return addEntry();
    case ContentEdit::Rename:
      return renameEntry();
    case ContentEdit::Remove:
      return removeEntries();
    case ContentEdit::Sort:
      return sortEntries();
    case ContentEdit::MoveUp:
    case ContentEdit::MoveDown:
      return moveEntries(edit);
  }
}

// Callers pass the text already encoded to the system code page, so the check sees the bytes that
// would be stored; on refusal a warning box is shown before false is returned.
bool DiscView::acceptsEntryText(const std::string& text) {
  if (IsEntryTextSafe(text)) return true;
  dialogs_.showMessage(window(), {LocalText(TextId::WrongFileText, prefs_.language),
                                  LocalText(TextId::WrongFileTextCaption, prefs_.language),
                                  MessageIcon::Warning, MessageButtons::Ok});
  return false;
}

void DiscView::addEntry() {
  const CodePage& codePage = CodePage::System();
  const Language language = prefs_.language;
  const std::optional<QString> name = dialogs_.askText(
      window(),
      {LocalText(TextId::NewFileTitle, language), LocalText(TextId::NewFilePrompt, language), {}});
  // A cancelled prompt or an empty name ends the add before the size is asked.
  if (!name || name->isEmpty()) return;
  const std::string encodedName = codePage.encode(*name);
  if (!acceptsEntryText(encodedName)) return;
  const std::optional<QString> size =
      dialogs_.askText(window(), {LocalText(TextId::NewFileSizeTitle, language),
                                  LocalText(TextId::NewFileSizePrompt, language),
                                  {}});
  // A cancelled size prompt gives an empty size, which is put to the same check as a typed one.
  const std::string encodedSize = size ? codePage.encode(*size) : std::string();
  if (!acceptsEntryText(encodedSize)) return;
  // The new entry goes to the end of the list.
  pendingContent_->appendLine(NewContentEntry(encodedName, encodedSize));
  storeEditedList();
}

void DiscView::renameEntry() {
  const QModelIndex current = contentList_->currentIndex();
  // Rename works on the current row, not on the selection, and does nothing when no row is
  // current.
  if (!current.isValid()) return;
  const CodePage& codePage = CodePage::System();
  // A copy: the prompt below runs an event loop.
  const std::string entry(pendingContent_->lines()[static_cast<std::size_t>(current.row())]);
  // The old name is the entry's <n> tag, decoded for the prompt, where it is offered as the
  // default text.
  const QString oldName = codePage.decode(TagValue(entry, "<n>"));
  const std::optional<QString> name =
      dialogs_.askText(window(), {LocalText(TextId::RenameFileTitle, prefs_.language),
                                  LocalText(TextId::RenameFilePrompt, prefs_.language), oldName});
  // Cancel offers the old name back: nothing changes.
  if (!name || *name == oldName) return;
  const std::string encodedName = codePage.encode(*name);
  if (!acceptsEntryText(encodedName)) return;
  pendingContent_->setLine(current.row(), RenamedEntry(entry, encodedName));
  storeEditedList();
}

void DiscView::removeEntries() {
  // An empty list skips the question; with rows but none selected the question is still asked.
  if (pendingContent_->rowCount() == 0) return;
  const MessageAnswer answer =
      dialogs_.showMessage(window(), {LocalText(TextId::RemoveFilesQuestion, prefs_.language),
                                      LocalText(TextId::CaptionQuestion, prefs_.language),
                                      MessageIcon::Question, MessageButtons::YesNo});
  if (answer != MessageAnswer::Yes) return;
  const BusyCursor busy;
  // The edit is made on a copy and the whole list is put back at once, with the rows to drop given
  // as the mask from selectedRows.
  PackedLines lines = pendingContent_->lines();
  RemoveSelected(lines, selectedRows());
  pendingContent_->setLines(std::move(lines));
  storeEditedList();
}

void DiscView::sortEntries() {
  const BusyCursor busy;
  PackedLines lines = pendingContent_->lines();
  SortEntries(lines, CodePage::System(), QLocale::system());
  pendingContent_->setLines(std::move(lines));
  storeEditedList();
}

void DiscView::moveEntries(ContentEdit direction) {
  PackedLines lines = pendingContent_->lines();
  // The mask is passed as writable and reselected afterwards, so the selection follows the rows
  // the move call leaves marked; when nothing moved, list, selection and file stay untouched.
  std::vector<bool> selected = selectedRows();
  const bool moved = direction == ContentEdit::MoveUp ? MoveSelectedUp(lines, selected)
                                                      : MoveSelectedDown(lines, selected);
  if (!moved) return;
  pendingContent_->setLines(std::move(lines));
  selectRows(selected);
  storeEditedList();
}

std::vector<bool> DiscView::selectedRows() const {
  // One flag per row; each selection range marks top to bottom inclusive, so ranges 1 to 2 and 5
  // in a six-row list give false, true, true, false, false, true.
  std::vector<bool> selected(static_cast<std::size_t>(pendingContent_->rowCount()), false);
  for (const QItemSelectionRange& range : contentList_->selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row) {
      selected[static_cast<std::size_t>(row)] = true;
    }
  }
  return selected;
}

// Selects the rows run by run, so a long list with a few selected rows stays quick.
void DiscView::selectRows(const std::vector<bool>& selected) {
  QItemSelection selection;
  for (std::size_t row = 0; row < selected.size();) {
    if (!selected[row]) {
      ++row;
      continue;
    }
    // end runs forward over the set flags; for the mask true, true, false, true this gives the
    // runs 0 to 1 and then 3 to 3.
    std::size_t end = row;
    while (end + 1 < selected.size() && selected[end + 1]) ++end;
    selection.select(pendingContent_->index(static_cast<int>(row)),
                     pendingContent_->index(static_cast<int>(end)));
    row = end + 1;
  }
  // ClearAndSelect drops the old selection, so only the given runs stay selected.
  contentList_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void DiscView::storeEditedList() {
  const int disc = discChooser_->currentIndex();
  // Outside change mode, or with no disc chosen, the edit lives only in the pending list.
  if (!changeMode() || disc < 0) return;
  const std::string file = catalog_.catalogFolder() + ContentFileName(disc);
  // The whole list is written over the disc's content file, named by the catalog folder plus
  // ContentFileName of the disc index; only a write that worked marks the catalog changed.
  if (const std::error_code error = WriteCatalogFile(file, pendingContent_->lines())) {
    // The edit stays in the list; the next store that works writes it.
    dialogs_.showMessage(window(), FileWriteFailure({file, error}, prefs_.language));
    return;
  }
  catalog_.noteChanged();
}

}  // namespace spinfolio
