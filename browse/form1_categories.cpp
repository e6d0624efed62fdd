// Categories: the category page and the category management view.

#include <QAction>
#include <QComboBox>
#include <QListView>
#include <QPushButton>

#include "catalog/categories.h"
#include "catalog/line_list_model.h"
#include "catalog/reading_rules.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "shell/busy_cursor.h"
#include "shell/failure_messages.h"
#include "shell/form1.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// String table ids passed to LocalText for the rename title, the name prompt, the wrong-name
// warning and the add title.
constexpr int kNameTitleChange = 307;
constexpr int kNamePrompt = 308;
constexpr int kWrongName = 309;
constexpr int kNameTitleAdd = 310;

// Catalog files hold bytes in the system code page; this turns them into text for display.
QString Decoded(std::string_view bytes) { return CodePage::System().decode(bytes); }

// Only Language::English gets the English text; every other language gets the Polish one.
QString InLanguage(Language language, const QString& english, const QString& polish) {
  return language == Language::English ? english : polish;
}

// -1 when the list has no current row; every caller returns early on a negative row.
int PickedRow(const QListView& list) {
  const QModelIndex picked = list.currentIndex();
  return picked.isValid() ? picked.row() : -1;
}

// Sets the current row in column 0, the only column these lists use.
void PickRow(QListView& list, int row) { list.setCurrentIndex(list.model()->index(row, 0)); }

// The name of the category in a line of "kat"; empty for a row that is not there.
std::string CategoryNameAt(const Lines& categories, int row) {
  // Rows below 0 or past the end give an empty name, so the dialogs show an empty name instead of
  // failing.
  if (row < 0 || static_cast<std::size_t>(row) >= categories.size()) return {};
  return TagValue(categories[static_cast<std::size_t>(row)], "<n>");
}

// The disc entries of the discs, in their order.
Lines EntriesOf(const Lines& discList, const std::vector<int>& discs) {
  // Each disc must be a valid index into discList; ComboBox2Change reads the members with
  // discList's size as the disc count.
  Lines entries;
  entries.reserve(discs.size());
  for (const int disc : discs) entries.push_back(discList[static_cast<std::size_t>(disc)]);
  return entries;
}

// Adding passes -1 and renaming passes the category's own row, so a category can keep its current
// name.
bool IsNameAccepted(const std::string& catalogFolder, const std::string& name, int skipIndex) {
  return IsCategoryNameUsable(name) && IsCategoryNameFree(catalogFolder, name, skipIndex);
}

MessageRequest WrongNameWarning(Language language) {
  return {LocalText(kWrongName, language), LocalText(kCaptionInformation, language),
          MessageIcon::Warning, MessageButtons::Ok};
}

// The icon is a warning though the caption is the error caption; the path is shown through
// NativeText.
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

}  // namespace

// Ties the management view's button and its five menu actions to their handlers.
void TForm1::connectCategoryHandlers() {
  connect(BitBtn8, &QPushButton::clicked, this, &TForm1::BitBtn8Click);
  connect(Dodajnowkategori1, &QAction::triggered, this, &TForm1::Dodajnowkategori1Click);
  connect(Zmienazwkategorii1, &QAction::triggered, this, &TForm1::Zmienazwkategorii1Click);
  connect(Usutkategori1, &QAction::triggered, this, &TForm1::Usutkategori1Click);
  connect(Przesukategoridogry1, &QAction::triggered, this, &TForm1::Przesukategoridogry1Click);
  connect(Przesuojednpozycjwd1, &QAction::triggered, this, &TForm1::Przesuojednpozycjwd1Click);
}

