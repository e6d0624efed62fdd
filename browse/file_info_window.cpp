#include "browse/file_info_window.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <filesystem>

#include "catalog/reading_rules.h"
#include "common/catalog_names.h"
#include "common/text_file.h"
#include "photo/jpeg_codec.h"
#include "platform/code_page.h"
#include "shell/frameless_window.h"
#include "shell/named.h"
#include "shell/string_table.h"
#include "shell/viewers.h"

namespace spinfolio {
namespace {

const QColor kWindowColour(0, 128, 192);
const QColor kHeadingColour(Qt::white);
const QColor kValueColour(255, 255, 0);

constexpr int kPhotoSide = 169;

QFont PixelFont(const char* family, int pixels) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  return font;
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// A heading: white Verdana 12 pixels, as large as its text unless given a size.
QLabel* Heading(QWidget* parent, const char* name, const QString& text, QPoint place) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setFont(PixelFont("Verdana", 12));
  SetTextColour(label, kHeadingColour);
  label->move(place);
  label->adjustSize();
  return label;
}

// A value field: yellow Arial 19 pixels.
QLabel* Value(QWidget* parent, const char* name, const QRect& place, Qt::Alignment alignment) {
  auto* label = Named(new QLabel(parent), name);
  label->setFont(PixelFont("Arial", 19));
  SetTextColour(label, kValueColour);
  label->setAlignment(alignment);
  label->setGeometry(place);
  return label;
}

// A framed block that lets the window's colour or background picture show through.
QFrame* Block(QWidget* parent, const char* name, const QRect& place) {
  auto* frame = Named(new QFrame(parent), name);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(1);
  frame->setGeometry(place);
  return frame;
}

// Halves rounded towards negative infinity, as the window's placement asks.
int HalfDown(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

template <typename Widget>
void Remove(Widget*& widget) {
  delete widget;
  widget = nullptr;
}

}  // namespace

FileInfoWindow::FileInfoWindow(Language language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("informacje o pliku"));
  setWindowOpacity(220.0 / 255.0);
  // The frames of the blocks take their light and dark edges from the window's colour.
  QPalette palette(kWindowColour);
  palette.setColor(QPalette::Window, kWindowColour);
  setPalette(palette);
  setAutoFillBackground(true);
  setFixedSize(kClientWidth, kClientHeight);

  surface_ = Named(new QWidget(this), "Panel3");
  surface_->setGeometry(rect());
  background_ = AddBackground(surface_, "Image2");

  fileBlock_ = Block(surface_, "Panel1", {8, 8, 724, 65});
  nameHeading_ = Heading(fileBlock_, "Label1", QStringLiteral("Nazwa pliku :"), {8, 8});
  name_ = Value(fileBlock_, "Label3", {24, 24, 545, 22}, Qt::AlignCenter);
  sizeHeading_ = Heading(fileBlock_, "Label7", QStringLiteral("Rozmiar :"), {584, 8});
  size_ = Value(fileBlock_, "Label8", {600, 24, 58, 22}, Qt::AlignLeft | Qt::AlignVCenter);

  QFrame* folderBlock = Block(surface_, "Panel2", {8, 80, 724, 65});
  folderHeading_ =
      Heading(folderBlock, "Label2",
              QStringLiteral("Ścieżka pod którą plik się znajduje na płycie :"), {8, 8});
  folder_ = Value(folderBlock, "Label4", {24, 24, 673, 22}, Qt::AlignCenter);

  discBlock_ = Block(surface_, "Panel4", {8, 152, 724, 185});
  photo_ = Named(new QLabel(discBlock_), "Image1");
  photo_->setGeometry(8, 8, kPhotoSide, kPhotoSide);
  photo_->setAlignment(Qt::AlignCenter);
  photo_->setCursor(Qt::PointingHandCursor);
  photo_->setToolTip(QStringLiteral("Kliknij żeby zobaczyć zdjęcie w całej okazałości."));
  discHeading_ = Heading(discBlock_, "Label5", QStringLiteral("Informacje o płycie :"), {192, 8});
  discHeading_->setAlignment(Qt::AlignCenter);
  discHeading_->setFixedSize(513, 14);
  description_ = Named(new QLabel(discBlock_), "Label6");
  description_->setGeometry(192, 32, 513, 137);
  description_->setFont(PixelFont("Arial", 15));
  SetTextColour(description_, Qt::white);
  description_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  description_->setWordWrap(true);
  description_->setCursor(Qt::PointingHandCursor);

  if (language == Language::English) showEnglishTexts();

  // The photo and the description take their own clicks; every other click reaches the window.
  // A click needs its press in the window too, so the release of the double click that opened
  // the window does not close it.
  OnClick(this, {photo_}, [this] { showPhoto(); });
  OnClick(this, {description_}, [this] { showDescription(); });
  OnClick(this, {this}, [this] { reject(); });
}

