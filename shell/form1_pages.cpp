// The controls of the five pages of the main window.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include "browse/browse_page.h"
#include "browse/list_colours.h"
#include "browse/search_page.h"
#include "catalog/line_list_model.h"
#include "categories/categories_page.h"
#include "categories/category_editor.h"
#include "options/options_page.h"
#include "resources/pictures.h"
#include "shell/form1.h"
#include "shell/named.h"
#include "shell/page_controls.h"
#include "shell/picture_button.h"

namespace spinfolio {

void TForm1::buildPages() {
  browsePage_ = new BrowsePage(catalog_, prefs_, this);
  categoriesPage_ = new CategoriesPage(catalog_, prefs_, *context_.dialogs, this);
  searchPage_ = new SearchPage(catalog_, prefs_, *context_.dialogs, this);
  Panel17 = MakePage(this, "Panel17", "Image51");
  optionsPage_ = new OptionsPage(prefs_, catalog_, *context_.dialogs, context_.driveSources, this);
  Image51 = Panel17->findChild<QLabel*>(QStringLiteral("Image51"));
  buildManagementPage();
}

void TForm1::buildManagementPage() {
  ToolBar1 = Named(new QToolBar(Panel17), "ToolBar1");
  ToolBar1->setGeometry(0, 0, 642, 22);
  ToolBar1->setIconSize({16, 16});
  const auto tool = [this](const char* name, int slot, bool checkable) {
    auto* button = Named(new QToolButton(ToolBar1), name);
    button->setIcon(QIcon(IconStripIcon(slot)));
    button->setCheckable(checkable);
    button->setAutoExclusive(checkable);
    ToolBar1->addWidget(button);
    return button;
  };
  ToolButton1 = tool("ToolButton1", 0, true);
  ToolButton2 = tool("ToolButton2", 2, true);
  ToolButton1->setChecked(true);
  ToolBar1->addSeparator();
  ToolButton4 = tool("ToolButton4", 29, false);
  ToolButton5 = tool("ToolButton5", 30, false);

  Panel19 = Named(new QWidget(Panel17), "Panel19");
  Panel19->setGeometry(0, 22, 642, 367);
  categoryEditor_ = new CategoryEditor(catalog_, prefs_, *context_.dialogs, Panel17);
  buildDiscView();
}

void TForm1::buildDiscView() {
  RadioButton3 = Named(new QRadioButton(Panel19), "RadioButton3");
  RadioButton3->setGeometry(12, 6, 300, 20);
  RadioButton3->setChecked(true);
  RadioButton4 = Named(new QRadioButton(Panel19), "RadioButton4");
  RadioButton4->setGeometry(12, 28, 300, 20);
  Label16 = Named(new QLabel(Panel19), "Label16");
  Label16->setGeometry(12, 56, 60, 20);
  ComboBox4 = Chooser(Panel19, "ComboBox4", &catalog_.discs(), {76, 54, 554, 24}, kDiscListColour,
                      kDiscListFontColour, "Arial");
  ComboBox4->setEnabled(false);
  Label16->setEnabled(false);

  // Each command in add mode or change mode, with the greyed picture that stands in its place.
  Image4 = Command(Panel19, "Image4", 12, "ID_ZGE");
  Image5 = Greyed(Panel19, "Image5", 12, "ID_ZGE");
  Image10 = Command(Panel19, "Image10", 68, "ID_ZCL");
  Image11 = Greyed(Panel19, "Image11", 68, "ID_ZCL");
  Image6 = Command(Panel19, "Image6", 124, "ID_ZIN");
  Image7 = Greyed(Panel19, "Image7", 124, "ID_ZIN");
  Image12 = Command(Panel19, "Image12", 236, "ID_ZIN");
  Image13 = Greyed(Panel19, "Image13", 236, "ID_ZIN");
  Image14 = Command(Panel19, "Image14", 292, "ID_ZGE");
  Image15 = Greyed(Panel19, "Image15", 292, "ID_ZGE");
  Image49 = Command(Panel19, "Image49", 348, "ID_ZSW");
  Image50 = Greyed(Panel19, "Image50", 348, "ID_ZSW");
  Image16 = Command(Panel19, "Image16", 404, "ID_ZDL");
  Image17 = Greyed(Panel19, "Image17", 404, "ID_ZDL");
  // Add mode: reading and clearing work; adding waits for a read; the change commands are grey.
  for (QWidget* shown : {static_cast<QWidget*>(Image4), static_cast<QWidget*>(Image10),
                         static_cast<QWidget*>(Image7), static_cast<QWidget*>(Image13),
                         static_cast<QWidget*>(Image15), static_cast<QWidget*>(Image50),
                         static_cast<QWidget*>(Image17)}) {
    shown->show();
  }
  for (QWidget* hidden : {static_cast<QWidget*>(Image5), static_cast<QWidget*>(Image11),
                          static_cast<QWidget*>(Image6), static_cast<QWidget*>(Image12),
                          static_cast<QWidget*>(Image14), static_cast<QWidget*>(Image49),
                          static_cast<QWidget*>(Image16)}) {
    hidden->hide();
  }
  ListBox1 = List(Panel19, "ListBox1", pendingContent_, {12, 140, 618, 218}, true,
                  kContentListColour, kContentListFontColour, "Arial");
}

}  // namespace spinfolio
