// The disc data editor.

#include "acquire/disc_data_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <algorithm>

#include "catalog/reading_rules.h"
#include "common/file_ops.h"
#include "common/text_file.h"
#include "photo/jpeg_codec.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "resources/pictures.h"
#include "shell/frameless_window.h"
#include "shell/named.h"
#include "shell/string_table.h"
#include "shell/viewers.h"

namespace spinfolio {
namespace {

// The icon strip slot drawn before each disc type item.
constexpr int kTypeIcons[5] = {0, 3, 4, 8, 7};

// A picture file as an image: JPEG files through libjpeg, others through Qt's readers.
QImage ReadPicture(const QString& file) {
  // The path is passed on as UTF-8 bytes.
  const std::string path = file.toStdString();
  // A JPEG goes to libjpeg first; when that yields a null image, Qt's own reader gets a second
  // try. Any other extension goes straight to Qt.
  if (HasJpegExtension(path)) {
    QImage jpeg = DecodeJpeg(path);
    if (!jpeg.isNull()) return jpeg;
  }
  return QImage(file);
}

// Draws a disc type item: the item rectangle filled, its icon at (left + 2, top), its text at
// (left + icon width + 4, top + 1) on a transparent background; items are 16 pixels high.
class TypeItemDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The item's row picks its icon, clamped to 0..4, so any row past the fifth reuses the last
  // icon. save() and restore() keep the pen change from leaking into other items.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    // Fills the whole item rectangle, so the default highlight is not drawn under the text.
    painter->fillRect(option.rect,
                      option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    const QPixmap icon = IconStripIcon(kTypeIcons[std::clamp(index.row(), 0, 4)]);
    painter->drawPixmap(option.rect.left() + 2, option.rect.top(), icon);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The icon's width as drawn, not its pixels: on a dense screen it has more.
    const int iconWidth = qRound(icon.deviceIndependentSize().width());
    // With a rectangle at (0, 0) that is 227 by 16 and an icon drawn 16 wide, the text goes at
    // (20, 1) in a 207 by 15 box.
    const QRect textRect(option.rect.left() + iconWidth + 4, option.rect.top() + 1,
                         option.rect.width() - iconWidth - 4, option.rect.height() - 1);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
    painter->restore();
  }

  // Widens the default hint by 24 pixels so the icon drawn before the text fits; each item's
  // height is fixed at 16.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width() + 24, 16};
  }
};

}  // namespace

