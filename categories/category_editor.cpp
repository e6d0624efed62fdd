// The category view of the management page: its controls and the ticks of the picked category.

#include "categories/category_editor.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

#include "browse/list_colours.h"
#include "catalog/categories.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "catalog/reading_rules.h"
#include "categories/category_messages.h"
#include "common/catalog_names.h"
#include "platform/code_page.h"
#include "resources/pictures.h"
#include "shell/busy_cursor.h"
#include "shell/catalog_list_delegate.h"
#include "shell/check_box_delegate.h"
#include "shell/context_menus.h"
#include "shell/failure_messages.h"
#include "shell/group_caption.h"
#include "shell/named.h"
#include "shell/page_controls.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {

// The build steps must run in this order. buildMenu attaches the menu to categoryList_,
// attachPainters sets delegates on both lists, and connectHandlers needs the list's selection
// model and the menu's actions, all created in the steps before. discs_ is parented to this
// widget, which owns it.
CategoryEditor::CategoryEditor(OpenCatalog& catalog, const Preferences& preferences,
                               Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      catalog_(catalog),
      preferences_(preferences),
      dialogs_(dialogs),
      discs_(new LineListModel(this)) {
  setObjectName(QStringLiteral("Panel20"));
  setGeometry(0, 22, 642, 367);
  background_ = PageBackground(*this, "Image52");
  buildControls();
  buildMenu();
  attachPainters();
  connectHandlers();
}

// The category list shows the catalog's own category model, while the disc list shows discs_,
// which this view fills itself in reloadTicks.
void CategoryEditor::buildControls() {
  categoryGroup_ = Group(this, "GroupBox10", {8, 6, 290, 355});
  categoryCaption_ = CaptionTwin(this, "Label25", categoryGroup_);
  categoryList_ = List(categoryGroup_, "ListBox7", &catalog_.categories(), {10, 22, 270, 323},
                       false, kCategoryListColour, kCategoryListFontColour, "Arial");
  discGroup_ = Group(this, "GroupBox11", {304, 6, 330, 317});
  discCaption_ = CaptionTwin(this, "Label26", discGroup_);
  // Rows get tick boxes before the model is shown. reloadTicks and storeTicks work through those
  // ticks.
  discs_->setCheckable(true);
  discList_ = List(discGroup_, "CheckListBox1", discs_, {10, 22, 310, 285}, false,
                   kContentListColour, kContentListFontColour, "Arial");
  // The icon is taken from the shared icon strip by its position.
  storeButton_ = Button(this, "BitBtn8", {514, 329, 120, 28});
  storeButton_->setIcon(QIcon(IconStripIcon(2)));
  storeButton_->setToolTip(QStringLiteral("Zapisz wybrane płyty do kategorii"));
}

// The separator splits the add, rename and remove items from the two moving items. AttachMenu
// opens the menu over categoryList_, so categoryList_ must already exist.
void CategoryEditor::buildMenu() {
  categoryMenu_ = ContextMenu(this, "PopupMenu1");
  addItem_ = MenuItem(categoryMenu_, "Dodajnowkategori1", 9);
  renameItem_ = MenuItem(categoryMenu_, "Zmienazwkategorii1", 2);
  removeItem_ = MenuItem(categoryMenu_, "Usutkategori1", 10);
  categoryMenu_->addSeparator();
  moveUpItem_ = MenuItem(categoryMenu_, "Przesukategoridogry1", 12);
  moveDownItem_ = MenuItem(categoryMenu_, "Przesuojednpozycjwd1", 13);
  AttachMenu(categoryList_, categoryMenu_);
}

void CategoryEditor::attachPainters() {
  using Kind = CatalogListDelegate::Kind;
  // The check box delegate wraps the disc painter, so a row shows both a tick box and the
  // catalog's disc line. Both delegates are parented to this widget.
  discList_->setItemDelegate(new CheckBoxDelegate(
      new CatalogListDelegate(Kind::Disc, catalog_, preferences_, kContentListColour,
                              kContentListFontColour, this),
      this));
  categoryList_->setItemDelegate(new CatalogListDelegate(
      Kind::Category, catalog_, preferences_, kCategoryListColour, kCategoryListFontColour, this));
}

void CategoryEditor::connectHandlers() {
  // A category picked by the mouse or the keyboard.
  connect(categoryList_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    // pickCategory raises this flag around its own setCurrentIndex. A pick made by code therefore
    // loads nothing here, and each caller decides when to call reloadTicks.
    if (!pickingQuietly_) reloadTicks();
  });
  connect(storeButton_, &QPushButton::clicked, this, &CategoryEditor::storeTicks);
  connect(addItem_, &QAction::triggered, this, &CategoryEditor::addCategory);
  connect(renameItem_, &QAction::triggered, this, &CategoryEditor::renameCategory);
  connect(removeItem_, &QAction::triggered, this, &CategoryEditor::removeCategory);
  connect(moveUpItem_, &QAction::triggered, this, [this] { moveCategory(CategoryMove::Up); });
  connect(moveDownItem_, &QAction::triggered, this, [this] { moveCategory(CategoryMove::Down); });
  // Another catalog, or a rewritten disc list: the ticks belong to discs that changed.
  connect(&catalog_, &OpenCatalog::reloaded, discs_, &LineListModel::clear);
  // Emptying discs_ drops ticks that no longer match the disc rows, and it makes loadMissingTicks
  // load them again the next time the view is shown.
  connect(&catalog_, &OpenCatalog::discsReplaced, discs_, &LineListModel::clear);
  connect(&catalog_, &OpenCatalog::contentReplaced, discs_, &LineListModel::clear);
}

