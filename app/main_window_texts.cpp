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

namespace spinfolio {

void MainWindow::applyLanguage(int languageIndex) {
  if (languageIndex != 0 && languageIndex != 1) return;
  prefs_.language = LanguageOf(languageIndex);
  showTexts(languageIndex);
}

void MainWindow::showTexts(int languageIndex) {
  const auto text = [languageIndex](int polishId) { return LocalText(polishId, languageIndex); };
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

  caption({Label3, Label4}, 101);
  caption({Label5, Label7}, 102);
  caption({Label8, Label9}, 103);
  caption({Label10, Label11}, 104);
  caption({Label12, Label13}, 105);
  hint(Image2, 175);
  hint(Image48, 176);
  hint(Image1, 177);
  browsePage_->showTexts(LanguageOf(languageIndex));
  categoriesPage_->showTexts(LanguageOf(languageIndex));
  searchPage_->showTexts(LanguageOf(languageIndex));
  managementPage_->showTexts(LanguageOf(languageIndex));
  optionsPage_->showTexts(LanguageOf(languageIndex));
  categoryEditor_->showTexts(LanguageOf(languageIndex));
  contentMenu_->showTexts(LanguageOf(languageIndex));
}

}  // namespace spinfolio
