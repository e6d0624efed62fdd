// The search page: finding the discs whose titles, content lists or descriptions hold a text.

#include "browse/search_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QValidator>
#include <utility>

#include "browse/catalog_search.h"
#include "browse/list_colours.h"
#include "catalog/archive_binding.h"
#include "catalog/catalog_files.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "resources/pictures.h"
#include "shell/busy_cursor.h"
#include "shell/catalog_list_delegate.h"
#include "shell/context_menus.h"
#include "shell/group_caption.h"
#include "shell/named.h"
#include "shell/page_controls.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// Turns every letter of the query box into lower case as it is typed or pasted, keeping the
// cursor in its place. QString::toLower is the rule CodePage::lower applies between decoding
// and encoding, so the box shows the letters the search compares; a letter the code page lacks
// stays readable in the box instead of turning into "?".
class LowerCaseValidator final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override {
    position = static_cast<int>(input.first(position).toLower().size());
    input = input.toLower();
    return Acceptable;
  }
};

// Holds what a running search changes: the busy cursor and the disabled query box and button.
// The search lets the window repaint, so a request to close the window can arrive meanwhile;
// it is carried out once the search has ended, not while the catalog folder is being read.
class SearchRun final : public QObject {
 public:
  SearchRun(QWidget& window, QLineEdit& query, QPushButton& button)
      : window_(window), query_(query), button_(button) {
    query_.setEnabled(false);
    button_.setEnabled(false);
    window_.installEventFilter(this);
  }
  SearchRun(const SearchRun&) = delete;
  SearchRun& operator=(const SearchRun&) = delete;

  ~SearchRun() override {
    window_.removeEventFilter(this);
    query_.setEnabled(true);
    button_.setEnabled(true);
    query_.setFocus();
    busy_.end();
    if (closeRequested_) {
      QMetaObject::invokeMethod(
          &window_, [window = &window_] { window->close(); }, Qt::QueuedConnection);
    }
  }

  /// Lets the window repaint; input waits, so nothing else can start.
  static void repaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::Close) return false;
    closeRequested_ = true;
    event->ignore();
    return true;
  }

 private:
  QWidget& window_;
  QLineEdit& query_;
  QPushButton& button_;
  BusyCursor busy_;
  bool closeRequested_ = false;
};

}  // namespace

SearchPage::SearchPage(OpenCatalog& catalog, const Preferences& preferences, Dialogs& dialogs,
                       QWidget* parent)
    : QWidget(parent),
      catalog_(catalog),
      preferences_(preferences),
      dialogs_(dialogs),
      results_(new LineListModel(this)),
      content_(new LineListModel(this)) {
  DressAsPage(*this, "Panel16");
  background_ = PageBackground(*this, "Image53");
  buildControls();
  buildMenu();
  connectHandlers();
}

void SearchPage::buildControls() {
  queryGroup_ = Group(this, "GroupBox9", {8, 6, 626, 78});
  queryCaption_ = CaptionTwin(this, "Label20", queryGroup_);
  queryBox_ = Named(new QLineEdit(queryGroup_), "Edit3");
  queryBox_->setGeometry(10, 22, 470, 24);
  queryBox_->setToolTip(QStringLiteral("Tutaj wpisz tekst do znalezienia w katalogu"));
  queryBox_->setValidator(new LowerCaseValidator(queryBox_));
  searchButton_ = Button(queryGroup_, "BitBtn12", {490, 21, 126, 26});
  searchButton_->setIcon(QIcon(IconStripIcon(20)));
  searchButton_->setEnabled(false);
  inTitles_ = Check(queryGroup_, "CheckBox1", {10, 52, 150, 20});
  inContent_ = Check(queryGroup_, "CheckBox2", {170, 52, 150, 20});
  inDescriptions_ = Check(queryGroup_, "CheckBox3", {330, 52, 150, 20});
  inTitles_->setChecked(true);
  inContent_->setChecked(true);
  resultGroup_ = Group(this, "GroupBox8", {8, 90, 246, 291});
  resultCaption_ = CaptionTwin(this, "Label21", resultGroup_);
  resultList_ = List(resultGroup_, "ListBox3", results_, {10, 22, 226, 259}, false, kDiscListColour,
                     kDiscListFontColour, "Arial");
  contentGroup_ = Group(this, "GroupBox7", {260, 90, 374, 291});
  contentCaption_ = CaptionTwin(this, "Label28", contentGroup_);
  contentList_ = List(contentGroup_, "ListBox4", content_, {10, 22, 354, 259}, true,
                      kContentListColour, kContentListFontColour, "Arial");

  using Kind = CatalogListDelegate::Kind;
  // Row i of the results shows the disc that line i of the result map names.
  resultList_->setItemDelegate(new CatalogListDelegate(
      Kind::Disc, catalog_, preferences_, kDiscListColour, kDiscListFontColour, this, 0,
      [this](int row) { return MappedDisc(catalog_.searchResultMap(), row); }));
  // The content list is the third in the display flags; its entries holding the query are red.
  contentList_->setItemDelegate(new CatalogListDelegate(Kind::SearchContent, catalog_, preferences_,
                                                        kContentListColour, kContentListFontColour,
                                                        this, 2));
}

