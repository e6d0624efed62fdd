// Page switching and the title bar's buttons.

#include <QApplication>
#include <QComboBox>
#include <QListView>

#include "acquire/management_page.h"
#include "app/main_window.h"
#include "browse/browse_page.h"
#include "browse/search_page.h"
#include "categories/categories_page.h"
#include "categories/category_editor.h"
#include "options/options_page.h"
#include "shell/about_box.h"
#include "shell/tab_look.h"

namespace spinfolio {

void MainWindow::showPage(Page page) {
  struct PageParts {
    Page page;
    TabLook* active;
    TabLook* inactive;
    QWidget* panel;
  };
  const PageParts pages[] = {
      {Page::Browse, tabs_[0].active, tabs_[0].inactive, browsePage_},
      {Page::Categories, tabs_[1].active, tabs_[1].inactive, categoriesPage_},
      {Page::Search, tabs_[2].active, tabs_[2].inactive, searchPage_},
      {Page::Management, tabs_[3].active, tabs_[3].inactive, managementPage_},
      {Page::Options, tabs_[4].active, tabs_[4].inactive, optionsPage_}};
  // Each page appears once in the table, so exactly one entry is chosen: its active tab look and
  // panel show, and every other page shows its inactive look.
  for (const PageParts& parts : pages) {
    const bool chosen = parts.page == page;
    parts.active->setVisible(chosen);
    parts.inactive->setVisible(!chosen);
    parts.panel->setVisible(chosen);
  }

  if (page == Page::Browse) {
    browsePage_->pageShown();
  } else {
    browsePage_->closeDiscInfo();
  }

  // Browse and categories switch carry-over on, while search and options switch it off. Management
  // and a repeated visit leave it as it was. For example, Browse, then Search, then Management
  // gives false, so the management page keeps its own choices.
  if (page == Page::Browse || page == Page::Categories) browseCarryOver_ = true;
  if (page == Page::Search || page == Page::Options) browseCarryOver_ = false;

  if (page == Page::Categories) categoriesPage_->refreshShown();

  if (page == Page::Management) {
    if (browseCarryOver_) {
      // Setting the choices runs no change handler.
      if (browsePage_->chosenDisc() >= 0) managementPage_->chooseDisc(browsePage_->chosenDisc());
      // A negative index means nothing is chosen on that page, so it is not passed on.
      if (categoriesPage_->chosenCategory() >= 0) {
        categoryEditor_->pickCategory(categoriesPage_->chosenCategory());
      }
    }
    // This runs after the choices are carried over, so the view shows them.
    managementPage_->refreshShownView();
  }

  // The drive list is read again each time the options page is shown.
  if (page == Page::Options) optionsPage_->showDrives();
}

void MainWindow::showAbout() {
  AboutBox about(prefs_.language, this);
  about.exec();
}

}  // namespace spinfolio
