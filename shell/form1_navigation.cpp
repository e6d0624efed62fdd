// Page switching and the title bar's buttons.

#include <QApplication>
#include <QComboBox>
#include <QListView>

#include "acquire/management_page.h"
#include "browse/browse_page.h"
#include "browse/search_page.h"
#include "categories/categories_page.h"
#include "categories/category_editor.h"
#include "options/options_page.h"
#include "shell/about_box.h"
#include "shell/form1.h"
#include "shell/tab_look.h"

namespace spinfolio {

// Each page has an active and an inactive tab look. The chosen page's active look and panel are
// shown and its inactive look hidden, and the reverse holds for every other page.
void TForm1::ShowPage(Page page) {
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
    // Any page other than Browse closes the disc information.
    browsePage_->closeDiscInfo();
  }

  // The management page leaves the flag as it is. So going Browse, then Management, carries the
  // chosen disc over, while Browse, Search, Management does not.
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
    // Refreshing after the choices are set lets the view show them.
    managementPage_->refreshShownView();
  }

  if (page == Page::Options) optionsPage_->showDrives();
}

void TForm1::Panel5Click() { ShowPage(Page::Browse); }
void TForm1::Panel7Click() { ShowPage(Page::Categories); }
void TForm1::Panel9Click() { ShowPage(Page::Search); }
void TForm1::Panel11Click() { ShowPage(Page::Management); }
void TForm1::Panel13Click() { ShowPage(Page::Options); }

void TForm1::Image1Click() { close(); }

void TForm1::Image2Click() {
  // The box is modal and lives only until exec returns. It is shown in the language kept in the
  // preferences.
  AboutBox about(prefs_.language, this);
  about.exec();
}

void TForm1::Image48Click() { showMinimized(); }

}  // namespace spinfolio
