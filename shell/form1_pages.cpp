// The controls of the five pages of the main window.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "acquire/management_page.h"
#include "browse/list_colours.h"
#include "catalog/line_list_model.h"
#include "resources/pictures.h"
#include "shell/form1.h"
#include "shell/named.h"
#include "shell/owner_drawn_combo_box.h"
#include "shell/page_controls.h"
#include "shell/radio_group.h"

namespace spinfolio {

// The management page must be created before buildCategoryView, which parents Panel20 to it, and
// it is handed that view only afterwards.
void TForm1::buildPages() {
  Panel14 = MakePage(this, "Panel14", "Image9");
  Panel15 = MakePage(this, "Panel15", "Image54");
  Panel16 = MakePage(this, "Panel16", "Image53");
  managementPage_ = new ManagementPage(catalog_, prefs_, *context_.dialogs, this);
  Panel18 = MakePage(this, "Panel18", "Image8");
  // Each picture label is looked up by the name given to MakePage. findChild gives null if the
  // page has no child of that name.
  Image9 = Panel14->findChild<QLabel*>(QStringLiteral("Image9"));
  Image54 = Panel15->findChild<QLabel*>(QStringLiteral("Image54"));
  Image53 = Panel16->findChild<QLabel*>(QStringLiteral("Image53"));
  Image8 = Panel18->findChild<QLabel*>(QStringLiteral("Image8"));
  buildBrowsePage();
  buildCategoriesPage();
  buildSearchPage();
  buildCategoryView();
  managementPage_->setCategoryView(Panel20);
  buildOptionsPage();
}

void TForm1::buildBrowsePage() {
  // Inner controls sit 10 in from each side. A group 626 wide holds a chooser 606 wide at x 10,
  // and the 313-high list group holds a list 281 high at y 22, leaving 10 below.
  GroupBox5 = Group(Panel14, "GroupBox5", {8, 6, 626, 56});
  Label18 = CaptionTwin(Panel14, "Label18", GroupBox5);
  ComboBox1 = Chooser(GroupBox5, "ComboBox1", &catalog_.discs(), {10, 22, 606, 24}, kDiscListColour,
                      kDiscListFontColour, "Verdana");
  GroupBox6 = Group(Panel14, "GroupBox6", {8, 68, 626, 313});
  Label19 = CaptionTwin(Panel14, "Label19", GroupBox6);
  ListBox2 = List(GroupBox6, "ListBox2", browseContent_, {10, 22, 606, 281}, true,
                  kContentListColour, kContentListFontColour, "Verdana");
}

void TForm1::buildCategoriesPage() {
  GroupBox4 = Group(Panel15, "GroupBox4", {8, 6, 626, 56});
  Label22 = CaptionTwin(Panel15, "Label22", GroupBox4);
  ComboBox2 = Chooser(GroupBox4, "ComboBox2", &catalog_.categories(), {10, 22, 606, 24},
                      kCategoryListColour, kCategoryListFontColour, "Arial");
  // The categories page splits the width into 246 for discs at x 8 and 374 for contents at x 260,
  // leaving a gap of 6.
  GroupBox2 = Group(Panel15, "GroupBox2", {8, 68, 246, 313});
  Label23 = CaptionTwin(Panel15, "Label23", GroupBox2);
  ListBox5 = List(GroupBox2, "ListBox5", categoryMembers_, {10, 22, 226, 281}, false,
                  kDiscListColour, kDiscListFontColour, "Arial");
  GroupBox3 = Group(Panel15, "GroupBox3", {260, 68, 374, 313});
  Label24 = CaptionTwin(Panel15, "Label24", GroupBox3);
  ListBox6 = List(GroupBox3, "ListBox6", categoryContent_, {10, 22, 354, 281}, true,
                  kContentListColour, kContentListFontColour, "Arial");
}

void TForm1::buildSearchPage() {
  GroupBox9 = Group(Panel16, "GroupBox9", {8, 6, 626, 78});
  Label20 = CaptionTwin(Panel16, "Label20", GroupBox9);
  Edit3 = Named(new QLineEdit(GroupBox9), "Edit3");
  // The text box and button share the first row, with the button at 490 = 10 + 470 + 10. The three
  // options sit 160 apart in the second row.
  Edit3->setGeometry(10, 22, 470, 24);
  Edit3->setToolTip(QStringLiteral("Tutaj wpisz tekst do znalezienia w katalogu"));
  BitBtn12 = Button(GroupBox9, "BitBtn12", {490, 21, 126, 26});
  BitBtn12->setIcon(QIcon(IconStripIcon(20)));
  BitBtn12->setEnabled(false);
  CheckBox1 = Check(GroupBox9, "CheckBox1", {10, 52, 150, 20});
  CheckBox2 = Check(GroupBox9, "CheckBox2", {170, 52, 150, 20});
  CheckBox3 = Check(GroupBox9, "CheckBox3", {330, 52, 150, 20});
  // Only the first two search options start ticked.
  CheckBox1->setChecked(true);
  CheckBox2->setChecked(true);
  GroupBox8 = Group(Panel16, "GroupBox8", {8, 90, 246, 291});
  Label21 = CaptionTwin(Panel16, "Label21", GroupBox8);
  ListBox3 = List(GroupBox8, "ListBox3", searchDiscs_, {10, 22, 226, 259}, false, kDiscListColour,
                  kDiscListFontColour, "Arial");
  GroupBox7 = Group(Panel16, "GroupBox7", {260, 90, 374, 291});
  Label28 = CaptionTwin(Panel16, "Label28", GroupBox7);
  ListBox4 = List(GroupBox7, "ListBox4", searchContent_, {10, 22, 354, 259}, true,
                  kContentListColour, kContentListFontColour, "Arial");
}

// The management page's category view, which the page shows in place of its disc view.
void TForm1::buildCategoryView() {
  // Panel20 is a child of the management page, so that page must already exist.
  Panel20 = Named(new QWidget(managementPage_), "Panel20");
  Image52 = Named(new QLabel(Panel20), "Image52");
  Image52->hide();
  GroupBox10 = Group(Panel20, "GroupBox10", {8, 6, 290, 355});
  Label25 = CaptionTwin(Panel20, "Label25", GroupBox10);
  // This list reads the same catalogue category list as ComboBox2 on the categories page.
  ListBox7 = List(GroupBox10, "ListBox7", &catalog_.categories(), {10, 22, 270, 323}, false,
                  kCategoryListColour, kCategoryListFontColour, "Arial");
  GroupBox11 = Group(Panel20, "GroupBox11", {304, 6, 330, 317});
  Label26 = CaptionTwin(Panel20, "Label26", GroupBox11);
  categoryDiscs_->setCheckable(true);  // row i ticked: disc i belongs to the picked category
  CheckListBox1 = List(GroupBox11, "CheckListBox1", categoryDiscs_, {10, 22, 310, 285}, false,
                       kContentListColour, kContentListFontColour, "Arial");
  // The button sits below GroupBox11, which ends at y 323 (6 plus 317), with 6 to spare.
  BitBtn8 = Button(Panel20, "BitBtn8", {514, 329, 120, 28});
  BitBtn8->setIcon(QIcon(IconStripIcon(2)));
  BitBtn8->setToolTip(QStringLiteral("Zapisz wybrane płyty do kategorii"));
}

void TForm1::connectManagementPage() {
  connect(managementPage_, &ManagementPage::fileInfoRequested, this, &TForm1::ShowFileInfo);
  // The view is reloaded from the picked category when it is shown afresh, or when its list still
  // has no rows, as on its first showing.
  connect(managementPage_, &ManagementPage::categoryViewShown, this, [this](bool afresh) {
    // Shown by its view button, the view keeps the ticks it shows.
    if (afresh || CheckListBox1->model()->rowCount() == 0) ListBox7Click();
  });
  // The page ejects the disc and draws the editor's background as the options say.
  connect(ComboBox7, &QComboBox::currentIndexChanged, this,
          [this](int item) { prefs_.ejectItem = item; });
  // The preference is recomputed from backgroundsOn on each toggle, in either direction.
  connect(CheckBox4, &QCheckBox::toggled, this, [this] { prefs_.backgroundsOn = backgroundsOn(); });
}

void TForm1::buildOptionsPage() {
  // Two columns 310 wide sit at x 8 and 324, so the right one ends at 634, the same edge as the
  // full-width groups (8 plus 626).
  GroupBox1 = Group(Panel18, "GroupBox1", {8, 6, 310, 84});
  Label17 = CaptionTwin(Panel18, "Label17", GroupBox1);
  Label6 = Named(new QLabel(GroupBox1), "Label6");
  Label6->setGeometry(10, 22, 160, 20);
  // Label1 is set bold and placed beside Label6 (170 = 10 + 160).
  Label1 = Named(new QLabel(GroupBox1), "Label1");
  Label1->setGeometry(170, 22, 130, 20);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  ComboBox5 = Named(new OwnerDrawnComboBox(GroupBox1), "ComboBox5");
  ComboBox5->setGeometry(10, 48, 290, 26);
  // With a custom policy the drop-down shows no default menu on right-click and only emits
  // customContextMenuRequested.
  ComboBox5->setContextMenuPolicy(Qt::CustomContextMenu);

  GroupBox12 = Group(Panel18, "GroupBox12", {324, 6, 310, 84});
  Label14 = CaptionTwin(Panel18, "Label14", GroupBox12);
  Edit2 = Named(new QLineEdit(GroupBox12), "Edit2");
  Edit2->setGeometry(10, 20, 290, 24);
  Edit2->setReadOnly(true);
  BitBtn4 = Button(GroupBox12, "BitBtn4", {10, 50, 92, 26});
  BitBtn5 = Button(GroupBox12, "BitBtn5", {108, 50, 92, 26});
  BitBtn6 = Button(GroupBox12, "BitBtn6", {206, 50, 94, 26});
  BitBtn4->setIcon(QIcon(IconStripIcon(1)));

  RadioGroup1 = Named(new RadioGroup(Panel18), "RadioGroup1");
  RadioGroup1->setGeometry(8, 94, 310, 78);
  GroupBox13 = Group(Panel18, "GroupBox13", {324, 94, 310, 78});
  Label27 = CaptionTwin(Panel18, "Label27", GroupBox13);
  ComboBox3 = Named(new QComboBox(GroupBox13), "ComboBox3");
  ComboBox3->setGeometry(10, 32, 290, 26);

  GroupBox15 = Group(Panel18, "GroupBox15", {8, 176, 626, 76});
  Label15 = CaptionTwin(Panel18, "Label15", GroupBox15);
  Edit1 = Named(new QLineEdit(GroupBox15), "Edit1");
  Edit1->setGeometry(10, 20, 606, 22);
  Edit1->setReadOnly(true);
  BitBtn1 = Button(GroupBox15, "BitBtn1", {10, 46, 130, 24});
  BitBtn7 = Button(GroupBox15, "BitBtn7", {146, 46, 240, 24});
  BitBtn1->setIcon(QIcon(IconStripIcon(2)));
  // BitBtn5 takes BitBtn1's icon, so this must follow the line that sets it.
  BitBtn5->setIcon(BitBtn1->icon());

  CheckBox8 = Check(Panel18, "CheckBox8", {12, 256, 380, 20});
  CheckBox5 = Check(Panel18, "CheckBox5", {12, 276, 380, 20});
  CheckBox7 = Check(Panel18, "CheckBox7", {12, 296, 380, 20});
  CheckBox6 = Check(Panel18, "CheckBox6", {12, 316, 380, 20});
  CheckBox4 = Check(Panel18, "CheckBox4", {12, 336, 380, 20});
  // Of the five options, only CheckBox8 and CheckBox6 start ticked.
  CheckBox8->setChecked(true);
  CheckBox6->setChecked(true);
  ComboBox7 = Named(new QComboBox(Panel18), "ComboBox7");
  ComboBox7->setGeometry(12, 358, 300, 24);

  GroupBox14 = Group(Panel18, "GroupBox14", {400, 256, 234, 54});
  // showTexts never retitles this group, so the title stays in both languages whichever one is
  // chosen.
  GroupBox14->setTitle(QStringLiteral("Język / Language : "));
  ComboBox6 = Named(new QComboBox(GroupBox14), "ComboBox6");
  ComboBox6->setGeometry(10, 22, 214, 24);
  // The item order must stay English then Polski, because the index is what ApplyLanguage and
  // showTexts read, with 1 meaning Polish.
  ComboBox6->addItems({QStringLiteral("English"), QStringLiteral("Polski")});
  BitBtn9 = Button(Panel18, "BitBtn9", {400, 318, 234, 28});
  BitBtn10 = Button(Panel18, "BitBtn10", {400, 354, 234, 28});
}

}  // namespace spinfolio
