// The read filter settings dialog.

#include "options/read_filter_dialog.h"

#include <QByteArray>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <iterator>

#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "resources/pictures.h"
#include "shell/draw_item_delegate.h"
#include "shell/frameless_window.h"
#include "shell/named.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// Icon strip slots of the add and remove glyphs.
constexpr int kAddIcon = 9;
constexpr int kRemoveIcon = 10;

// The height of a list item.
constexpr int kItemHeight = 16;

// The fill of a selected list item.
const QColor kSelectedItem(0xD7, 0xEA, 0xFF);

// An item keeps the bytes it was read with, so that items the user did not touch are written
// back unchanged whatever the code page makes of them.
void AddItem(QListWidget& list, const QString& text, const QByteArray& bytes = {}) {
  // The list takes ownership of the new item through its parent. A null byte array stores no
  // Qt::UserRole data, so ListItems will encode the item's text instead.
  auto* item = new QListWidgetItem(text, &list);
  if (!bytes.isNull()) item->setData(Qt::UserRole, bytes);
}

// Clears first, so loading again does not duplicate items. Each item shows its decoded text and
// keeps the exact bytes read from the file.
void FillList(QListWidget& list, const std::vector<std::string>& items, const CodePage& codePage) {
  list.clear();
  for (const std::string& item : items) {
    AddItem(list, codePage.decode(item),
            QByteArray(item.data(), static_cast<qsizetype>(item.size())));
  }
}

// Returns the items in list order. An item read from the file gives back its stored bytes
// unchanged. An item added by hand has no such data, so its text is encoded with the code page.
std::vector<std::string> ListItems(const QListWidget& list, const CodePage& codePage) {
  std::vector<std::string> items;
  for (int row = 0; row < list.count(); ++row) {
    const QListWidgetItem* item = list.item(row);
    const QVariant bytes = item->data(Qt::UserRole);
    items.push_back(bytes.isValid() ? bytes.toByteArray().toStdString()
                                    : codePage.encode(item->text()));
  }
  return items;
}

// Appends the field's text as typed, empty text included, and empties the field.
void AddFromField(QLineEdit& field, QListWidget& list) {
  // No bytes are attached here, so this item is encoded through the code page when saved.
  AddItem(list, field.text());
  field.clear();
}

// Deleting a QListWidgetItem takes it out of its list. Only the first selected item goes, and with
// no selection nothing happens.
void RemoveSelected(QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  if (!selected.isEmpty()) delete selected.front();
}

}  // namespace

// build() must run before loadSettings(), which sets the controls that build() creates. Centring
// comes after the fixed size is set, so the final size is used.
ReadFilterDialog::ReadFilterDialog(Language language, std::string settingsFile, Dialogs& dialogs,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      language_(language),
      settingsFile_(std::move(settingsFile)),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("Form10"));
  setModal(true);
  setWindowTitle(LocalText(TextId::ReadFilterSettings, language_));
  setWindowOpacity(230.0 / 255.0);
  setFixedSize(400, 310);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  // The size-all cursor marks the surface as draggable. build() gives every clickable control the
  // arrow cursor back.
  setCursor(Qt::SizeAllCursor);
  build();
  loadSettings();
  CentreOn(this, parent);
  // Presses that no control takes drag the window: its surface, the background picture and the
  // group frame.
  DragBy(this, {this});
}

