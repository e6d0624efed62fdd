// The disc view of the management page: its controls, texts, disc chooser and pending list.

#include "acquire/disc_view.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QRadioButton>

#include "acquire/read_progress_line.h"
#include "browse/list_colours.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "common/text_file.h"
#include "shell/busy_cursor.h"
#include "shell/catalog_list_delegate.h"
#include "shell/named.h"
#include "shell/page_controls.h"
#include "shell/picture_button.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// The pending list's place in the display flags of the content lists.
constexpr int kPendingContentList = 3;

// While a read runs, and after one was cancelled, the progress line takes the bottom of the
// pending list's place.
constexpr QRect kContentListGeometry(12, 140, 618, 218);
// Its bottom edge is the pending list's (334 + 24 = 140 + 218 = 358), so the line fills the lowest
// 24 pixels of the list's place.
constexpr QRect kProgressLineGeometry(12, 334, 618, 24);

}  // namespace

// The pending model is made in the initializer list because build() hands it to the content list.
DiscView::DiscView(OpenCatalog& catalog, const Preferences& preferences, Dialogs& dialogs,
                   QWidget* parent)
    : QWidget(parent),
      catalog_(catalog),
      prefs_(preferences),
      dialogs_(dialogs),
      pendingContent_(new LineListModel(this)) {
  setObjectName(QStringLiteral("Panel19"));
  // build() must come first: connectHandlers() dereferences the widget pointers that build() sets.
  build();
  connectHandlers();
}

void DiscView::build() {
  background_ = PageBackground(*this, "Image51");
  addMode_ = Named(new QRadioButton(this), "RadioButton3");
  addMode_->setGeometry(12, 6, 300, 20);
  addMode_->setChecked(true);
  changeMode_ = Named(new QRadioButton(this), "RadioButton4");
  changeMode_->setGeometry(12, 28, 300, 20);
  discChooserLabel_ = Named(new QLabel(this), "Label16");
  discChooserLabel_->setGeometry(12, 56, 60, 20);
  // The chooser shows the catalog's disc list and stays disabled until change mode enables it.
  discChooser_ = Chooser(this, "ComboBox4", &catalog_.discs(), {76, 54, 554, 24}, kDiscListColour,
                         kDiscListFontColour, "Arial");
  discChooser_->setEnabled(false);
  discChooserLabel_->setEnabled(false);

  // Each command in add mode or change mode, with the greyed picture that stands in its place.
  readCommand_ = Command(this, "Image4", 12, "ID_ZGE");
  // Each command and its greyed picture share one x position, in steps of 56 (12, 68, 124, …), so
  // showing one and hiding the other swaps them in place.
  readGreyed_ = Greyed(this, "Image5", 12, "ID_ZGE");
  clearCommand_ = Command(this, "Image10", 68, "ID_ZCL");
  clearGreyed_ = Greyed(this, "Image11", 68, "ID_ZCL");
  fileCommand_ = Command(this, "Image6", 124, "ID_ZIN");
  fileGreyed_ = Greyed(this, "Image7", 124, "ID_ZIN");
  // The change command uses the same text key as the file command and sits at x 236, two steps
  // past the file command at 124.
  changeCommand_ = Command(this, "Image12", 236, "ID_ZIN");
  changeGreyed_ = Greyed(this, "Image13", 236, "ID_ZIN");
  rereadCommand_ = Command(this, "Image14", 292, "ID_ZGE");
  rereadGreyed_ = Greyed(this, "Image15", 292, "ID_ZGE");
  reorderCommand_ = Command(this, "Image49", 348, "ID_ZSW");
  reorderGreyed_ = Greyed(this, "Image50", 348, "ID_ZSW");
  removeCommand_ = Command(this, "Image16", 404, "ID_ZDL");
  removeGreyed_ = Greyed(this, "Image17", 404, "ID_ZDL");
  // Add mode: reading and clearing work; filing waits for a read; the change commands are grey.
  showModeCommands(false);
  offerFiling(false);
  // The list shows pendingContent_, so every clear or setLines on the model changes what the list
  // shows.
  contentList_ = List(this, "ListBox1", pendingContent_, kContentListGeometry, true,
                      kContentListColour, kContentListFontColour, "Arial");
  // Made after the list, the progress line stacks above it where the two overlap.
  progressLine_ = new ReadProgressLine(this);
  progressLine_->setGeometry(kProgressLineGeometry);

  using Kind = CatalogListDelegate::Kind;
  discChooser_->setItemDelegate(new CatalogListDelegate(
      Kind::Disc, catalog_, prefs_, kDiscListColour, kDiscListFontColour, this));
  // kPendingContentList tells the delegate which display flags apply to this list.
  contentList_->setItemDelegate(new CatalogListDelegate(Kind::Content, catalog_, prefs_,
                                                        kContentListColour, kContentListFontColour,
                                                        this, kPendingContentList));
}

