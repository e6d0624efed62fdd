// The full-screen photo and description viewers.

#include "shell/viewers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "photo/jpeg_codec.h"
#include "shell/frameless_window.h"
#include "shell/named.h"

namespace spinfolio {
namespace {

// The parent's screen, else the primary screen; this can still be null when the application has no
// screen at all.
QScreen* ScreenOf(const QWidget* parent) {
  QScreen* screen = parent != nullptr ? parent->screen() : nullptr;
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QRect ScreenRect(const QWidget* parent) {
  const QScreen* screen = ScreenOf(parent);
  // Logical pixels; the 1024x768 box is used only when no screen exists.
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

qreal ScreenRatio(const QWidget* parent) {
  const QScreen* screen = ScreenOf(parent);
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// Both viewers cover the whole screen without a frame.
void CoverScreen(QDialog* viewer, const QWidget* parent, const QColor& colour) {
  viewer->setAutoFillBackground(true);
  QPalette palette = viewer->palette();
  palette.setColor(QPalette::Window, colour);
  viewer->setPalette(palette);
  // The geometry is set before construction ends, so rect() already has the screen size when a
  // viewer lays out its label.
  viewer->setGeometry(ScreenRect(parent));
  viewer->setWindowState(Qt::WindowFullScreen);
}

// Runs a viewer modally and destroys it, also when its parent goes while it is shown.
void RunAndDestroy(QDialog* viewer) {
  // If the parent is destroyed during exec, Qt deletes the viewer with it and the QPointer turns
  // null, so the delete does nothing instead of freeing it twice.
  const QPointer<QDialog> guard(viewer);
  viewer->exec();
  delete guard.data();
}

}  // namespace

// For example, a 6000x4000 image in a 1920x1080 box at ratio 2 gives detail 3840x2160 and scales
// to 3240x2160. Density is max(1, 1.6875, 2) = 2, so it shows as 1620x1080. An 800x600 image is
// left alone at density 1. A null image or empty box is converted unscaled.
QPixmap FitPicture(const QImage& picture, QSize box, qreal pixelRatio) {
  if (picture.isNull() || box.isEmpty()) return QPixmap::fromImage(picture);
  // A ratio below 1 is raised to 1, so the detail limit is never smaller than the box itself.
  pixelRatio = std::max<qreal>(pixelRatio, 1.0);
  const QSize detail = box * pixelRatio;
  QImage image = picture;
  if (image.width() > detail.width() || image.height() > detail.height()) {
    image = image.scaled(detail, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  // A picture larger than the box in logical pixels is drawn denser, so that it fits.
  const qreal density = std::max({1.0, image.width() / static_cast<qreal>(box.width()),
                                  image.height() / static_cast<qreal>(box.height())});
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(density);
  return pixmap;
}

QString LabelText(const QString& text) {
  QString shown = text;
  // CR LF must go first; replacing lone CRs first would turn each CR LF into two line feeds and
  // double every line break.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

PhotoViewer::PhotoViewer(const QImage& picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form6"));
  CoverScreen(this, parent, Qt::black);
  auto* shown = Named(new QLabel(this), "Image1");
  shown->setAlignment(Qt::AlignCenter);
  // The label fills the whole screen-sized window, so AlignCenter centres the picture on the
  // screen.
  shown->setGeometry(rect());
  const QRect screen = ScreenRect(parent);
  // The logical screen size and the ratio let FitPicture keep up to ratio times the detail on
  // high-density screens.
  shown->setPixmap(FitPicture(picture, screen.size(), ScreenRatio(parent)));
  // The picture passes its clicks on to the window.
  OnClick(this, {this}, [this] { accept(); });
}

DescriptionViewer::DescriptionViewer(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form9"));
  CoverScreen(this, parent, QColor(0, 128, 192));
  auto* shown = Named(new QLabel(this), "Label1");
  shown->setTextFormat(Qt::PlainText);
  shown->setWordWrap(true);
  shown->setAlignment(Qt::AlignCenter);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  shown->setFont(font);
  QPalette palette = shown->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  shown->setPalette(palette);
  shown->setText(LabelText(text));
  // The text stands 16 pixels from the left, top and bottom edges and 20 from the right.
  const QRect screen = ScreenRect(parent);
  // The label is sized from the screen, not from rect(). On a 1920x1080 screen it stands at 16,16
  // and is 1884x1048.
  shown->setGeometry(16, 16, screen.width() - 16 - 20, screen.height() - 16 - 16);
  // Only the label is given here, whereas the photo viewer passes the window itself.
  OnClick(this, {shown}, [this] { accept(); });
}

void ShowPhotoViewer(const QImage& picture, QWidget* parent) {
  RunAndDestroy(new PhotoViewer(picture, parent));
}

bool ShowPhotoViewer(const std::string& photoFile, QWidget* parent) {
  // The target is in device pixels, for example 1920x1080 at ratio 1.5 gives 2880x1620 for
  // LoadPhoto.
  const QSize screen = ScreenRect(parent).size() * ScreenRatio(parent);
  const QImage picture = LoadPhoto(photoFile, screen);
  // An image that fails to load opens no window; the caller learns this from the false result.
  if (picture.isNull()) return false;
  ShowPhotoViewer(picture, parent);
  return true;
}

void ShowDescriptionViewer(const QString& text, QWidget* parent) {
  RunAndDestroy(new DescriptionViewer(text, parent));
}

}  // namespace spinfolio