void ReadFilterDialog::build() {
  // The background is created first. Qt stacks later siblings above earlier ones, so every control
  // stays on top of the picture.
  background_ = AddBackground(this, "Image1");

  readAll_ = Named(
      new QRadioButton(QStringLiteral("Wczytuj do katalogu wszystkie pliki z płyty (*.*)"), this),
      "RadioButton1");
  readAll_->setGeometry(12, 10, 376, 22);
  // This is only the default. loadSettings() checks whichever button the file asks for.
  readAll_->setChecked(true);
  readSelected_ =
      Named(new QRadioButton(QStringLiteral("Wczytuj wybrane pliki"), this), "RadioButton2");
  readSelected_->setGeometry(12, 34, 376, 22);

  listsGroup_ = Named(
      new QGroupBox(QStringLiteral("Ustawienia typów plików wczytywanych i pomijanych :"), this),
      "GroupBox1");
  listsGroup_->setGeometry(8, 62, 384, 204);

  // Two columns: the read list on the left, the skip list on the right.
  readListed_ =
      Named(new QRadioButton(QStringLiteral("Wczytywane :"), listsGroup_), "RadioButton3");
  readListed_->setToolTip(
      QStringLiteral("Przy zaznaczeniu tej opcji wczytywane do katalodu będą tylko pliki z danymi "
                     "rozszerzeniami"));
  // These two buttons are children of listsGroup_, while readAll_ and readSelected_ are children
  // of the dialog. Qt's per-parent radio exclusivity therefore keeps the two pairs independent.
  readListed_->setChecked(true);
  skipListed_ = Named(new QRadioButton(QStringLiteral("Pomijane :"), listsGroup_), "RadioButton4");
  skipListed_->setToolTip(
      QStringLiteral("Przy zaznaczonej tej opcji przy wczytywaniu plików do katalogu będą pomijane "
                     "pliki z wybranymi rozszerzeniami"));
  readField_ = Named(new QLineEdit(listsGroup_), "Edit1");
  skipField_ = Named(new QLineEdit(listsGroup_), "Edit2");
  addRead_ = Named(new QPushButton(listsGroup_), "BitBtn1");
  addSkip_ = Named(new QPushButton(listsGroup_), "BitBtn2");
  removeRead_ = Named(new QPushButton(listsGroup_), "BitBtn3");
  removeSkip_ = Named(new QPushButton(listsGroup_), "BitBtn4");
  readList_ = Named(new QListWidget(listsGroup_), "ListBox1");
  skipList_ = Named(new QListWidget(listsGroup_), "ListBox2");

  struct Column {
    QRadioButton* kind;
    QLineEdit* field;
    QPushButton* add;
    QPushButton* remove;
    QListWidget* list;
    int left;
  };
  // Both columns share one layout shifted by left. For the left column (left = 10), the field
  // spans 10–128, add sits at 132, remove at 159 and the list spans 10–184. The right column at
  // 200 ends at 374, inside the group's 384-pixel width.
  for (const Column& column :
       {Column{readListed_, readField_, addRead_, removeRead_, readList_, 10},
        Column{skipListed_, skipField_, addSkip_, removeSkip_, skipList_, 200}}) {
    column.kind->setGeometry(column.left, 24, 174, 22);
    column.field->setGeometry(column.left, 50, 118, 24);
    column.field->setToolTip(QStringLiteral("Wpisz tutaj rozszerzenie pliku (bez kropki)"));
    column.add->setGeometry(column.left + 122, 50, 25, 24);
    column.add->setIcon(QIcon(IconStripIcon(kAddIcon)));
    column.add->setToolTip(QStringLiteral("Dodaj rozszerzenie do listy"));
    column.remove->setGeometry(column.left + 149, 50, 25, 24);
    column.remove->setIcon(QIcon(IconStripIcon(kRemoveIcon)));
    column.remove->setToolTip(QStringLiteral("Usun z listy wybrane rozszerzenie"));
    column.list->setGeometry(column.left, 80, 174, 114);
    QListWidget* const list = column.list;
    // Each row is painted by drawListItem. The captured list pointer tells it which list to read.
    // The delegate's parent is the list, so both are destroyed together.
    list->setItemDelegate(new DrawItemDelegate(
        kItemHeight,
        [this, list](QPainter& painter, const QRect& rect, int row, bool selected) {
          drawListItem(*list, painter, rect, row, selected);
        },
        list));
    column.list->setUniformItemSizes(true);
    // The line edits are left out so they keep the text cursor. The other controls drop the
    // dialog's size-all cursor.
    for (QWidget* control :
         std::initializer_list<QWidget*>{column.kind, column.add, column.remove, column.list}) {
      control->setCursor(Qt::ArrowCursor);
    }
  }

  auto* okButton = Named(new QPushButton(QStringLiteral("OK"), this), "BitBtn5");
  okButton->setGeometry(228, 274, 78, 28);
  cancelButton_ = Named(new QPushButton(QStringLiteral("Anuluj"), this), "BitBtn6");
  cancelButton_->setGeometry(314, 274, 78, 28);
  for (QPushButton* button :
       {addRead_, addSkip_, removeRead_, removeSkip_, okButton, cancelButton_}) {
    // With autoDefault off on every button, none of them becomes the button Enter presses. Enter
    // in a field then neither adds an extension nor closes the dialog.
    button->setAutoDefault(false);
    button->setCursor(Qt::ArrowCursor);
  }
  for (QRadioButton* radio : {readAll_, readSelected_}) radio->setCursor(Qt::ArrowCursor);
  // The Tab key runs down the left column, then the right one.
  QWidget* const tabOrder[] = {readAll_,    readSelected_, readListed_, readField_,   addRead_,
                               removeRead_, readList_,     skipListed_, skipField_,   addSkip_,
                               removeSkip_, skipList_,     okButton,    cancelButton_};
  // Chains neighbouring pairs: 14 widgets give 13 setTabOrder calls.
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // Both buttons of a pair run one handler, so a change made in code updates the controls too.
  connect(readAll_, &QRadioButton::toggled, this, &ReadFilterDialog::showFilterSwitch);
  connect(readSelected_, &QRadioButton::toggled, this, &ReadFilterDialog::showFilterSwitch);
  connect(readListed_, &QRadioButton::toggled, this, &ReadFilterDialog::showListKind);
  connect(skipListed_, &QRadioButton::toggled, this, &ReadFilterDialog::showListKind);
  connect(addRead_, &QPushButton::clicked, this, &ReadFilterDialog::addReadExtension);
  connect(addSkip_, &QPushButton::clicked, this, &ReadFilterDialog::addSkipExtension);
  connect(removeRead_, &QPushButton::clicked, this, &ReadFilterDialog::removeReadExtension);
  connect(removeSkip_, &QPushButton::clicked, this, &ReadFilterDialog::removeSkipExtension);
  connect(okButton, &QPushButton::clicked, this, &ReadFilterDialog::saveAndClose);
  // Cancel writes nothing, and filter_ keeps what loadSettings() read.
  connect(cancelButton_, &QPushButton::clicked, this, &ReadFilterDialog::reject);
}