void FileInfoWindow::showEnglishTexts() {
  for (auto [label, id] : {std::pair{nameHeading_, TextId::EnglishFileName},
                           std::pair{sizeHeading_, TextId::EnglishFileSize},
                           std::pair{folderHeading_, TextId::EnglishFilePath},
                           std::pair{discHeading_, TextId::EnglishDiscDescription}}) {
    label->setText(Text(id));
    if (label != discHeading_) label->adjustSize();  // Label5 keeps its designed size
  }
  photo_->setToolTip(Text(TextId::EnglishPhotoHint));
}

void FileInfoWindow::setBackground(const QPixmap& picture) { ShowBackground(background_, picture); }

void FileInfoWindow::setPhoto(const std::string& file, const QPixmap& picture) {
  photoFile_ = file;
  photo_->setPixmap(picture);
}

void FileInfoWindow::setDescription(const QString& text) {
  descriptionText_ = text;
  description_->setText(LabelText(text));
}

void FileInfoWindow::showPhoto() {
  if (!photoFile_.empty()) ShowPhotoViewer(photoFile_, this);
}

void FileInfoWindow::showDescription() { ShowDescriptionViewer(descriptionText_, this); }

void FileInfoWindow::showEntry(const FileInfoRequest& request) {
  const CodePage& codePage = CodePage::System();

  // Size: without one the name takes the whole width of its block.
  const std::string sizeText = TagValue(request.entry, "<r>");
  if (!sizeText.empty()) {
    size_->setText(codePage.decode(sizeText));
    // The field grows with a longer size text, as the designed label sizes itself to its text.
    size_->resize(std::max(size_->width(), size_->sizeHint().width()), size_->height());
  } else {
    Remove(sizeHeading_);
    Remove(size_);
    name_->resize(fileBlock_->width() - 48, name_->height());
  }

  // Path: the name after the last "\" or ":", the folder up to and including it.
  const EntryPathParts path = SplitEntryPath(TagValue(request.entry, "<n>"));
  name_->setText(codePage.decode(path.name));
  folder_->setText(codePage.decode(path.folder));

  showDiscBlock(request);
  // The outer panel and the background picture fill the window at its final height.
  surface_->setGeometry(rect());
  if (background_ != nullptr) background_->setGeometry(surface_->rect());

  move(FileInfoPosition(request.mainWindow, request.pointer, size()));

  setBackground(request.background);
}

// The photo and the description of the entry's disc, when it has them; else no disc block.
void FileInfoWindow::showDiscBlock(const FileInfoRequest& request) {
  bool shown = false;
  if (request.disc >= 0) {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string descriptionFile = request.catalogFolder + DescriptionFileName(request.disc);
    const std::string photoFile = request.photoFolder + PhotoFileName(request.disc);
    const bool hasDescription = fs::exists(descriptionFile, error);
    // A photo file that is not a readable JPEG counts as no photo.
    QImage photo;
    if (fs::exists(photoFile, error)) photo = LoadPhoto(photoFile, {kPhotoSide, kPhotoSide});
    const bool hasPhoto = !photo.isNull();
    if (hasPhoto) {
      setPhoto(photoFile, QPixmap::fromImage(photo));
      if (!hasDescription) {
        Remove(discHeading_);
        Remove(description_);
        photo_->move((discBlock_->width() - photo_->width()) / 2, photo_->y());
      }
    }
    if (hasDescription) {
      const Lines lines = ReadLinesOrEmpty(descriptionFile);
      std::string text;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
      }
      setDescription(CodePage::System().decode(text));
      if (!hasPhoto) {
        discHeading_->move((discBlock_->width() - discHeading_->width()) / 2, discHeading_->y());
        description_->setGeometry(16, description_->y(), discBlock_->width() - 32,
                                  description_->height());
        Remove(photo_);
      }
    }
    shown = hasPhoto || hasDescription;
  }
  if (!shown) {
    setFixedSize(width(), discBlock_->y() + 2);
    // The block's controls go with it.
    photo_ = nullptr;
    discHeading_ = nullptr;
    description_ = nullptr;
    Remove(discBlock_);
  }
}

EntryPathParts SplitEntryPath(std::string_view path) {
  const auto split = path.find_last_of("\\:");
  if (split == std::string_view::npos) return {std::string(path), {}};
  return {std::string(path.substr(split + 1)), std::string(path.substr(0, split + 1))};
}

QPoint FileInfoPosition(const QRect& mainWindow, QPoint pointer, QSize window) {
  return {mainWindow.left() + HalfDown(mainWindow.width() - window.width()),
          pointer.y() - HalfDown(window.height())};
}

std::unique_ptr<FileInfoWindow> BuildFileInfo(const FileInfoRequest& request, QWidget* parent) {
  auto window = std::make_unique<FileInfoWindow>(request.language, parent);
  window->showEntry(request);
  return window;
}

}  // namespace spinfolio