void DiscView::connectHandlers() {
  // Both buttons share one handler because applyMode reads the checked state itself rather than
  // which button fired.
  connect(addMode_, &QRadioButton::clicked, this, &DiscView::applyMode);
  connect(changeMode_, &QRadioButton::clicked, this, &DiscView::applyMode);
  // activated fires only when the user picks an item, not on setCurrentIndex, so chooseDisc and
  // forgetReadDisc load nothing through it.
  connect(discChooser_, &QComboBox::activated, this, &DiscView::showChosenDisc);
  connect(rereadCommand_, &PictureButton::clicked, this, &DiscView::rereadChosenDisc);
  connect(reorderCommand_, &PictureButton::clicked, this, &DiscView::reorderChosenDisc);
  connect(removeCommand_, &PictureButton::clicked, this, &DiscView::removeChosenDisc);
  connect(readCommand_, &PictureButton::clicked, this, &DiscView::readDisc);
  connect(fileCommand_, &PictureButton::clicked, this, &DiscView::fileReadDisc);
  connect(changeCommand_, &PictureButton::clicked, this, &DiscView::changeChosenDisc);
  connect(clearCommand_, &PictureButton::clicked, this, &DiscView::clearReadDisc);
  connect(contentList_, &QListView::doubleClicked, this, &DiscView::openPickedEntry);
  // A reloaded catalog makes the chosen index and pending lines meaningless, so both are dropped.
  connect(&catalog_, &OpenCatalog::reloaded, this, &DiscView::forgetReadDisc);
  connect(progressLine_, &ReadProgressLine::cancelRequested, this, &DiscView::cancelRead);
}

void DiscView::showTexts(Language language) {
  const auto text = [language](TextId id) { return LocalText(id, language); };
  addMode_->setText(text(TextId::AddMode));
  readCommand_->setToolTip(text(TextId::ReadDiscHint));
  fileCommand_->setToolTip(text(TextId::FileDiscHint));
  clearCommand_->setToolTip(text(TextId::ClearNewDiscHint));
  changeMode_->setText(text(TextId::ChangeMode));
  discChooserLabel_->setText(text(TextId::ChooseDisc));
  changeCommand_->setToolTip(text(TextId::ChangeDiscHint));
  rereadCommand_->setToolTip(text(TextId::RereadDiscHint));
  reorderCommand_->setToolTip(text(TextId::ReorderDiscsHint));
  removeCommand_->setToolTip(text(TextId::RemoveDiscHint));
}

void DiscView::setBackground(const QPixmap& picture) { ShowPageBackground(*background_, picture); }

int DiscView::chosenDisc() const { return discChooser_->currentIndex(); }

void DiscView::chooseDisc(int disc) { discChooser_->setCurrentIndex(disc); }

bool DiscView::changeMode() const { return changeMode_->isChecked(); }

