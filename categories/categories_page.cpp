// The categories page: the discs of a chosen category and the content of a picked one.

#include "categories/categories_page.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>

#include "browse/list_colours.h"
#include "catalog/archive_binding.h"
#include "catalog/catalog_files.h"
#include "catalog/categories.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "categories/category_messages.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "shell/busy_cursor.h"
#include "shell/catalog_list_delegate.h"
#include "shell/context_menus.h"
#include "shell/group_caption.h"
#include "shell/page_controls.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// The disc entries of the discs, in their order.
Lines EntriesOf(const Lines& discList, const std::vector<int>& discs) {
  Lines entries;
  entries.reserve(discs.size());
  for (const int disc : discs) entries.push_back(discList[static_cast<std::size_t>(disc)]);
  return entries;
}

// The row the chooser keeps after the edit of the category list, which now has `count` rows:
// the row of the category it showed, wherever that went. When the shown category itself was
// removed, the row stays, or goes one up when it was the last.
int KeptChoice(int chosen, const CategoryEdit& edit, int count) {
  switch (edit.kind) {
    case CategoryEdit::Kind::Reloaded:
      return -1;
    case CategoryEdit::Kind::Added:
    case CategoryEdit::Kind::Renamed:
      return chosen;
    case CategoryEdit::Kind::Removed:
      return chosen == count || chosen > edit.category ? chosen - 1 : chosen;
    case CategoryEdit::Kind::Moved:
      if (chosen == edit.category) return edit.neighbour;
      if (chosen == edit.neighbour) return edit.category;
      return chosen;
  }
  return chosen;
}

// Whether the edit took away what the page lists: the category it showed or every category.
bool LosesShownCategory(int chosen, const CategoryEdit& edit) {
  return edit.kind == CategoryEdit::Kind::Reloaded ||
         (edit.kind == CategoryEdit::Kind::Removed && chosen == edit.category);
}

}  // namespace

