// The dialog that asks how a disc changes its place in the catalog.

#include "acquire/disc_order_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "browse/list_colours.h"
#include "catalog/open_catalog.h"
#include "shell/catalog_list_delegate.h"
#include "shell/frameless_window.h"
#include "shell/named.h"
#include "shell/page_controls.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// The colour of both disc lists.
const QColor kOrderListColour(234, 249, 255);

// Rows shown by an open list before it scrolls.
constexpr int kVisibleRows = 15;

}  // namespace

DiscOrderDialog::DiscOrderDialog(OpenCatalog& catalog, const Preferences& preferences,
                                 int chosenDisc, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), preferences_(preferences) {
  setObjectName(QStringLiteral("Form8"));
  setModal(true);
  setWindowOpacity(210.0 / 255.0);
  setFixedSize(494, 235);
  build(catalog);
  // Both lists start on the disc chosen on the management page, so OK without any change gives a
  // request whose disc and target are the same index.
  discList_->setCurrentIndex(chosenDisc);
  targetList_->setCurrentIndex(chosenDisc);
  // The Polish texts set in build() stay unless the language is English; build() must run first,
  // since this only replaces texts of controls it created.
  if (preferences_.language == Language::English) showEnglishTexts();
  CentreOn(this, mainWindow);
  // Presses that no control takes drag the window: its surface, the background picture and the
  // group frame.
  DragBy(this, {this});
}

void DiscOrderDialog::build(OpenCatalog& catalog) {
  background_ = AddBackground(this, "Image1");

  discGroup_ = Group(this, "GroupBox1", {8, 6, 478, 56});
  discGroup_->setTitle(QStringLiteral("Wybrana płytka : "));
  // Both lists show the catalog's shared disc list, one row per disc.
  DiscListModel& discs = catalog.discs();
  // Both choosers share the catalog's one disc list model, so their indexes are the same disc
  // numbers the request carries back.
  discList_ = Chooser(discGroup_, "ComboBox1", &discs, {10, 22, 458, 24}, kOrderListColour,
                      kDiscListFontColour, "Arial");

  swap_ =
      Named(new QRadioButton(QStringLiteral("Zamień pozycją z płytą : "), this), "RadioButton1");
  swap_->setGeometry(18, 70, 458, 22);
  // Swap starts checked, so a request is Swap unless the user picks Move.
  swap_->setChecked(true);
  move_ = Named(new QRadioButton(QStringLiteral("Przenieś na pozycję :"), this), "RadioButton2");
  move_->setGeometry(18, 94, 458, 22);
  targetList_ = Chooser(this, "ComboBox2", &discs, {18, 124, 458, 24}, kOrderListColour,
                        kDiscListFontColour, "Arial");

  okButton_ = Button(this, "BitBtn1", {278, 199, 100, 28});
  okButton_->setText(QStringLiteral("OK"));
  cancelButton_ = Button(this, "BitBtn2", {386, 199, 100, 28});
  cancelButton_->setText(QStringLiteral("Anuluj"));

  using Kind = CatalogListDelegate::Kind;
  // Each list gets its own delegate, parented to the list so it is destroyed with it, painting
  // rows with the preferences copied when the dialog opened.
  for (QComboBox* list : {discList_, targetList_}) {
    auto* painter = new CatalogListDelegate(Kind::Disc, catalog, preferences_, kOrderListColour,
                                            kDiscListFontColour, list);
    painter->setOddRowsKeepBlue(true);
    list->setItemDelegate(painter);
    list->setMaxVisibleItems(kVisibleRows);
  }
  // With auto-default off, Enter does not press whichever button has focus; only a click confirms
  // or cancels.
  for (QPushButton* button : {okButton_, cancelButton_}) button->setAutoDefault(false);

  connect(okButton_, &QPushButton::clicked, this, &DiscOrderDialog::confirm);
  connect(cancelButton_, &QPushButton::clicked, this, &DiscOrderDialog::reject);
}

void DiscOrderDialog::showEnglishTexts() {
  discGroup_->setTitle(Text(TextId::EnglishChosenDisc));
  swap_->setText(Text(TextId::EnglishSwapWith));
  move_->setText(Text(TextId::EnglishMoveTo));
  cancelButton_->setText(Text(TextId::EnglishCancel));
}

void DiscOrderDialog::confirm() {
  // The request is read from the controls only here: Move when its button is checked, Swap
  // otherwise.
  request_ = Request{.disc = discList_->currentIndex(),
                     .target = targetList_->currentIndex(),
                     .change = move_->isChecked() ? Change::Move : Change::Swap};
  // request_ is set before accept(), so a caller reading request() after the dialog closes sees
  // it; Cancel goes straight to reject() and leaves it empty.
  accept();
}

void DiscOrderDialog::setBackground(const QPixmap& picture) {
  ShowBackground(background_, picture);
}

}  // namespace spinfolio
