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

// Stored in prefs_ first, because other code, such as start-up messages, takes the language from
// there.
void MainWindow::applyLanguage(Language language) {
  prefs_.language = language;
  showTexts(language);
}

void MainWindow::showTexts(Language language) {
  const auto text = [language](TextId id) { return LocalText(id, language); };
  // Sets the text on whichever of group box, label or button the widget is; a widget of another
  // kind is left unchanged.
  const auto caption = [&text](std::initializer_list<QWidget*> controls, TextId id) {
    for (QWidget* control : controls) {
      if (auto* group = qobject_cast<QGroupBox*>(control)) group->setTitle(text(id));
      if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text(id));
      if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text(id));
    }
  };
  const auto hint = [&text](QWidget* control, TextId id) { control->setToolTip(text(id)); };

  // Both looks of a tab carry its caption.
  constexpr std::array kTabCaptions = {TextId::TabBrowse, TextId::TabCategories, TextId::TabSearch,
                                       TextId::TabManagement, TextId::TabOptions};
  // A tab added without a caption, or a caption without a tab, fails to compile instead of leaving
  // a tab blank.
  static_assert(kTabCaptions.size() == std::tuple_size_v<decltype(tabs_)>);
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    caption({tabs_[i].active->caption(), tabs_[i].inactive->caption()}, kTabCaptions[i]);
  }
  hint(aboutButton_, TextId::AboutHint);
  hint(minimizeButton_, TextId::MinimizeHint);
  hint(closeButton_, TextId::CloseHint);
  // Each page, the category editor and the menu set their own texts from the same language.
  browsePage_->showTexts(language);
  categoriesPage_->showTexts(language);
  searchPage_->showTexts(language);
  managementPage_->showTexts(language);
  optionsPage_->showTexts(language);
  categoryEditor_->showTexts(language);
  contentMenu_->showTexts(language);
}

}  // namespace spinfolio