CategoriesPage::CategoriesPage(OpenCatalog& catalog, const Preferences& preferences,
                               Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      catalog_(catalog),
      preferences_(preferences),
      dialogs_(dialogs),
      members_(new LineListModel(this)),
      content_(new LineListModel(this)) {
  DressAsPage(*this, "Panel15");
  background_ = PageBackground(*this, "Image54");
  buildControls();
  buildMenu();
  attachPainters();
  connectHandlers();
}

void CategoriesPage::buildControls() {
  categoryGroup_ = Group(this, "GroupBox4", {8, 6, 626, 56});
  categoryCaption_ = CaptionTwin(this, "Label22", categoryGroup_);
  categoryChooser_ = Chooser(categoryGroup_, "ComboBox2", &catalog_.categories(), {10, 22, 606, 24},
                             kCategoryListColour, kCategoryListFontColour, "Arial");
  memberGroup_ = Group(this, "GroupBox2", {8, 68, 246, 313});
  memberCaption_ = CaptionTwin(this, "Label23", memberGroup_);
  memberList_ = List(memberGroup_, "ListBox5", members_, {10, 22, 226, 281}, false, kDiscListColour,
                     kDiscListFontColour, "Arial");
  contentGroup_ = Group(this, "GroupBox3", {260, 68, 374, 313});
  contentCaption_ = CaptionTwin(this, "Label24", contentGroup_);
  contentList_ = List(contentGroup_, "ListBox6", content_, {10, 22, 354, 281}, true,
                      kContentListColour, kContentListFontColour, "Arial");
}

void CategoriesPage::buildMenu() {
  memberMenu_ = ContextMenu(this, "PopupMenu7");
  exportMembersItem_ = MenuItem(memberMenu_, "Eksportujpytyzkategoriidoplikwhtml1", 20);
  AttachMenu(memberList_, memberMenu_);
  OfferWithLibrary(memberMenu_, exportMembersItem_, preferences_, kHtmlgenLibrary);
  connect(exportMembersItem_, &QAction::triggered, this, &CategoriesPage::categoryExportRequested);
}

void CategoriesPage::attachPainters() {
  using Kind = CatalogListDelegate::Kind;
  categoryChooser_->setItemDelegate(new CatalogListDelegate(
      Kind::Category, catalog_, preferences_, kCategoryListColour, kCategoryListFontColour, this));
  // Row i of the discs is the disc in line i of the member map.
  memberList_->setItemDelegate(new CatalogListDelegate(
      Kind::Disc, catalog_, preferences_, kDiscListColour, kDiscListFontColour, this, 0,
      [this](int row) { return MappedDisc(catalog_.memberMap(), row); }));
  contentList_->setItemDelegate(new CatalogListDelegate(
      Kind::Content, catalog_, preferences_, kContentListColour, kContentListFontColour, this, 1));
}

void CategoriesPage::connectHandlers() {
  connect(categoryChooser_, &QComboBox::activated, this, &CategoriesPage::showChosenCategory);
  // A disc picked by the mouse or the keyboard.
  connect(memberList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &CategoriesPage::showPickedDisc);
  connect(contentList_, &QListView::doubleClicked, this, &CategoriesPage::requestFileInfo);
  connect(&catalog_, &OpenCatalog::reloaded, this, &CategoriesPage::startAfresh);
  // The listed discs and content may be stale once the disc list or a member file is rewritten.
  connect(&catalog_, &OpenCatalog::discsReplaced, this, &CategoriesPage::forgetListedDiscs);
  connect(&catalog_, &OpenCatalog::membersStored, this, &CategoriesPage::forgetListedDiscs);
  // A refilled drop-down forgets its row before the edit is announced, so it is noted first.
  connect(&catalog_.categories(), &QAbstractItemModel::modelAboutToBeReset, this,
          [this] { chosenBeforeEdit_ = categoryChooser_->currentIndex(); });
  connect(&catalog_, &OpenCatalog::categoriesReplaced, this, &CategoriesPage::followCategoryEdit);
}

void CategoriesPage::showTexts(Language language) {
  contentCaption_->setCaption(LocalText(TextId::DiscContentCaption, language));
  categoryCaption_->setCaption(LocalText(TextId::CategoryCaption, language));
  memberCaption_->setCaption(LocalText(TextId::CategoryDiscsCaption, language));
  exportMembersItem_->setText(LocalText(TextId::ExportCategory, language));
}

void CategoriesPage::setBackground(const QPixmap& picture) {
  ShowPageBackground(*background_, picture);
}

int CategoriesPage::chosenCategory() const { return categoryChooser_->currentIndex(); }

void CategoriesPage::refreshShown() {
  if (categoryChooser_->currentIndex() < 0) return;
  if (members_->rowCount() == 0) {
    showChosenCategory();
  } else if (memberList_->currentIndex().isValid() && content_->rowCount() == 0) {
    showPickedDisc();
  }
}

void CategoriesPage::showChosenCategory() {
  catalog_.clearMemberMap();
  BusyCursor busy;
  members_->clear();
  content_->clear();
  const int category = categoryChooser_->currentIndex();
  const std::string folder = catalog_.catalogFolder();
  if (category >= 0 && FileExists(folder + MemberFileName(category))) {
    const Lines discList = ReadLinesOrEmpty(folder + kDiscListFile);
    const CategoryMembers members =
        ReadCategoryMembers(folder, category, static_cast<int>(discList.size()));
    // Only the lines that name a disc go into the map, so line i is the disc of row i.
    catalog_.setMemberMap(DecimalLines(members.discs));
    members_->setLines(EntriesOf(discList, members.discs));
    if (members.damaged) {
      busy.end();
      dialogs_.showMessage(
          this, DamagedMemberFile(folder + MemberFileName(category), preferences_.language));
    }
  }
  busy.end();
  categoryChooser_->setFocus();
}

void CategoriesPage::showPickedDisc() {
  const QModelIndex picked = memberList_->currentIndex();
  if (!picked.isValid()) return;
  BusyCursor busy;
  content_->clear();
  const std::string folder = catalog_.catalogFolder();
  const int category = categoryChooser_->currentIndex();
  const std::vector<int> discs =
      category >= 0 ? ReadCategoryMembers(folder, category, catalog_.discCount()).discs
                    : std::vector<int>{};
  catalog_.setMemberMap(DecimalLines(discs));
  if (static_cast<std::size_t>(picked.row()) < discs.size()) {
    pickedDisc_ = discs[static_cast<std::size_t>(picked.row())];
    const std::string contentFile = folder + ContentFileName(pickedDisc_);
    if (FileExists(contentFile)) content_->setLines(ReadLinesOrEmpty(contentFile));
  }
  busy.end();
  memberList_->setFocus();
}

void CategoriesPage::requestFileInfo() {
  const QModelIndex picked = contentList_->currentIndex();
  if (!picked.isValid()) return;
  Q_EMIT fileInfoRequested(picked.data(LineListModel::RawLineRole).toByteArray().toStdString(),
                           pickedDisc_);
}

void CategoriesPage::startAfresh() {
  // The refilled drop-down starts with nothing chosen.
  categoryChooser_->setCurrentIndex(-1);
  forgetListedDiscs();
  pickedDisc_ = -1;
}

void CategoriesPage::forgetListedDiscs() {
  members_->clear();
  content_->clear();
  catalog_.clearMemberMap();
}

void CategoriesPage::followCategoryEdit(const CategoryEdit& edit) {
  const int count = catalog_.categoryCount();
  const int kept = KeptChoice(chosenBeforeEdit_, edit, count);
  // A refilled drop-down may pick a row of its own; only the kept one counts.
  categoryChooser_->setCurrentIndex(kept < count ? kept : -1);
  if (LosesShownCategory(chosenBeforeEdit_, edit)) forgetListedDiscs();
}

}  // namespace spinfolio