// Keeps the confirm callback as `filing_`. build() must run before showStartingData(), which
// writes into the widgets build() creates; the fixed 571 by 387 size matches the pixel geometry
// laid out there.
DiscDataEditor::DiscDataEditor(Mode mode, Language language, Dialogs& dialogs,
                               std::string catalogFolder, Filed filed, Confirm confirm,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      mode_(mode),
      language_(language),
      dialogs_(dialogs),
      catalogFolder_(std::move(catalogFolder)),
      filed_(std::move(filed)),
      filing_(std::move(confirm)) {
  setObjectName(QStringLiteral("Form4"));
  setModal(true);
  // 200 of 255 gives an opacity of about 0.78, so the window behind shows through slightly.
  setWindowOpacity(200.0 / 255.0);
  setFixedSize(571, 387);
  build();
  showStartingData();
  CentreOn(this, parent);
}

// Every control sits at fixed pixel positions inside the fixed-size dialog. The Polish captions
// set here stay unless showStartingData() replaces them for English.
void DiscDataEditor::build() {
  background_ = AddBackground(this, "Image2");
  auto* surface = Named(new QWidget(this), "Panel1");
  surface->setGeometry(rect());

  nameGroup_ = Named(
      new QGroupBox(QStringLiteral("Nazwa płyty pod którą będzie widoczna w katalogu : "), surface),
      "GroupBox3");
  nameGroup_->setGeometry(8, 6, 555, 54);
  nameField_ = Named(new QLineEdit(nameGroup_), "Edit1");
  nameField_->setGeometry(10, 22, 535, 24);

  photoGroup_ = Named(new QGroupBox(QStringLiteral("Zdjęcie : "), surface), "GroupBox1");
  photoGroup_->setGeometry(8, 66, 210, 230);
  photoBox_ = Named(new QLabel(photoGroup_), "Image1");
  photoBox_->setGeometry(10, 22, 190, 162);
  photoBox_->setAlignment(Qt::AlignCenter);
  photoBox_->setToolTip(QStringLiteral("Kliknij żeby zobaczyć zdjęcie."));
  photoBox_->setCursor(Qt::PointingHandCursor);
  photoBox_->hide();
  choosePhotoButton_ =
      Named(new QPushButton(QStringLiteral("Wczytaj zdjęcie"), photoGroup_), "Button1");
  choosePhotoButton_->setGeometry(10, 192, 112, 28);
  removePhotoButton_ = Named(new QPushButton(QStringLiteral("Usuń"), photoGroup_), "Button2");
  removePhotoButton_->setGeometry(128, 192, 72, 28);

  descriptionGroup_ = Named(new QGroupBox(QStringLiteral("Opis płyty : "), surface), "GroupBox2");
  descriptionGroup_->setGeometry(226, 66, 337, 230);
  descriptionField_ = Named(new QPlainTextEdit(descriptionGroup_), "Memo1");
  descriptionField_->setGeometry(10, 22, 317, 164);
  clearDescriptionButton_ =
      Named(new QPushButton(QStringLiteral("Wyczyść"), descriptionGroup_), "Button3");
  clearDescriptionButton_->setGeometry(10, 192, 90, 28);

  auto* lentPanel = Named(new QWidget(surface), "Panel2");
  lentPanel->setGeometry(8, 302, 300, 56);
  lentBox_ = Named(new QCheckBox(QStringLiteral("Płyta pożyczona"), lentPanel), "CheckBox1");
  lentBox_->setGeometry(4, 2, 290, 22);
  borrowerLabel_ = Named(new QLabel(QStringLiteral("Kto pożyczył :"), lentPanel), "Label1");
  borrowerLabel_->setGeometry(4, 30, 100, 22);
  borrowerField_ = Named(new QLineEdit(lentPanel), "Edit2");
  borrowerField_->setGeometry(108, 29, 188, 24);
  // Disabled until the lent box is checked; showBorrowerField() and showStartingData() turn it on.
  borrowerField_->setEnabled(false);

  typeGroup_ =
      Named(new QGroupBox(LocalText(TextId::DiscTypeCaption, language_), surface), "GroupBox4");
  typeGroup_->setGeometry(316, 302, 247, 54);
  typeList_ = Named(new QComboBox(typeGroup_), "ComboBox1");
  typeList_->setGeometry(10, 22, 227, 24);
  typeList_->setIconSize(QSize(16, 16));
  typeList_->setItemDelegate(new TypeItemDelegate(typeList_));
  // The five items take consecutive text ids from DiscTypeNone. The combo index is the disc type
  // itself: discData() returns currentIndex(), and showStartingData() sets the index from
  // DiscTypeOf(), so this order must match those values.
  for (int i = 0; i < 5; ++i) {
    const auto type = static_cast<TextId>(static_cast<int>(TextId::DiscTypeNone) + i);
    typeList_->addItem(QIcon(IconStripIcon(kTypeIcons[i])), LocalText(type, language_));
  }
  typeList_->setCurrentIndex(0);

  confirmButton_ = Named(new QPushButton(surface), "BitBtn1");
  confirmButton_->setGeometry(316, 360, 120, 24);
  cancelButton_ = Named(new QPushButton(QStringLiteral("Anuluj"), surface), "BitBtn2");
  cancelButton_->setGeometry(443, 360, 120, 24);
  // With auto-default off, no button becomes the default that Enter would press. Enter is handled
  // only in the name field, through eventFilter().
  confirmButton_->setAutoDefault(false);
  cancelButton_->setAutoDefault(false);
  for (QPushButton* button : {choosePhotoButton_, removePhotoButton_, clearDescriptionButton_})
    button->setAutoDefault(false);

  connect(confirmButton_, &QPushButton::clicked, this, &DiscDataEditor::confirm);
  connect(cancelButton_, &QPushButton::clicked, this, &DiscDataEditor::reject);
  connect(choosePhotoButton_, &QPushButton::clicked, this, &DiscDataEditor::choosePhoto);
  connect(removePhotoButton_, &QPushButton::clicked, this, &DiscDataEditor::removePhoto);
  connect(clearDescriptionButton_, &QPushButton::clicked, descriptionField_,
          &QPlainTextEdit::clear);
  connect(lentBox_, &QCheckBox::clicked, this, &DiscDataEditor::showBorrowerField);

  // Enter in the name field confirms; presses that no control takes drag the window; a click on
  // the photo shows it full size.
  nameField_->installEventFilter(this);
  DragBy(this, {this});
  OnClick(this, {photoBox_}, [this] { viewPhoto(); });
}

// Add mode stops after the confirm caption and leaves every field empty. Edit mode fills the
// fields from the filed entry, decoding its bytes with the system code page, the same page that
// confirm() and discData() encode with.
void DiscDataEditor::showStartingData() {
  photoSource_.clear();
  if (language_ == Language::English) {
    nameGroup_->setTitle(Text(TextId::EnglishDiscName));
    photoGroup_->setTitle(Text(TextId::EnglishPhoto));
    photoBox_->setToolTip(Text(TextId::EnglishEditorPhotoHint));
    choosePhotoButton_->setText(Text(TextId::EnglishChoosePhoto));
    removePhotoButton_->setText(Text(TextId::EnglishRemovePhoto));
    descriptionGroup_->setTitle(Text(TextId::EnglishDescription));
    clearDescriptionButton_->setText(Text(TextId::EnglishClearDescription));
    lentBox_->setText(Text(TextId::EnglishLent));
    borrowerLabel_->setText(Text(TextId::EnglishBorrower));
    cancelButton_->setText(Text(TextId::EnglishCancel));
  }
  confirmButton_->setText(
      LocalText(mode_ == Mode::Add ? TextId::AddDiscButton : TextId::ApplyDiscChange, language_));
  if (mode_ == Mode::Add) return;
  const CodePage& codePage = CodePage::System();
  nameField_->setText(codePage.decode(DiscName(filed_.entry)));
  if (IsLent(filed_.entry)) {
    lentBox_->setChecked(true);
    borrowerField_->setEnabled(true);
    borrowerField_->setText(codePage.decode(Borrower(filed_.entry)));
  }
  // A photo file that no longer exists leaves the box hidden and the source empty, so discData()
  // reports no photo.
  if (FileExists(filed_.photoFile)) {
    loadPhoto(QString::fromStdString(filed_.photoFile));
  } else {
    photoSource_.clear();
    photoBox_->hide();
  }
  typeList_->setCurrentIndex(static_cast<int>(DiscTypeOf(filed_.entry)));
  // Lines are joined with LF here, and discData() splits on LF again, so a description read and
  // saved unchanged keeps its line count.
  if (FileExists(filed_.description)) {
    QStringList lines;
    for (const std::string& line : ReadLinesOrEmpty(filed_.description)) {
      lines << codePage.decode(line);
    }
    descriptionField_->setPlainText(lines.join(QLatin1Char('\n')));
  }
}

// Remembers the chosen path as the photo's source. The box is shown even if the image came back
// null; discData() takes hasPhoto from the box being visible.
void DiscDataEditor::loadPhoto(const QString& file) {
  photoSource_ = file;
  photo_ = ReadPicture(file);
  // Scaled for the screen's pixel ratio, so the preview stays sharp on dense screens.
  photoBox_->setPixmap(FitPicture(photo_, photoBox_->size(), devicePixelRatioF()));
  photoBox_->show();
}

void DiscDataEditor::confirm() {
  // In add mode, -1 checks the name against every disc. In edit mode the disc's own index is
  // excepted, so keeping its name unchanged passes.
  const int exceptIndex = mode_ == Mode::Add ? -1 : filed_.index;
  const std::string name = CodePage::System().encode(nameField_->text());
  if (!IsDiscNameValid(catalogFolder_, name, exceptIndex)) {
    dialogs_.showMessage(
        this, {QStringLiteral("Nieprawidłowa nazwa płyty. Brak nazwy płyty lub\npodana nazwa już "
                              "istnieje przypisana do innej płyty"),
               QStringLiteral("Błąd nazwy płyty"), MessageIcon::Warning, MessageButtons::Ok});
    // The dialog stays open with focus back on the name so it can be corrected.
    nameField_->setFocus();
    return;
  }
  // The callback can veto: when it returns false the dialog stays open. Without a callback, a
  // valid name accepts at once.
  if (!filing_ || filing_(*this)) accept();
}

void DiscDataEditor::choosePhoto() {
  FileDialogRequest request;
  request.filter = QStringLiteral("Obraz jpg (*.jpg;*.jpeg)|*.jpg;*.jpeg");
  const std::optional<QString> file = dialogs_.chooseFileToOpen(this, request);
  // A cancelled or empty choice keeps the current photo.
  if (file && !file->isEmpty()) loadPhoto(*file);
}

// Clears the image, the source path and the preview together, so discData() reports no photo and
// picture() comes back empty.
void DiscDataEditor::removePhoto() {
  photo_ = QImage();
  photoBox_->clear();
  photoSource_.clear();
  photoBox_->hide();
}

void DiscDataEditor::showBorrowerField() { borrowerField_->setEnabled(lentBox_->isChecked()); }

void DiscDataEditor::viewPhoto() {
  if (!photo_.isNull()) ShowPhotoViewer(photo_, this);
}

void DiscDataEditor::setBackground(const QPixmap& picture) { ShowBackground(background_, picture); }

// Holds what the fields show at the moment of the call. The borrower is encoded even when the lent
// box is unchecked.
DiscData DiscDataEditor::discData() const {
  const CodePage& codePage = CodePage::System();
  DiscData disc;
  disc.name = codePage.encode(nameField_->text());
  disc.lent = lentBox_->isChecked();
  disc.borrower = codePage.encode(borrowerField_->text());
  disc.type = typeList_->currentIndex();
  const QString description = descriptionField_->toPlainText();
  // An empty text would split into one empty string, so the check gives no description lines
  // instead of one empty line.
  if (!description.isEmpty()) {
    for (const QString& line : description.split(QLatin1Char('\n'))) {
      disc.description.push_back(codePage.encode(line));
    }
  }
  // Uses the preview's visibility, not whether photo_ holds an image.
  disc.hasPhoto = !photoBox_->isHidden();
  disc.photoSource = photoSource_.toStdString();
  return disc;
}

// Gives tightly packed RGB rows, 3 bytes per pixel, or an empty picture when there is no photo.
RgbPicture DiscDataEditor::picture() const {
  RgbPicture result;
  if (photo_.isNull()) return result;
  const QImage rgb = photo_.convertToFormat(QImage::Format_RGB888);
  result.width = rgb.width();
  result.height = rgb.height();
  const auto rowBytes = static_cast<std::size_t>(rgb.width()) * 3;
  result.rgb.resize(rowBytes * static_cast<std::size_t>(rgb.height()));
  // Rows are copied one by one because QImage pads each scan line to a multiple of 4 bytes. A
  // 5-pixel row has 15 bytes of pixels but a 16-byte scan line.
  for (int y = 0; y < rgb.height(); ++y) {
    std::copy_n(
        rgb.constScanLine(y), rowBytes,
        result.rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y)));
  }
  return result;
}

// Only Return and Enter presses in the name field are consumed, and they go through the same name
// check as the button. Every other event goes on to QDialog.
bool DiscDataEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == nameField_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      confirm();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace spinfolio
