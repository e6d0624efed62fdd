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
  setWindowTitle(QStringLiteral("Spinfolio"));
  setWindowIcon(QIcon(IconStripIcon(0)));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  setFont(font);
  Fill(this, QColor(59, 97, 156));

  buildTitleBar();
  buildTabs();
  buildPages();
  dressWindow();
  showTexts(1);  // the window is designed in Polish
  connectHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildTitleBar() {
  Panel1 = Named(new QWidget(this), "Panel1");
  Fill(Panel1, QColor(59, 97, 156));
  Image3 = Named(new QLabel(Panel1), "Image3");
  Image3->setPixmap(TitleStrip());
  Image3->setScaledContents(true);
  Label2 = Named(new QLabel(QStringLiteral("S p i n f o l i o   v 3 . 9 . 2"), Panel1), "Label2");
  Label2->setAlignment(Qt::AlignCenter);
  QFont titleFont(QStringLiteral("Verdana"));
  titleFont.setPixelSize(13);
  titleFont.setBold(true);
  titleFont.setItalic(true);
  Label2->setFont(titleFont);
  QPalette palette = Label2->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  Label2->setPalette(palette);
  Image2 = TitleButton(Panel1, "Image2", 575, "ID_INF2", "ID_INF1");
  Image48 = TitleButton(Panel1, "Image48", 599, "ID_MIN2", "ID_MIN1");
  Image1 = TitleButton(Panel1, "Image1", 623, "ID_CLS2", "ID_CLS1");
  // The window is dragged by its title bar; the disc information window keeps beside it.
  DragBy(this, {Panel1, Image3, Label2}, [this] { browsePage_->placeDiscInfo(); });
}

void MainWindow::buildTabs() {
  const auto look = [this](bool active, const char* panel, const char* label) {
    auto* tab = Named(new TabLook(active, this), panel);
    tab->caption()->setObjectName(QString::fromLatin1(label));
    return tab;
  };
  Panel4 = look(true, "Panel4", "Label3");
  Panel5 = look(false, "Panel5", "Label4");
  Panel6 = look(true, "Panel6", "Label5");
  Panel7 = look(false, "Panel7", "Label7");
  Panel8 = look(true, "Panel8", "Label8");
  Panel9 = look(false, "Panel9", "Label9");
  Panel10 = look(true, "Panel10", "Label10");
  Panel11 = look(false, "Panel11", "Label11");
  Panel12 = look(true, "Panel12", "Label12");
  Panel13 = look(false, "Panel13", "Label13");
  Label3 = Panel4->caption();
  Label4 = Panel5->caption();
  Label5 = Panel6->caption();
  Label7 = Panel7->caption();
  Label8 = Panel8->caption();
  Label9 = Panel9->caption();
  Label10 = Panel10->caption();
  Label11 = Panel11->caption();
  Label12 = Panel12->caption();
  Label13 = Panel13->caption();
}

// Shapes the window, lays the tabs out and shows the browse page.
void MainWindow::dressWindow() {
  // Tabs: each starts where the previous one ends, overlapping it by one pixel.
  TabLook* const active[] = {Panel4, Panel6, Panel8, Panel10, Panel12};
  TabLook* const inactive[] = {Panel5, Panel7, Panel9, Panel11, Panel13};
  int left = 0;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) left += kTabWidths[i - 1] - 1;
    active[i]->setGeometry(left, kTabTop, kTabWidths[i], kTabHeight);
    inactive[i]->setGeometry(left, kTabTop, kTabWidths[i], kTabHeight);
    // Behind everything else: the pages, one pixel above the tabs' lower edge, cover that row.
    active[i]->lower();
    inactive[i]->lower();
  }

  for (QWidget* page : std::initializer_list<QWidget*>{browsePage_, categoriesPage_, searchPage_,
                                                       managementPage_, optionsPage_}) {
    page->setGeometry(kPageLeft, kPageTop, kPageWidth, kPageHeight);
    page->setMask(PageRegion(page->size()));
  }
  setFixedSize(kPageWidth + 2, kPageTop + kPageHeight + 1);
  setMask(MainWindowRegion(size()));
  Panel1->setGeometry(0, 0, width(), 22);
  Image3->setGeometry(0, 0, width(), 22);
  Label2->setGeometry(0, 0, width(), 22);
  Image1->raise();
  Image2->raise();
  Image48->raise();

  browseCarryOver_ = true;
  for (TabLook* tab : active) tab->hide();
  for (QWidget* page : std::initializer_list<QWidget*>{categoriesPage_, searchPage_,
                                                       managementPage_, optionsPage_}) {
    page->hide();
  }
  browsePage_->show();
  Panel4->show();
  Panel5->hide();
  for (TabLook* tab : {Panel7, Panel9, Panel11, Panel13}) tab->show();
  currentPage_ = Page::Browse;
}

bool MainWindow::backgroundsOn() const { return prefs_.backgroundsOn; }

void MainWindow::connectHandlers() {
  connect(Panel5, &TabLook::clicked, this, &MainWindow::Panel5Click);
  connect(Panel7, &TabLook::clicked, this, &MainWindow::Panel7Click);
  connect(Panel9, &TabLook::clicked, this, &MainWindow::Panel9Click);
  connect(Panel11, &TabLook::clicked, this, &MainWindow::Panel11Click);
  connect(Panel13, &TabLook::clicked, this, &MainWindow::Panel13Click);
  connect(Image1, &PictureButton::clicked, this, &MainWindow::Image1Click);
  connect(Image2, &PictureButton::clicked, this, &MainWindow::Image2Click);
  connect(Image48, &PictureButton::clicked, this, &MainWindow::Image48Click);
  connect(optionsPage_, &OptionsPage::languageChosen, this,
          [this](Language language) { applyLanguage(IndexOf(language)); });
  // Whatever a page changes in the catalog folder, the archive receives as the options say.
  connect(&catalog_, &OpenCatalog::changed, this, [this] { archive_.saveAfterChange(); });
  // A double click on an entry of a content list opens its file information window.
  connect(browsePage_, &BrowsePage::fileInfoRequested, this, &MainWindow::showFileInfo);
  connect(categoriesPage_, &CategoriesPage::fileInfoRequested, this, &MainWindow::showFileInfo);
  connect(searchPage_, &SearchPage::fileInfoRequested, this, &MainWindow::showFileInfo);
  connect(managementPage_, &ManagementPage::fileInfoRequested, this, &MainWindow::showFileInfo);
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
  shutDown();
  event->accept();
}

}  // namespace spinfolio
