// The five pages of the main window, each a widget of its own.

#include "acquire/management_page.h"
#include "app/main_window.h"
#include "browse/browse_page.h"
#include "browse/search_page.h"
#include "catalog/archive_binding.h"
#include "categories/categories_page.h"
#include "categories/category_editor.h"
#include "options/options_page.h"
#include "shell/content_list_menu.h"

namespace spinfolio {

void MainWindow::buildPages() {
  browsePage_ = new BrowsePage(catalog_, prefs_, this);
  categoriesPage_ = new CategoriesPage(catalog_, prefs_, *context_.dialogs, this);
  searchPage_ = new SearchPage(catalog_, prefs_, *context_.dialogs, this);
  managementPage_ = new ManagementPage(catalog_, prefs_, *context_.dialogs, this);
  optionsPage_ = new OptionsPage(prefs_, catalog_, *context_.dialogs, context_.driveSources, this);
  // The catalog folder is this run's archive session's to move.
  optionsPage_->setFolderMover(
      [this](const std::string& tempRoot) { return archive_.moveFolder(tempRoot); });
  // The management page shows the category editor in place of its disc view.
  categoryEditor_ = new CategoryEditor(catalog_, prefs_, *context_.dialogs, managementPage_);
  managementPage_->setCategoryView(categoryEditor_);
  // Change mode starts on the disc the browse page shows.
  managementPage_->setBrowsedDisc([this] { return browsePage_->chosenDisc(); });

  // One context menu serves the four content lists; its display options follow the list.
  contentMenu_ = new ContentListMenu(prefs_, this);
  contentMenu_->attach(browsePage_->contentList(), 0);
  contentMenu_->attach(categoriesPage_->contentList(), 1);
  contentMenu_->attach(searchPage_->contentList(), 2);
  contentMenu_->attachPendingList(managementPage_->contentList(), 3,
                                  managementPage_->pendingListRules());
  connect(contentMenu_, &ContentListMenu::discExportRequested, this, &MainWindow::exportDisc);
  connect(contentMenu_, &ContentListMenu::editRequested, managementPage_,
          &ManagementPage::editPendingList);
  // The menu's shortcuts act wherever the window has the focus.
  addActions(contentMenu_->actions());
}

void MainWindow::showPageBackground(const QPixmap& picture) {
  browsePage_->setBackground(picture);
  categoriesPage_->setBackground(picture);
  searchPage_->setBackground(picture);
  managementPage_->setBackground(picture);
  categoryEditor_->setBackground(picture);
  update();
}

}  // namespace spinfolio