void ReadFilterDialog::loadSettings() {
  const FilterSettings settings = ReadFilterSettings(IniFile(settingsFile_));
  // filter_ is set from the file straight away, so filter() has a value even when the dialog is
  // cancelled.
  filter_ = ActiveFilter(settings);
  (settings.enabled ? readSelected_ : readAll_)->setChecked(true);
  (settings.readOnlyListed ? readListed_ : skipListed_)->setChecked(true);
  const CodePage& codePage = CodePage::System();
  FillList(*readList_, settings.readList, codePage);
  FillList(*skipList_, settings.skipList, codePage);
  // Called directly, because setChecked on a button that is already checked emits no toggled
  // signal. An example is readAll_ checked by default with the filter off in the file.
  showFilterSwitch();
  // Only English replaces the Polish texts that build() set. Any other language keeps them.
  if (language_ == Language::English) {
    readAll_->setText(Text(TextId::EnglishReadAll));
    readSelected_->setText(Text(TextId::EnglishReadSelected));
    listsGroup_->setTitle(Text(TextId::EnglishFilterLists));
    readListed_->setText(Text(TextId::EnglishReadListed));
    readListed_->setToolTip(Text(TextId::EnglishReadListedHint));
    skipListed_->setText(Text(TextId::EnglishSkipListed));
    skipListed_->setToolTip(Text(TextId::EnglishSkipListedHint));
    for (QWidget* field : {readField_, skipField_})
      field->setToolTip(Text(TextId::EnglishExtensionHint));
    for (QWidget* add : {addRead_, addSkip_}) add->setToolTip(Text(TextId::EnglishAddExtension));
    for (QWidget* remove : {removeRead_, removeSkip_})
      remove->setToolTip(Text(TextId::EnglishRemoveExtension));
    cancelButton_->setText(Text(TextId::EnglishCancel));
  }
}