void CategoryEditor::showTexts(Language language) {
  categoryCaption_->setCaption(LocalText(TextId::CategoryNameCaption, language));
  discCaption_->setCaption(LocalText(TextId::CategoryDiscChoiceCaption, language));
  storeButton_->setText(LocalText(TextId::Store, language));
  addItem_->setText(LocalText(TextId::AddCategory, language));
  renameItem_->setText(LocalText(TextId::RenameCategory, language));
  removeItem_->setText(LocalText(TextId::RemoveCategory, language));
  moveUpItem_->setText(LocalText(TextId::MoveUp, language));
  moveDownItem_->setText(LocalText(TextId::MoveDown, language));
}

void CategoryEditor::setBackground(const QPixmap& picture) {
  ShowPageBackground(*background_, picture);
}

void CategoryEditor::loadMissingTicks() {
  // Once a catalog signal has cleared discs_ the row count is 0 and the ticks are loaded.
  // Otherwise the ticks the user set but has not stored are kept.
  if (discs_->rowCount() == 0) reloadTicks();
}

void CategoryEditor::pickCategory(int row) {
  // The flag goes back to its earlier value on return. The currentChanged handler runs inside
  // setCurrentIndex, since the connection is made in the same thread, so it sees the flag raised.
  const QScopedValueRollback quiet(pickingQuietly_, true);
  categoryList_->setCurrentIndex(categoryList_->model()->index(row, 0));
}

int CategoryEditor::pickedCategory() const {
  const QModelIndex picked = categoryList_->currentIndex();
  // A return of -1 means nothing is picked. Every caller in these files stops on a negative value.
  return picked.isValid() ? picked.row() : -1;
}

void CategoryEditor::reloadTicks() {
  const int category = pickedCategory();
  if (category < 0) return;
  // Every disc line is listed afresh, which clears all earlier ticks, including ticks that were
  // never stored.
  discs_->setLines(catalog_.discs().lines());
  const std::string folder = catalog_.catalogFolder();
  // The number of listed discs goes to the reader along with the folder and category. Each member
  // number it returns is ticked as a row of discs_.
  const CategoryMembers members = ReadCategoryMembers(folder, category, discs_->rowCount());
  for (const int disc : members.discs) discs_->setChecked(disc, true);
  if (members.damaged) {
    // The warning names the member file by folder plus MemberFileName. For category 3 that is the
    // folder followed by "k3".
    dialogs_.showMessage(
        this, DamagedMemberFile(folder + MemberFileName(category), preferences_.language));
  }
}

void CategoryEditor::storeTicks() {
  const int category = pickedCategory();
  if (category < 0) return;
  BusyCursor busy;
  const CodePage& codePage = CodePage::System();
  // The category's name is decoded from the catalog's category lines with the system code page,
  // for the final message.
  const QString name = codePage.decode(CategoryNameAt(catalog_.categoryLines(), category));
  // The button stays disabled while the members are written. It is enabled again at the end of
  // every path that gets past the early return.
  storeButton_->setEnabled(false);
  const std::vector<int> discs = discs_->checkedRows();
  // With nothing ticked nothing is written: a category is never emptied by unticking.
  if (!discs.empty()) {
    if (const auto failure = StoreCategoryMembers(catalog_.catalogFolder(), category, discs)) {
      // The busy cursor ends before any message box, so the box is not shown under a waiting
      // cursor.
      busy.end();
      dialogs_.showMessage(this, FileWriteFailure(*failure, preferences_.language));
    } else {
      // The members are noted as stored before the catalog is marked as changed.
      catalog_.noteMembersStored();
      busy.end();
      catalog_.noteChanged();
      QStringList names;
      for (const int disc : discs) {
        // checkedRows gives rows of discs_, and these index the same disc lines the list shows.
        // Each one is turned into a disc name for the message.
        names << codePage.decode(DiscName(discs_->lines()[static_cast<std::size_t>(disc)]));
      }
      dialogs_.showMessage(this, StoredMembers(name, names, preferences_.language));
    }
  }
  storeButton_->setEnabled(true);
}

}  // namespace spinfolio
