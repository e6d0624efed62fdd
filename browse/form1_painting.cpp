// Every list of catalog lines in the main window is painted by its list painter.

#include <QComboBox>
#include <QListView>

#include "browse/list_colours.h"
#include "catalog/catalog_files.h"
#include "shell/catalog_list_delegate.h"
#include "shell/form1.h"

namespace spinfolio {

void TForm1::attachPainters() {
  using Kind = CatalogListDelegate::Kind;
  const auto delegate = [this](Kind kind, QColor background, QColor font, int contentList = 0,
                               std::function<int(int)> discIndex = {}) {
    return new CatalogListDelegate(kind, catalog_, prefs_, background, font, this, contentList,
                                   std::move(discIndex));
  };
  ComboBox4->setItemDelegate(delegate(Kind::Disc, kDiscListColour, kDiscListFontColour));
  ListBox1->setItemDelegate(delegate(Kind::Content, kContentListColour, kContentListFontColour, 3));
}

}  // namespace spinfolio