// The order matters: showListKind() first enables the column of the chosen list kind. Then, when
// every file is read, both columns are disabled. For example, with readAll_ and readListed_ both
// checked, the left column is enabled and then disabled again.
void ReadFilterDialog::showFilterSwitch() {
  const bool on = readSelected_->isChecked();
  readListed_->setEnabled(on);
  skipListed_->setEnabled(on);
  showListKind();
  if (readAll_->isChecked()) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{readField_, addRead_, removeRead_, readList_, skipField_,
                                         addSkip_, removeSkip_, skipList_}) {
      control->setEnabled(false);
    }
  }
}

// Each column is enabled only while its own kind button is checked.
void ReadFilterDialog::showListKind() {
  const bool readList = readListed_->isChecked();
  for (QWidget* control :
       std::initializer_list<QWidget*>{readField_, addRead_, removeRead_, readList_}) {
    control->setEnabled(readList);
  }
  const bool skipList = skipListed_->isChecked();
  for (QWidget* control :
       std::initializer_list<QWidget*>{skipField_, addSkip_, removeSkip_, skipList_}) {
    control->setEnabled(skipList);
  }
}

void ReadFilterDialog::addReadExtension() { AddFromField(*readField_, *readList_); }

void ReadFilterDialog::addSkipExtension() { AddFromField(*skipField_, *skipList_); }

void ReadFilterDialog::removeReadExtension() { RemoveSelected(*readList_); }

void ReadFilterDialog::removeSkipExtension() { RemoveSelected(*skipList_); }

// The settings come from the controls alone, with lists produced by ListItems. A write error only
// shows a message: filter_ is still replaced and the dialog still accepted.
void ReadFilterDialog::saveAndClose() {
  const CodePage& codePage = CodePage::System();
  FilterSettings settings;
  settings.enabled = readSelected_->isChecked();
  settings.readOnlyListed = readListed_->isChecked();
  settings.readList = ListItems(*readList_, codePage);
  settings.skipList = ListItems(*skipList_, codePage);
  try {
    IniFile ini(settingsFile_);
    WriteFilterSettings(ini, settings);
  } catch (const IniWriteError& error) {
    // The choice still holds for this run.
    dialogs_.showMessage(
        this, {QString::fromLocal8Bit(error.what()), LocalText(TextId::CaptionError, language_),
               MessageIcon::Error, MessageButtons::Ok});
  }
  filter_ = ActiveFilter(settings);
  accept();
}

void ReadFilterDialog::drawListItem(const QListWidget& list, QPainter& painter, const QRect& rect,
                                    int row, bool selected) const {
  // A disabled list paints its unselected rows with the Disabled palette's base brush, so a
  // switched-off column looks greyed. A selected row keeps the selection fill either way.
  const QPalette::ColorGroup group = list.isEnabled() ? QPalette::Active : QPalette::Disabled;
  painter.fillRect(rect,
                   selected ? QBrush(kSelectedItem) : list.palette().brush(group, QPalette::Base));
  painter.setPen(Qt::black);
  painter.setBackgroundMode(Qt::TransparentMode);
  // The text is shifted 2 pixels right of the row's left edge, aligned top-left on one line.
  painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   list.item(row)->text());
}

// Forwards to ShowBackground on the label created first in build().
void ReadFilterDialog::setBackground(const QPixmap& picture) {
  ShowBackground(background_, picture);
}

}  // namespace spinfolio
