// The display options of the content lists.

#include <QAction>
#include <QComboBox>
#include <QListView>

#include "acquire/management_page.h"
#include "browse/browse_page.h"
#include "browse/search_page.h"
#include "categories/categories_page.h"
#include "shell/form1.h"

namespace spinfolio {
namespace {

// A set bit hides a column, so display flags of 0 show both the file sizes and the paths; 3 hides
// both.
constexpr int kSizesHidden = 1;
constexpr int kPathsHidden = 2;

}  // namespace

// Gives the content list of the page that is shown, as an index into prefs_.displayFlags and
// contentListView: 0 for browsing, 1 for categories, 2 for search, and 3 when none of these three
// pages is visible.
int TForm1::shownContentList() const {
  if (browsePage_->isVisibleTo(this)) return 0;
  if (categoriesPage_->isVisibleTo(this)) return 1;
  if (searchPage_->isVisibleTo(this)) return 2;
  return 3;
}

void TForm1::PopupMenu2Popup() {
  // The menu reflects the shown list's flags: an item is ticked while its bit is clear.
  const int flags = prefs_.displayFlags[static_cast<std::size_t>(shownContentList())];
  Wywietlrozmiaryplikw1->setChecked((flags & kSizesHidden) == 0);
  Tylkonazwapliku1->setChecked((flags & kPathsHidden) == 0);
}

void TForm1::Wywietlrozmiaryplikw1Click() {
  const auto list = static_cast<std::size_t>(shownContentList());
  // A ticked item clears its bit and an unticked one sets it, e.g. flags 3 with sizes ticked
  // become 2; only the shown list's flags change.
  prefs_.displayFlags[list] = Wywietlrozmiaryplikw1->isChecked()
                                  ? prefs_.displayFlags[list] & ~kSizesHidden
                                  : prefs_.displayFlags[list] | kSizesHidden;
  // The model does not change, so the viewport is repainted to let the painters redraw with the
  // new flags.
  contentListView(static_cast<int>(list))->viewport()->update();
}

void TForm1::Tylkonazwapliku1Click() {
  const auto list = static_cast<std::size_t>(shownContentList());
  prefs_.displayFlags[list] = Tylkonazwapliku1->isChecked()
                                  ? prefs_.displayFlags[list] & ~kPathsHidden
                                  : prefs_.displayFlags[list] | kPathsHidden;
  contentListView(static_cast<int>(list))->viewport()->update();
}

// The array order matches shownContentList, so list must lie in 0 to 3.
QListView* TForm1::contentListView(int list) const {
  QListView* const lists[] = {browsePage_->contentList(), categoriesPage_->contentList(),
                              searchPage_->contentList(), managementPage_->contentList()};
  return lists[list];
}

}  // namespace spinfolio