// The member map is dropped first, so ListBox5's painter never maps rows through a map from the
// category shown before.
void TForm1::ComboBox2Change() {
  catalog_.clearMemberMap();
  BusyCursor busy;
  categoryMembers_->clear();
  categoryContent_->clear();
  const int category = ComboBox2->currentIndex();
  const std::string folder = catalog_.catalogFolder();
  // With no category picked, or no member file, both lists stay empty and the map stays cleared.
  if (category >= 0 && FileExists(folder + MemberFileName(category))) {
    const Lines discList = ReadLinesOrEmpty(folder + kDiscListFile);
    const CategoryMembers members =
        ReadCategoryMembers(folder, category, static_cast<int>(discList.size()));
    // Only the lines that name a disc go into the map, so line i is the disc of row i.
    catalog_.setMemberMap(DecimalLines(members.discs));
    // Row i of ListBox5 is the disc-list entry of the i-th member disc, in member file order,
    // matching line i of the map.
    categoryMembers_->setLines(EntriesOf(discList, members.discs));
    if (members.damaged) {
      const std::string memberFile = folder + MemberFileName(category);
      // The busy cursor ends before the modal message so the message is not shown under it.
      busy.end();
      context_.dialogs->showMessage(this, DamagedMemberFile(memberFile, prefs_.language));
    }
  }
  busy.end();
  ComboBox2->setFocus();
}

// Reads the member file again instead of using the map, then rebuilds the map from what it read.
void TForm1::ListBox5Click() {
  const int row = PickedRow(*ListBox5);
  if (row < 0) return;
  BusyCursor busy;
  categoryContent_->clear();
  const std::string folder = catalog_.catalogFolder();
  const int category = ComboBox2->currentIndex();
  const std::vector<int> discs =
      category >= 0 ? ReadCategoryMembers(folder, category, catalog_.discCount()).discs
                    : std::vector<int>{};
  catalog_.setMemberMap(DecimalLines(discs));
  // A row past the members read, e.g. row 3 when the file now names 2 discs, leaves the content
  // empty and categoryDisc_ unchanged.
  if (static_cast<std::size_t>(row) < discs.size()) {
    categoryDisc_ = discs[static_cast<std::size_t>(row)];
    // A disc without a content file gives an empty content list.
    const std::string contentFile = folder + ContentFileName(categoryDisc_);
    if (FileExists(contentFile)) categoryContent_->setLines(ReadLinesOrEmpty(contentFile));
  }
  busy.end();
  ListBox5->setFocus();
}

// Refills the tick list with every disc line of the catalog, so row n is disc n, then ticks each
// member disc read with that row count as the bound.
void TForm1::ListBox7Click() {
  const int category = PickedRow(*ListBox7);
  if (category < 0) return;
  categoryDiscs_->setLines(catalog_.discs().lines());
  const std::string folder = catalog_.catalogFolder();
  const CategoryMembers members = ReadCategoryMembers(folder, category, categoryDiscs_->rowCount());
  for (const int disc : members.discs) categoryDiscs_->setChecked(disc, true);
  if (members.damaged) {
    context_.dialogs->showMessage(
        this, DamagedMemberFile(folder + MemberFileName(category), prefs_.language));
  }
}

// Writes the ticked discs as the members of the category picked in ListBox7 and reports their
// names.
void TForm1::BitBtn8Click() {
  const int category = PickedRow(*ListBox7);
  if (category < 0) return;
  BusyCursor busy;
  QString text =
      InLanguage(prefs_.language, QStringLiteral("Categorie \"%1\" contains following CDs :\n\n"),
                 QStringLiteral("W kategorii \"%1\" zapisano następujące płyty :\n\n"))
          .arg(Decoded(CategoryNameAt(catalog_.categories().lines(), category)));
  // The button stays disabled while the text is built and the file is written; it is enabled again
  // on every path after a row was picked.
  BitBtn8->setEnabled(false);
  // Rows of categoryDiscs_ are disc numbers, as ListBox7Click filled it with every disc in order.
  const std::vector<int> discs = categoryDiscs_->checkedRows();
  for (const int disc : discs) {
    text += Decoded(DiscName(categoryDiscs_->lines()[static_cast<std::size_t>(disc)])) +
            QLatin1Char('\n');
  }
  // With nothing ticked nothing is written: a category is never emptied by unticking.
  if (!discs.empty()) {
    // StoreCategoryMembers gives a failure or nothing; on failure the category page keeps what it
    // shows.
    if (const auto failure = StoreCategoryMembers(catalog_.catalogFolder(), category, discs)) {
      busy.end();
      context_.dialogs->showMessage(this, FileWriteFailure(*failure, prefs_.language));
    } else {
      // The category page may show the changed category, so its lists and member map are cleared;
      // they stay empty until another category is picked there.
      categoryMembers_->clear();
      categoryContent_->clear();
      catalog_.clearMemberMap();
      busy.end();
      SaveAfterChange();
      context_.dialogs->showMessage(this, {text, LocalText(kCaptionInformation, prefs_.language),
                                           MessageIcon::Information, MessageButtons::Ok});
    }
  }
  BitBtn8->setEnabled(true);
}

