// The browse page: choosing a disc of the catalog shows its content list and its information
// window.

#include "browse/browse_page.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <string_view>
#include <utility>

#include "browse/disc_info_window.h"
#include "browse/list_colours.h"
#include "catalog/archive_binding.h"
#include "catalog/catalog_files.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "shell/busy_cursor.h"
#include "shell/catalog_list_delegate.h"
#include "shell/context_menus.h"
#include "shell/group_caption.h"
#include "shell/page_controls.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {

// The content model is parented to the page. The controls are built before the menu, because the
// menu attaches to the disc chooser and its group, and the handlers connect widgets that both
// steps create.
BrowsePage::BrowsePage(OpenCatalog& catalog, const Preferences& preferences, QWidget* parent)
    : QWidget(parent),
      catalog_(catalog),
      preferences_(preferences),
      content_(new LineListModel(this)) {
  DressAsPage(*this, "Panel14");
  background_ = PageBackground(*this, "Image9");
  buildControls();
  buildMenu();
  connectHandlers();
}

void BrowsePage::buildControls() {
  discGroup_ = Group(this, "GroupBox5", {8, 6, 626, 56});
  discCaption_ = CaptionTwin(this, "Label18", discGroup_);
  // The drop-down shows the catalog's own disc list model, so its rows change whenever that list
  // is rewritten or reset.
  discChooser_ = Chooser(discGroup_, "ComboBox1", &catalog_.discs(), {10, 22, 606, 24},
                         kDiscListColour, kDiscListFontColour, "Verdana");
  contentGroup_ = Group(this, "GroupBox6", {8, 68, 626, 313});
  contentCaption_ = CaptionTwin(this, "Label19", contentGroup_);
  contentList_ = List(contentGroup_, "ListBox2", content_, {10, 22, 606, 281}, true,
                      kContentListColour, kContentListFontColour, "Verdana");

  using Kind = CatalogListDelegate::Kind;
  discChooser_->setItemDelegate(new CatalogListDelegate(
      Kind::Disc, catalog_, preferences_, kDiscListColour, kDiscListFontColour, this));
  // The browse list is the first of the content lists in the display flags.
  contentList_->setItemDelegate(new CatalogListDelegate(
      Kind::Content, catalog_, preferences_, kContentListColour, kContentListFontColour, this, 0));
}

void BrowsePage::buildMenu() {
  catalogMenu_ = ContextMenu(this, "PopupMenu8");
  exportCatalog_ = MenuItem(catalogMenu_, "Eksportujzawartocaegokatalogudoplikwhtml1", 20);
  AttachMenu(discChooser_, catalogMenu_);
  AttachMenu(discGroup_, catalogMenu_);
  OfferWithLibrary(catalogMenu_, exportCatalog_, preferences_, kHtmlgenLibrary);
  // The page does not export anything itself; the menu item only forwards the request as
  // catalogExportRequested.
  connect(exportCatalog_, &QAction::triggered, this, &BrowsePage::catalogExportRequested);
}

void BrowsePage::connectHandlers() {
  // activated fires only on a choice made by the user, so the setCurrentIndex calls in
  // forgetCatalog and forgetDiscData do not reload the content.
  connect(discChooser_, &QComboBox::activated, this, &BrowsePage::showChosenDisc);
  connect(contentList_, &QListView::doubleClicked, this, &BrowsePage::openPickedEntry);
  connect(&catalog_, &OpenCatalog::reloaded, this, &BrowsePage::forgetCatalog);
  // Rewriting the disc list resets its model, which moves the drop-down's choice.
  connect(&catalog_.discs(), &QAbstractItemModel::modelAboutToBeReset, this,
          [this] { choiceBeforeReplace_ = discChooser_->currentIndex(); });
  // After a removal or reordering the drop-down follows its disc to its new index.
  connect(&catalog_, &OpenCatalog::discsRenumbered, this,
          [this](const DiscRenumbering& renumbering) {
            // Rewrites the index saved at the model reset, so that forgetDiscData restores the
            // disc at its new position rather than at its old index.
            choiceBeforeReplace_ = renumbering.chosenAfter(choiceBeforeReplace_);
          });
  connect(&catalog_, &OpenCatalog::discsReplaced, this, &BrowsePage::forgetDiscData);
  connect(&catalog_, &OpenCatalog::contentReplaced, content_, &LineListModel::clear);
}

