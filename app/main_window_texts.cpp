// Every text of the main window in Polish or English.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "acquire/management_page.h"
#include "app/main_window.h"
#include "browse/browse_page.h"
#include "browse/search_page.h"
#include "categories/categories_page.h"
#include "categories/category_editor.h"
#include "options/options_page.h"
#include "shell/content_list_menu.h"
#include "shell/picture_button.h"
#include "shell/string_table.h"
#include "shell/tab_look.h"

namespace spinfolio {

void MainWindow::applyLanguage(Language language) {
  prefs_.language = language;
  showTexts(language);
}

void MainWindow::showTexts(Language language) {
  const auto text = [language](int polishId) { return LocalText(polishId, language); };
  const auto caption = [&text](std::initializer_list<QWidget*> controls, int polishId) {
    for (QWidget* control : controls) {
      if (auto* group = qobject_cast<QGroupBox*>(control)) group->setTitle(text(polishId));
      if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text(polishId));
      if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text(polishId));
    }
  };
  const auto hint = [&text](QWidget* control, int polishId) {
    control->setToolTip(text(polishId));
  };

  // Both looks of a tab carry its caption.
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    caption({tabs_[i].active->caption(), tabs_[i].inactive->caption()}, 101 + static_cast<int>(i));
  }
  hint(aboutButton_, 175);
  hint(minimizeButton_, 176);
  hint(closeButton_, 177);
  browsePage_->showTexts(language);
  categoriesPage_->showTexts(language);
  searchPage_->showTexts(language);
  managementPage_->showTexts(language);
  optionsPage_->showTexts(language);
  categoryEditor_->showTexts(language);
  contentMenu_->showTexts(language);
}

}  // namespace spinfolio
