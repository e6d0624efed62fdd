// The disc information window beside the main window.

#include "browse/disc_info_window.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <utility>

#include "catalog/reading_rules.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "common/text_file.h"
#include "photo/jpeg_codec.h"
#include "platform/code_page.h"
#include "shell/frameless_window.h"
#include "shell/string_table.h"
#include "shell/viewers.h"

namespace spinfolio {
namespace {

const QColor kBackground(0, 128, 192);

// Makes a plain-text label with white 13-pixel text in the given family, centred at the top; the
// caller or Stack gives it its place.
QLabel* InfoLabel(QWidget* parent, const char* name, const char* family) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(13);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  return label;
}

// Puts a block of the window at top y and gives the top of the next one.
int Stack(QWidget* block, int y, int height, int gap) {
  // For example, at y 32 a photo block 169 high with gap 8 spans 32 to 201, and the next block
  // starts at 209.
  block->setGeometry(DiscInfoWindow::kBlockLeft, y, DiscInfoWindow::kBlockWidth, height);
  return y + height + gap;
}

template <typename Control>
void Remove(Control*& control) {
  // Deleting the child also takes it off its parent; the null pointer marks the control as removed
  // for later code.
  delete control;
  control = nullptr;
}

}  // namespace

DiscInfoContent ReadDiscInfo(const std::string& catalogFolder, const std::string& photoFolder,
                             int disc, std::string_view entry, qreal pixelRatio) {
  const CodePage& codePage = CodePage::System();
  DiscInfoContent content;
  // The description is read only when its file exists, so an existing empty file still gives an
  // empty description and a block, while a missing one gives none.
  const std::string descriptionFile = catalogFolder + DescriptionFileName(disc);
  if (FileExists(descriptionFile)) {
    QStringList lines;
    for (const std::string& line : ReadLinesOrEmpty(descriptionFile)) {
      lines.append(codePage.decode(line));
    }
    content.description = lines.join(QStringLiteral("\r\n"));
  }
  const std::string photoFile = photoFolder + PhotoFileName(disc);
  if (FileExists(photoFile)) {
    const QSize box(DiscInfoWindow::kPhotoSize, DiscInfoWindow::kPhotoSize);
    // The box is scaled by the pixel ratio, never below 1: on a 2x screen the photo is decoded
    // into 338 by 338 pixels, and Fill later fits it into 169 logical pixels.
    content.photo = LoadPhoto(photoFile, box * std::max<qreal>(pixelRatio, 1.0));
    // The file name is kept only when decoding worked, so a photo that failed to load cannot be
    // opened in the viewer.
    if (!content.photo.isNull()) content.photoFile = photoFile;
  }
  content.lent = IsLent(entry);
  // The borrower is only looked up for a lent disc; otherwise it stays empty.
  if (content.lent) content.borrower = codePage.decode(Borrower(entry));
  return content;
}

DiscInfoWindow::DiscInfoWindow(QWidget* mainWindow, Language language)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form5"));
  // It stands beside the main window without taking the focus from the disc picker.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowOpacity(220 / 255.0);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackground);
  setPalette(palette);
  // This height of 41 lasts only until Fill sets the real height from the blocks shown.
  setFixedSize(kWidth, kFirstBlockTop + 9);

  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);

  const bool english = language == Language::English;
  QLabel* heading = InfoLabel(panel_, "Label1", "Verdana");
  heading->setGeometry(kBlockLeft, 8, kBlockWidth, kLineHeight);
  heading->setText(english ? Text(TextId::EnglishDiscInformation)
                           : QStringLiteral("Informacje o płycie :"));

  photo_ = new QLabel(panel_);
  photo_->setObjectName(QStringLiteral("Image1"));
  photo_->setAlignment(Qt::AlignCenter);
  photo_->setCursor(Qt::PointingHandCursor);
  photo_->setToolTip(english ? Text(TextId::EnglishPhotoHint)
                             : QStringLiteral("Kliknij żeby zobaczyć zdjęcie."));

  description_ = InfoLabel(panel_, "Label2", "Arial");
  description_->setWordWrap(true);
  description_->setCursor(Qt::PointingHandCursor);

  lentHeading_ = InfoLabel(panel_, "Label3", "Verdana");
  lentHeading_->setText(english ? Text(TextId::EnglishLent) : QStringLiteral("Płyta pożyczona"));
  borrowerHeading_ = InfoLabel(panel_, "Label4", "Verdana");
  borrowerHeading_->setText(english ? Text(TextId::EnglishBorrower)
                                    : QStringLiteral("Kto pożyczył :"));
  borrower_ = InfoLabel(panel_, "Label5", "Verdana");

  // The photo and the description take their own clicks; the panel and the plain labels pass
  // theirs on to the window.
  OnClick(this, {photo_}, [this] { showPhoto(); });
  OnClick(this, {description_}, [this] { showDescription(); });
  OnClick(this, {this}, [this] { hide(); });

  PlaceBeside(mainWindow);
}

void DiscInfoWindow::PlaceBeside(const QWidget* mainWindow) {
  if (mainWindow == nullptr) return;
  const QRect frame = mainWindow->frameGeometry();
  // The left edge plus the width is the first column past the main window's frame, so a 2-pixel
  // gap is left between them.
  move(frame.left() + frame.width() + 2, frame.top());
}

// Blocks go in a fixed order: photo, description, lent heading, then borrower heading and name.
// The photo and the description each leave an 8-pixel gap. With every part present, y goes 32,
// 209, 386, 402, 418, 434, and the window is 443 high.
void DiscInfoWindow::Fill(DiscInfoContent content) {
  int y = kFirstBlockTop;
  if (!content.photo.isNull()) {
    photoFile_ = std::move(content.photoFile);
    photo_->setPixmap(
        FitPicture(content.photo, QSize(kPhotoSize, kPhotoSize), devicePixelRatioF()));
    y = Stack(photo_, y, kPhotoSize, 8);
  } else {
    Remove(photo_);
  }
  if (content.description) {
    descriptionText_ = std::move(*content.description);
    // descriptionText_ keeps the full text for the viewer, while the label shows LabelText of it.
    description_->setText(LabelText(descriptionText_));
    y = Stack(description_, y, kPhotoSize, 8);
  } else {
    Remove(description_);
  }
  if (content.lent) {
    y = Stack(lentHeading_, y, kLineHeight, 0);
    if (!content.borrower.isEmpty()) {
      y = Stack(borrowerHeading_, y, kLineHeight, 0);
      borrower_->setText(content.borrower);
      y = Stack(borrower_, y, kLineHeight, 0);
    } else {
      Remove(borrowerHeading_);
      Remove(borrower_);
    }
  } else {
    Remove(lentHeading_);
    Remove(borrowerHeading_);
    Remove(borrower_);
  }
  setFixedSize(kWidth, y + 9);
  // The panel is only sized here, after the height is final, so its raised frame encloses the
  // whole window.
  panel_->setGeometry(rect());
}

void DiscInfoWindow::showPhoto() {
  // The viewer belongs to this window, so that it stands above it; the copy of the file name
  // outlives the window should the main window destroy it meanwhile.
  const std::string photoFile = photoFile_;
  ShowPhotoViewer(photoFile, this);
}

void DiscInfoWindow::showDescription() {
  // As in showPhoto, a copy is handed to the viewer.
  const QString description = descriptionText_;
  ShowDescriptionViewer(description, this);
}

}  // namespace spinfolio