void BrowsePage::showTexts(Language language) {
  discCaption_->setCaption(LocalText(TextId::DiscNameCaption, language));
  contentCaption_->setCaption(LocalText(TextId::DiscContentCaption, language));
  exportCatalog_->setText(LocalText(TextId::ExportCatalog, language));
}

void BrowsePage::setBackground(const QPixmap& picture) {
  ShowPageBackground(*background_, picture);
}

// With no disc chosen, any information window is closed; otherwise the window is reopened, and the
// content is read again only if it was cleared by a reload or a replace.
void BrowsePage::pageShown() {
  if (discChooser_->currentIndex() < 0) {
    closeDiscInfo();
    return;
  }
  showDiscInfo();
  if (content_->rowCount() == 0) showChosenDisc();
}

void BrowsePage::closeDiscInfo() { delete discInfo_; }

void BrowsePage::placeDiscInfo() {
  if (discInfo_ != nullptr) discInfo_->PlaceBeside(window());
}

int BrowsePage::chosenDisc() const { return discChooser_->currentIndex(); }

DiscInfoWindow* BrowsePage::discInfoWindow() const { return discInfo_; }

// Reads the content list from the catalog folder by the disc's index; the busy cursor lasts until
// the list is set, and focus then returns to the drop-down.
void BrowsePage::showChosenDisc() {
  const int disc = discChooser_->currentIndex();
  if (disc < 0) return;
  const BusyCursor busy;
  showDiscInfo();
  content_->setLines(ReadContentList(catalog_.catalogFolder(), disc));
  discChooser_->setFocus();
}

void BrowsePage::showDiscInfo() {
  closeDiscInfo();
  const int disc = discChooser_->currentIndex();
  if (disc < 0) return;
  // The raw disc-list line is passed as a view into entry, which stays alive until ReadDiscInfo
  // returns.
  const QByteArray entry = discChooser_->itemData(disc, LineListModel::RawLineRole).toByteArray();
  DiscInfoContent content = ReadDiscInfo(
      catalog_.catalogFolder(), catalog_.location().PhotoFolder, disc,
      std::string_view(entry.constData(), static_cast<size_t>(entry.size())), devicePixelRatioF());
  // When there is nothing to show, no window is opened; the previous one was already closed above.
  if (content.empty()) return;
  // A window of its own beside the main window, which owns it.
  discInfo_ = new DiscInfoWindow(window(), preferences_.language);
  discInfo_->Fill(std::move(content));
  discInfo_->show();
}

void BrowsePage::openPickedEntry() {
  const QModelIndex row = contentList_->currentIndex();
  if (!row.isValid()) return;
  Q_EMIT fileInfoRequested(row.data(LineListModel::RawLineRole).toByteArray().toStdString(), -1);
}

void BrowsePage::forgetCatalog() {
  // Index -1 leaves the drop-down with no choice, so pageShown closes the information window
  // instead of showing a disc.
  discChooser_->setCurrentIndex(-1);
  content_->clear();
}

void BrowsePage::forgetDiscData() {
  content_->clear();
  // The saved choice is restored only if it is still in range: if 4 was saved and the list now has
  // 3 discs, the drop-down keeps whatever the reset left.
  if (choiceBeforeReplace_ >= 0 && choiceBeforeReplace_ < discChooser_->count()) {
    discChooser_->setCurrentIndex(choiceBeforeReplace_);
  }
}

}  // namespace spinfolio
