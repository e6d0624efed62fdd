// The main window: its frame, title bar, tabs and the dressing at start-up.

#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include "acquire/management_page.h"
#include "browse/browse_page.h"
#include "browse/search_page.h"
#include "catalog/line_list_model.h"
#include "categories/categories_page.h"
#include "categories/category_editor.h"
#include "options/options_page.h"
#include "resources/pictures.h"
#include "shell/frameless_window.h"
#include "shell/named.h"
#include "shell/picture_button.h"
#include "shell/tab_look.h"
#include "shell/window_shape.h"

namespace spinfolio {
namespace {

constexpr int kPageLeft = 1;
constexpr int kPageTop = 44;
constexpr int kPageWidth = 642;
constexpr int kPageHeight = 389;
constexpr int kTabTop = 23;
constexpr int kTabHeight = 22;
// Designed widths of the five active tab looks, in page order.
constexpr int kTabWidths[] = {110, 110, 130, 110, 110};

void Fill(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

PictureButton* TitleButton(QWidget* parent, const char* name, int left, const char* normal,
                           const char* lit) {
  auto* button = Named(new PictureButton(parent), name);
  button->setGeometry(left, 3, 16, 16);
  button->setPictures(QString::fromLatin1(normal), QString::fromLatin1(lit));
  return button;
}

}  // namespace

MainWindow::MainWindow(StartContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      context_(std::move(context)),
      archive_(catalog_, prefs_, context_.programFolder, *context_.dialogs, *this) {
  setObjectName(QStringLiteral("Form1"));
  prefs_.programFolder = context_.programFolder;
  setWindowTitle(QStringLiteral("Spinfolio"));
  setWindowIcon(ProgramIcon());
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  setFont(font);
  Fill(this, QColor(59, 97, 156));

  buildTitleBar();
  buildTabs();
  buildPages();
  dressWindow();
  showTexts(Language::Polish);  // the window is designed in Polish
  connectHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildTitleBar() {
  titleBar_ = Named(new QWidget(this), "Panel1");
  Fill(titleBar_, QColor(59, 97, 156));
  titleStrip_ = Named(new QLabel(titleBar_), "Image3");
  titleStrip_->setPixmap(TitleStrip());
  titleStrip_->setScaledContents(true);
  title_ =
      Named(new QLabel(QStringLiteral("S p i n f o l i o   v 3 . 9 . 2"), titleBar_), "Label2");
  title_->setAlignment(Qt::AlignCenter);
  QFont titleFont(QStringLiteral("Verdana"));
  titleFont.setPixelSize(13);
  titleFont.setBold(true);
  titleFont.setItalic(true);
  title_->setFont(titleFont);
  QPalette palette = title_->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  title_->setPalette(palette);
  aboutButton_ = TitleButton(titleBar_, "Image2", 575, "ID_INF2", "ID_INF1");
  minimizeButton_ = TitleButton(titleBar_, "Image48", 599, "ID_MIN2", "ID_MIN1");
  closeButton_ = TitleButton(titleBar_, "Image1", 623, "ID_CLS2", "ID_CLS1");
  // The window is dragged by its title bar; the disc information window keeps beside it.
  DragBy(this, {titleBar_, titleStrip_, title_}, [this] { browsePage_->placeDiscInfo(); });
}

void MainWindow::buildTabs() {
  const auto look = [this](bool active, const char* panel, const char* label) {
    auto* tab = Named(new TabLook(active, this), panel);
    tab->caption()->setObjectName(QString::fromLatin1(label));
    return tab;
  };
  tabs_ = {{{look(true, "Panel4", "Label3"), look(false, "Panel5", "Label4")},
            {look(true, "Panel6", "Label5"), look(false, "Panel7", "Label7")},
            {look(true, "Panel8", "Label8"), look(false, "Panel9", "Label9")},
            {look(true, "Panel10", "Label10"), look(false, "Panel11", "Label11")},
            {look(true, "Panel12", "Label12"), look(false, "Panel13", "Label13")}}};
}

// Shapes the window, lays the tabs out and shows the browse page.
void MainWindow::dressWindow() {
  // Tabs: each starts where the previous one ends, overlapping it by one pixel.
  int left = 0;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) left += kTabWidths[i - 1] - 1;
    for (TabLook* look : {tabs_[i].active, tabs_[i].inactive}) {
      look->setGeometry(left, kTabTop, kTabWidths[i], kTabHeight);
      // Behind everything else: the pages, one pixel above the tabs' lower edge, cover that row.
      look->lower();
    }
  }

  for (QWidget* page : std::initializer_list<QWidget*>{browsePage_, categoriesPage_, searchPage_,
                                                       managementPage_, optionsPage_}) {
    page->setGeometry(kPageLeft, kPageTop, kPageWidth, kPageHeight);
    page->setMask(PageRegion(page->size()));
  }
  setFixedSize(kPageWidth + 2, kPageTop + kPageHeight + 1);
  setMask(MainWindowRegion(size()));
  titleBar_->setGeometry(0, 0, width(), 22);
  titleStrip_->setGeometry(0, 0, width(), 22);
  title_->setGeometry(0, 0, width(), 22);
  closeButton_->raise();
  aboutButton_->raise();
  minimizeButton_->raise();

  browseCarryOver_ = true;
  for (QWidget* page : std::initializer_list<QWidget*>{categoriesPage_, searchPage_,
                                                       managementPage_, optionsPage_}) {
    page->hide();
  }
  browsePage_->show();
  // The browse tab shows its active look, the others their inactive one.
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    tabs_[i].active->setVisible(i == 0);
    tabs_[i].inactive->setVisible(i != 0);
  }
}

bool MainWindow::backgroundsOn() const { return prefs_.backgroundsOn; }

void MainWindow::connectHandlers() {
  // A click on a tab's inactive look shows its page.
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    connect(tabs_[i].inactive, &TabLook::clicked, this,
            [this, page = static_cast<Page>(i)] { showPage(page); });
  }
  connect(closeButton_, &PictureButton::clicked, this, &QWidget::close);
  connect(aboutButton_, &PictureButton::clicked, this, &MainWindow::showAbout);
  connect(minimizeButton_, &PictureButton::clicked, this, &QWidget::showMinimized);
  connect(optionsPage_, &OptionsPage::languageChosen, this, &MainWindow::applyLanguage);
  connect(optionsPage_, &OptionsPage::newArchiveChosen, this, &MainWindow::newArchive);
  connect(optionsPage_, &OptionsPage::openArchiveChosen, this, &MainWindow::openArchive);
  connect(optionsPage_, &OptionsPage::saveArchiveAsChosen, this, &MainWindow::saveArchiveAs);
  connect(optionsPage_, &OptionsPage::photosInsideChanged, this, &MainWindow::rewriteArchive);
  connect(optionsPage_, &OptionsPage::pageBackgroundChanged, this, &MainWindow::showPageBackground);
  // Whatever a page changes in the catalog folder, the archive receives as the options say.
  connect(&catalog_, &OpenCatalog::changed, this, [this] { archive_.saveAfterChange(); });
  // A double click on an entry of a content list opens its file information window.
  connect(browsePage_, &BrowsePage::fileInfoRequested, this, &MainWindow::showFileInfo);
  connect(categoriesPage_, &CategoriesPage::fileInfoRequested, this, &MainWindow::showFileInfo);
  connect(searchPage_, &SearchPage::fileInfoRequested, this, &MainWindow::showFileInfo);
  connect(browsePage_, &BrowsePage::catalogExportRequested, this, &MainWindow::exportCatalog);
  connect(searchPage_, &SearchPage::resultsExportRequested, this, &MainWindow::exportSearchResults);
  connect(categoriesPage_, &CategoriesPage::categoryExportRequested, this,
          &MainWindow::exportCategory);
  connect(managementPage_, &ManagementPage::fileInfoRequested, this, &MainWindow::showFileInfo);
  // Queued, so that the read command has returned before the window closes.
  connect(
      managementPage_, &ManagementPage::readEnded, this,
      [this] {
        if (closeAfterRead_) close();
      },
      Qt::QueuedConnection);
  // Shown afresh, the category view reads the ticks of its category; shown again by its
  // button, it keeps the ticks it shows.
  connect(managementPage_, &ManagementPage::categoryViewShown, categoryEditor_,
          [this](bool afresh) {
            if (afresh) {
              categoryEditor_->reloadTicks();
            } else {
              categoryEditor_->loadMissingTicks();
            }
          });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (starting_) {
    // Start-up is showing a box; the window closes once start-up has finished.
    closeRequested_ = true;
    event->ignore();
    return;
  }
  if (managementPage_->readRunning()) {
    // The read stops at its next entry; the window closes once its command has ended.
    closeAfterRead_ = true;
    managementPage_->cancelRead();
    event->ignore();
    return;
  }
  shutDown();
  event->accept();
}

}  // namespace spinfolio
