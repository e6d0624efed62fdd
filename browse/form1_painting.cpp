// Every list of catalog lines in the main window is painted by its list painter.

#include <QComboBox>
#include <QListView>

#include "browse/list_colours.h"
#include "catalog/catalog_files.h"
#include "shell/catalog_list_delegate.h"
#include "shell/check_box_delegate.h"
#include "shell/form1.h"

namespace spinfolio {

void TForm1::attachPainters() {
  using Kind = CatalogListDelegate::Kind;
  // contentList indexes the display flags (0 browsing, 1 categories, 2 search), as in
  // shownContentList; discIndex turns a row into the disc number the row shows.
  const auto delegate = [this](Kind kind, QColor background, QColor font, int contentList = 0,
                               std::function<int(int)> discIndex = {}) {
    return new CatalogListDelegate(kind, catalog_, prefs_, background, font, this, contentList,
                                   std::move(discIndex));
  };
  ComboBox1->setItemDelegate(delegate(Kind::Disc, kDiscListColour, kDiscListFontColour));
  // The content-coloured disc painter is wrapped in CheckBoxDelegate so each row also shows its
  // tick.
  CheckListBox1->setItemDelegate(
      new CheckBoxDelegate(delegate(Kind::Disc, kContentListColour, kContentListFontColour), this));
  // Rows of ListBox3 and ListBox5 are mapped through the search result map and the member map, so
  // each map must be set whenever its list is filled.
  ListBox3->setItemDelegate(
      delegate(Kind::Disc, kDiscListColour, kDiscListFontColour, 0,
               [this](int row) { return MappedDisc(catalog_.searchResultMap(), row); }));
  ListBox5->setItemDelegate(
      delegate(Kind::Disc, kDiscListColour, kDiscListFontColour, 0,
               [this](int row) { return MappedDisc(catalog_.memberMap(), row); }));
  // ListBox2, ListBox6 and ListBox4 each take the flags of their own content list; ListBox4's kind
  // is SearchContent.
  ListBox2->setItemDelegate(delegate(Kind::Content, kContentListColour, kContentListFontColour, 0));
  ListBox6->setItemDelegate(delegate(Kind::Content, kContentListColour, kContentListFontColour, 1));
  ListBox4->setItemDelegate(
      delegate(Kind::SearchContent, kContentListColour, kContentListFontColour, 2));
  // The drop-down and ListBox7 both show category lines with the same painter kind and colours.
  ComboBox2->setItemDelegate(
      delegate(Kind::Category, kCategoryListColour, kCategoryListFontColour));
  ListBox7->setItemDelegate(delegate(Kind::Category, kCategoryListColour, kCategoryListFontColour));
}

}  // namespace spinfolio