// Any mode switch discards what the pending list held and any unfiled read, and hides the filing
// command.
void DiscView::applyMode() {
  showProgressLine(false);
  pendingContent_->clear();
  offerFiling(false);
  const bool change = changeMode();
  // When change mode starts with discs but none chosen, it picks the browse page's disc, else the
  // first. For example, with no browse callback set, browsed is -1 and disc 0 is chosen.
  if (change && catalog_.discCount() > 0 && discChooser_->currentIndex() < 0) {
    const int browsed = browsedDisc_ ? browsedDisc_() : -1;
    discChooser_->setCurrentIndex(browsed >= 0 ? browsed : 0);
  }
  showModeCommands(change);
  // Only change mode fills the pending list again; add mode leaves it empty until a read.
  if (change) showChosenDisc();
}

// Each command of the other mode gives way to its greyed picture.
void DiscView::showModeCommands(bool changeMode) {
  const std::pair<QWidget*, QWidget*> addCommands[] = {{readCommand_, readGreyed_},
                                                       {clearCommand_, clearGreyed_}};
  const std::pair<QWidget*, QWidget*> changeCommands[] = {{changeCommand_, changeGreyed_},
                                                          {rereadCommand_, rereadGreyed_},
                                                          {reorderCommand_, reorderGreyed_},
                                                          {removeCommand_, removeGreyed_}};
  for (const auto& [command, greyed] : addCommands) {
    command->setVisible(!changeMode);
    greyed->setVisible(changeMode);
  }
  for (const auto& [command, greyed] : changeCommands) {
    command->setVisible(changeMode);
    greyed->setVisible(!changeMode);
  }
  // The chooser is only usable in change mode, where it selects the disc the commands act on.
  discChooser_->setEnabled(changeMode);
  discChooserLabel_->setEnabled(changeMode);
}

void DiscView::reloadChosenDisc() {
  if (changeMode()) showChosenDisc();
}

void DiscView::loadChosenDiscWhenEmpty() {
  if (changeMode() && pendingContent_->rowCount() == 0) showChosenDisc();
}

void DiscView::showChosenDisc() {
  const int disc = discChooser_->currentIndex();
  // -1 means no disc is chosen, for instance after forgetReadDisc.
  if (disc < 0) return;
  const BusyCursor busy;
  const std::string contentFile = catalog_.catalogFolder() + ContentFileName(disc);
  // A missing content list leaves the pending list as it is.
  if (!FileExists(contentFile)) return;
  // An existing but unreadable file empties the pending list, unlike a missing one, which keeps
  // it.
  std::optional<PackedLines> lines = ReadPackedLines(contentFile);
  pendingContent_->setLines(lines ? std::move(*lines) : PackedLines{});
}

void DiscView::clearReadDisc() {
  const BusyCursor busy;
  pendingContent_->clear();
  offerFiling(false);
}

void DiscView::openPickedEntry() {
  const QModelIndex row = contentList_->currentIndex();
  if (!row.isValid()) return;
  // RawLineRole yields the line as stored in the content list, which is what fileInfoRequested
  // carries.
  const QByteArray entry = row.data(LineListModel::RawLineRole).toByteArray();
  // The disc being read in add mode is not in the catalog yet, so it is reported as -1.
  Q_EMIT fileInfoRequested(entry.toStdString(), changeMode() ? discChooser_->currentIndex() : -1);
}

// Another catalog was opened: nothing is chosen and nothing read is kept.
void DiscView::forgetReadDisc() {
  discChooser_->setCurrentIndex(-1);
  pendingContent_->clear();
}

void DiscView::offerFiling(bool offered) {
  fileCommand_->setVisible(offered);
  fileGreyed_->setVisible(!offered);
}

void DiscView::showProgressLine(bool shown) {
  // Hiding also stops the progress line; showing leaves starting it to the caller.
  if (!shown) progressLine_->stop();
  QRect list = kContentListGeometry;
  // Shown, the list's bottom becomes 334 - 5 = 329, leaving a small gap above the progress line.
  // Hidden, the list gets its full geometry back.
  if (shown) list.setBottom(kProgressLineGeometry.top() - 5);
  contentList_->setGeometry(list);
}

void DiscView::raiseWindow() {
  // Raising alone puts the window on top; activateWindow also gives it the keyboard focus.
  window()->raise();
  window()->activateWindow();
}

}  // namespace spinfolio
