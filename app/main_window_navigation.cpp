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
  const PageParts pages[] = {{Page::Browse, Panel4, Panel5, browsePage_},
                             {Page::Categories, Panel6, Panel7, categoriesPage_},
                             {Page::Search, Panel8, Panel9, searchPage_},
                             {Page::Management, Panel10, Panel11, managementPage_},
                             {Page::Options, Panel12, Panel13, optionsPage_}};
  for (const PageParts& parts : pages) {
    const bool chosen = parts.page == page;
    parts.active->setVisible(chosen);
    parts.inactive->setVisible(!chosen);
    parts.panel->setVisible(chosen);
  }
  currentPage_ = page;

  if (page == Page::Browse) {
    browsePage_->pageShown();
  } else {
    browsePage_->closeDiscInfo();
  }

  if (page == Page::Browse || page == Page::Categories) browseCarryOver_ = true;
  if (page == Page::Search || page == Page::Options) browseCarryOver_ = false;

  if (page == Page::Categories) categoriesPage_->refreshShown();

  if (page == Page::Management) {
    if (browseCarryOver_) {
      // Setting the choices runs no change handler.
      if (browsePage_->chosenDisc() >= 0) managementPage_->chooseDisc(browsePage_->chosenDisc());
      if (categoriesPage_->chosenCategory() >= 0) {
        categoryEditor_->pickCategory(categoriesPage_->chosenCategory());
      }
    }
    managementPage_->refreshShownView();
  }

  if (page == Page::Options) optionsPage_->showDrives();
}

void MainWindow::Panel5Click() { showPage(Page::Browse); }
void MainWindow::Panel7Click() { showPage(Page::Categories); }
void MainWindow::Panel9Click() { showPage(Page::Search); }
void MainWindow::Panel11Click() { showPage(Page::Management); }
void MainWindow::Panel13Click() { showPage(Page::Options); }

void MainWindow::Image1Click() { close(); }

void MainWindow::Image2Click() {
  AboutBox about(prefs_.language, this);
  about.exec();
}

void MainWindow::Image48Click() { showMinimized(); }

}  // namespace spinfolio