void SearchPage::buildMenu() {
  resultMenu_ = ContextMenu(this, "PopupMenu6");
  exportResults_ = MenuItem(resultMenu_, "Eksportujwynikiwyszukiwaniadohtml1", 20);
  AttachMenu(resultList_, resultMenu_);
  OfferWithLibrary(resultMenu_, exportResults_, preferences_, kHtmlgenLibrary);
  connect(exportResults_, &QAction::triggered, this, &SearchPage::resultsExportRequested);
}

void SearchPage::connectHandlers() {
  connect(queryBox_, &QLineEdit::textChanged, this, &SearchPage::queryEdited);
  // Enter runs the search even while the button is disabled.
  connect(queryBox_, &QLineEdit::returnPressed, this, &SearchPage::runSearch);
  connect(searchButton_, &QPushButton::clicked, this, &SearchPage::runSearch);
  // A row picked by the mouse or the keyboard.
  connect(resultList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &SearchPage::showPickedResult);
  connect(contentList_, &QListView::doubleClicked, this, &SearchPage::openPickedEntry);
  connect(&catalog_, &OpenCatalog::reloaded, this, &SearchPage::forgetCatalog);
  connect(&catalog_, &OpenCatalog::discsReplaced, this, &SearchPage::forgetDiscData);
}

void SearchPage::showTexts(Language language) {
  queryCaption_->setCaption(LocalText(TextId::SearchCaption, language));
  searchButton_->setText(LocalText(TextId::SearchButton, language));
  inTitles_->setText(LocalText(TextId::SearchInTitles, language));
  inContent_->setText(LocalText(TextId::SearchInContent, language));
  inDescriptions_->setText(LocalText(TextId::SearchInDescriptions, language));
  resultCaption_->setCaption(LocalText(TextId::ResultsCaption, language));
  contentCaption_->setCaption(LocalText(TextId::DiscContentCaption, language));
  exportResults_->setText(LocalText(TextId::ExportResults, language));
}

void SearchPage::setBackground(const QPixmap& picture) {
  ShowPageBackground(*background_, picture);
}

void SearchPage::showMessage(TextId text) {
  dialogs_.showMessage(window(), {LocalText(text, preferences_.language),
                                  LocalText(TextId::CaptionInformation, preferences_.language),
                                  MessageIcon::Information, MessageButtons::Ok});
}

void SearchPage::runSearch() {
  const SearchScopes scopes{.titles = inTitles_->isChecked(),
                            .content = inContent_->isChecked(),
                            .descriptions = inDescriptions_->isChecked()};
  if (!scopes.any()) {
    showMessage(TextId::NoSearchScope);
    return;
  }
  if (queryBox_->text().isEmpty()) {
    showMessage(TextId::EmptyQuery);
    return;
  }
  const SearchRun run(*window(), *queryBox_, *searchButton_);
  const CodePage& codePage = CodePage::System();
  std::string query = codePage.encode(queryBox_->text());
  catalog_.clearSearchResult();
  results_->clear();
  content_->clear();

  const Lines entries = catalog_.discLines().toLines();
  const std::vector<int> found = SearchCatalog({.catalogFolder = catalog_.catalogFolder(),
                                                .discEntries = entries,
                                                .discCount = catalog_.discCount(),
                                                .scopes = scopes,
                                                .query = query,
                                                .codePage = codePage,
                                                .progress = &SearchRun::repaint});
  Lines rows;
  Lines resultMap;
  rows.reserve(found.size());
  resultMap.reserve(found.size());
  for (const int disc : found) {
    const auto index = static_cast<std::size_t>(disc);
    rows.push_back(index < entries.size() ? entries[index] : std::string());
    resultMap.push_back(std::to_string(disc));
  }
  catalog_.setSearchResult(std::move(query), std::move(resultMap));
  results_->setLines(std::move(rows));
}

void SearchPage::queryEdited() { searchButton_->setEnabled(!queryBox_->text().isEmpty()); }

void SearchPage::showPickedResult() {
  const QModelIndex picked = resultList_->currentIndex();
  if (!picked.isValid()) return;
  const BusyCursor busy;
  content_->clear();
  pickedDisc_ = MappedDisc(catalog_.searchResultMap(), picked.row());
  content_->setLines(ReadContentList(catalog_.catalogFolder(), pickedDisc_));
  resultList_->setFocus();
}

void SearchPage::openPickedEntry() {
  const QModelIndex row = contentList_->currentIndex();
  if (!row.isValid()) return;
  Q_EMIT fileInfoRequested(row.data(LineListModel::RawLineRole).toByteArray().toStdString(),
                           pickedDisc_);
}

void SearchPage::forgetCatalog() {
  queryBox_->clear();
  results_->clear();
  content_->clear();
  pickedDisc_ = -1;
}

void SearchPage::forgetDiscData() {
  results_->clear();
  content_->clear();
}

}  // namespace spinfolio
