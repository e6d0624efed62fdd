// The four exports to HTML: one disc, the search result, a category and the whole catalog, each
// handed to the HTML export library for a folder the user picks.

#include "acquire/management_page.h"
#include "app/main_window.h"
#include "browse/browse_page.h"
#include "browse/search_page.h"
#include "catalog/reading_rules.h"
#include "categories/categories_page.h"
#include "outside/html_export.h"

namespace spinfolio {
namespace {

// The text of a map as the library takes it: its lines joined by LF.
std::string MapText(const Lines& map) {
  std::string text;
  for (const std::string& line : map) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace

// The disc of the page that shows: the browse page's chosen disc, the picked disc of the
// categories or the search page, or the disc chosen on the management page.
void MainWindow::exportDisc() {
  int disc = -1;
  if (browsePage_->isVisible()) disc = browsePage_->chosenDisc();
  if (categoriesPage_->isVisible()) disc = categoriesPage_->pickedDisc();
  if (searchPage_->isVisible()) disc = searchPage_->pickedDisc();
  if (managementPage_->isVisible()) disc = managementPage_->chosenDisc();
  if (disc < 0) return;
  HtmlExport request;
  request.of = HtmlExport::Of::Disc;
  request.disc = disc;
  exportToHtml(std::move(request));
}

void MainWindow::exportSearchResults() {
  if (catalog_.searchResultMap().empty()) return;
  HtmlExport request;
  request.of = HtmlExport::Of::SearchResults;
  request.query = catalog_.searchQuery();
  request.map = MapText(catalog_.searchResultMap());
  exportToHtml(std::move(request));
}

// The category chosen on the categories page, whose discs the member map lists.
void MainWindow::exportCategory() {
  if (catalog_.memberMap().empty()) return;
  HtmlExport request;
  request.of = HtmlExport::Of::Category;
  const int category = categoriesPage_->chosenCategory();
  if (category >= 0 && category < catalog_.categoryCount()) {
    request.name = TagValue(catalog_.categoryLines()[static_cast<std::size_t>(category)], "<n>");
  }
  request.map = MapText(catalog_.memberMap());
  exportToHtml(std::move(request));
}

void MainWindow::exportCatalog() {
  if (catalog_.discCount() <= 0) return;
  HtmlExport request;
  request.of = HtmlExport::Of::Catalog;
  request.discCount = catalog_.discCount();
  exportToHtml(std::move(request));
}

void MainWindow::exportToHtml(HtmlExport request) {
  request.catalogFolder = catalog_.catalogFolder();
  request.photoFolder = catalog_.location().PhotoFolder;
  request.language = prefs_.language;
  ExportToHtml(std::move(request), prefs_, *context_.dialogs, *this);
}

}  // namespace spinfolio