void TForm1::Dodajnowkategori1Click() {
  const std::optional<QString> typed = context_.dialogs->askText(
      this,
      {LocalText(kNameTitleAdd, prefs_.language), LocalText(kNamePrompt, prefs_.language), {}});
  // A cancelled question gives no text, and nothing changes.
  if (!typed) return;
  const std::string folder = catalog_.catalogFolder();
  // The typed name is stored as bytes in the system code page; the checks below see those bytes.
  const std::string name = CodePage::System().encode(*typed);
  if (!IsNameAccepted(folder, name, -1)) {
    context_.dialogs->showMessage(this, WrongNameWarning(prefs_.language));
    return;
  }
  BusyCursor busy;
  const CategoryListChange change = AddCategory(folder, name);
  if (change.failure) {
    busy.end();
    context_.dialogs->showMessage(this, FileWriteFailure(*change.failure, prefs_.language));
    return;
  }
  // ComboBox2 keeps its pick; the new category is taken to be the last row, which ListBox7 then
  // picks.
  showCategoryLines(change.categories, ComboBox2->currentIndex());
  PickRow(*ListBox7, catalog_.categoryCount() - 1);
  // Called directly so the tick list shows the discs of the newly picked category.
  ListBox7Click();
  SaveAfterChange();
  busy.end();
  // The message shows the name decoded back from the stored bytes.
  const QString shown = Decoded(name);
  context_.dialogs->showMessage(
      this,
      {InLanguage(prefs_.language,
                  QStringLiteral("New category \"%1\" has been added to catalogue"),
                  QStringLiteral("Do katalogu dodano kategorię \"%1\""))
           .arg(shown),
       InLanguage(prefs_.language, QStringLiteral("Information"), QStringLiteral("Informacja")),
       MessageIcon::Information, MessageButtons::Ok});
}

void TForm1::Zmienazwkategorii1Click() {
  const int category = PickedRow(*ListBox7);
  if (category < 0) return;
  const std::string folder = catalog_.catalogFolder();
  // The current name comes from the category list file on disk, not from the list in memory, and
  // is offered as the starting text.
  const std::string current =
      CategoryNameAt(ReadLinesOrEmpty(folder + kCategoryListFile), category);
  const std::optional<QString> typed =
      context_.dialogs->askText(this, {LocalText(kNameTitleChange, prefs_.language),
                                       LocalText(kNamePrompt, prefs_.language), Decoded(current)});
  if (!typed) return;
  const std::string name = CodePage::System().encode(*typed);
  if (!IsNameAccepted(folder, name, category)) {
    context_.dialogs->showMessage(this, WrongNameWarning(prefs_.language));
    return;
  }
  // Unlike adding and removing, renaming runs without a busy cursor.
  const CategoryListChange change = RenameCategory(folder, category, name);
  if (change.failure) {
    context_.dialogs->showMessage(this, FileWriteFailure(*change.failure, prefs_.language));
    return;
  }
  showCategoryLines(change.categories, ComboBox2->currentIndex());
  PickRow(*ListBox7, category);
  ListBox7Click();
  SaveAfterChange();
}

void TForm1::Usutkategori1Click() {
  const int category = PickedRow(*ListBox7);
  if (category < 0) return;
  // The question is Polish in both languages.
  const QString name = Decoded(CategoryNameAt(catalog_.categories().lines(), category));
  const MessageAnswer answer = context_.dialogs->showMessage(
      this,
      {QStringLiteral("Czy napewno usunąć kategorię \"%1\" z katalogu ?").arg(name),
       LocalText(kCaptionQuestion, prefs_.language), MessageIcon::Question, MessageButtons::YesNo});
  // Only Yes removes; No or closing the question leaves the catalog unchanged.
  if (answer != MessageAnswer::Yes) return;

  BusyCursor busy;
  const int browsePick = ComboBox2->currentIndex();
  const CategoryListChange change = RemoveCategory(catalog_.catalogFolder(), category);
  if (change.failure) {
    busy.end();
    context_.dialogs->showMessage(this, FileWriteFailure(*change.failure, prefs_.language));
    return;
  }
  const int count = static_cast<int>(change.categories.size());
  // The category page keeps its category: one up when it lay after the removed one, or when the
  // last one was removed while shown.
  const int browseKept = browsePick == count || browsePick > category ? browsePick - 1 : browsePick;
  showCategoryLines(change.categories, browseKept);
  categoryDiscs_->clear();
  // With no category left nothing is picked and the tick list stays empty; removing the last row
  // picks the new last one, e.g. row 4 of 5 leads to row 3.
  if (count > 0) {
    PickRow(*ListBox7, category == count ? category - 1 : category);
    ListBox7Click();
  }
  // When the category page showed the removed category, what it listed no longer has a category,
  // so its lists and map are dropped.
  if (browsePick == category) {
    categoryMembers_->clear();
    categoryContent_->clear();
    catalog_.clearMemberMap();
  }
  SaveAfterChange();
}

void TForm1::Przesukategoridogry1Click() { moveCategory(CategoryMove::Up); }

void TForm1::Przesuojednpozycjwd1Click() { moveCategory(CategoryMove::Down); }

void TForm1::moveCategory(CategoryMove move) {
  const int category = PickedRow(*ListBox7);
  const int neighbour = move == CategoryMove::Up ? category - 1 : category + 1;
  // Nothing happens with no pick, with Up on the first row or with Down on the last row.
  if (category < 0 || neighbour < 0 || neighbour >= catalog_.categories().rowCount()) return;
  BusyCursor busy;
  const CategoryListChange change = MoveCategory(catalog_.catalogFolder(), category, move);
  if (change.failure) {
    busy.end();
    context_.dialogs->showMessage(this, FileWriteFailure(*change.failure, prefs_.language));
    return;
  }
  // The category page's pick follows the category it shows, the moved one or its neighbour, so
  // the discs it lists stay those of the picked category.
  int browsePick = ComboBox2->currentIndex();
  // Example: moving row 2 up makes neighbour 1; a pick of 2 becomes 1 and a pick of 1 becomes 2,
  // and any other pick stays.
  if (browsePick == category) {
    browsePick = neighbour;
  } else if (browsePick == neighbour) {
    browsePick = category;
  }
  showCategoryLines(change.categories, browsePick);
  // The moved category now sits at the neighbour's old row, so ListBox7 follows it there.
  PickRow(*ListBox7, neighbour);
  ListBox7Click();
  busy.end();
  SaveAfterChange();
}

void TForm1::showCategoryLines(const Lines& categories, int browsePick) {
  catalog_.replaceCategories(categories, {});
  // A refilled drop-down may pick a row of its own; only the given one counts.
  ComboBox2->setCurrentIndex(browsePick < catalog_.categoryCount() ? browsePick : -1);
}

}  // namespace spinfolio
