/*
 * Draws the program icon at each desktop size, encodes it to PNG bytes in memory and saves it
 * under a hicolor tree, then draws it once more through QSvgGenerator for the scalable folder.
 * Save makes any missing folder and writes through QSaveFile. WriteDesktopIcons stops at the first
 * failure and returns its reason, and nullopt means every file was written. ProgramIconPictures
 * only pairs each built-in size's name with its drawn image.
 */
#include "resources/generator/desktop_icons.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "resources/drawing/canvas.h"
#include "resources/drawing/program_icon.h"
#include "resources/picture_names.h"

namespace spinfolio::generator {
namespace {

// The sizes of the freedesktop icon theme's fixed-size folders, and the size the scalable icon
// is drawn at.
constexpr int kDesktopSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kScalableSize = 256;
constexpr auto kIconFile = "spinfolio";

// Returns the reason on failure. QSaveFile replaces the file only on commit, so a failed write, or
// a short one caught by comparing the count written, leaves any earlier file in place.
std::optional<QString> Save(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).path()))
    return QStringLiteral("cannot make the folder of ") + path;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return QStringLiteral("cannot write ") + path;
  }
  return std::nullopt;
}

std::optional<QByteArray> PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
  return bytes;
}

// The icon drawn through QSvgGenerator on a kScalableSize square view box.
std::optional<QByteArray> SvgBytes() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(kScalableSize, kScalableSize));
  // Size and view box match, so one SVG unit is one drawing unit and the 256 layout, card
  // included, fills the picture.
  svg.setViewBox(QRect(0, 0, kScalableSize, kScalableSize));
  svg.setTitle(QStringLiteral("Spinfolio"));
  svg.setDescription(QStringLiteral("The icon of Spinfolio, the disc cataloguer"));
  QPainter painter;
  if (!painter.begin(&svg)) return std::nullopt;
  drawing::Prepare(painter);
  drawing::DrawProgramIcon(painter, kScalableSize);
  if (!painter.end()) return std::nullopt;
  return bytes;
}

}  // namespace

QList<NamedPicture> ProgramIconPictures() {
  QList<NamedPicture> pictures;
  for (const int size : picture_names::kProgramIconSizes) {
    pictures.append({picture_names::ProgramIconName(size), drawing::ProgramIconImage(size)});
  }
  return pictures;
}

std::optional<QString> WriteDesktopIcons(const QString& folder) {
  const QDir theme(QDir(folder).filePath(QStringLiteral("hicolor")));
  for (const int size : kDesktopSizes) {
    // For size 48 this is FOLDER/hicolor/48x48/apps/spinfolio.png.
    const QString path =
        theme.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(QLatin1String(kIconFile)));
    const auto png = PngBytes(drawing::ProgramIconImage(size));
    if (!png) return QStringLiteral("cannot encode ") + path;
    // Files already written stay when a later size fails.
    if (auto failure = Save(path, *png)) return failure;
  }
  const QString path =
      theme.filePath(QStringLiteral("scalable/apps/%1.svg").arg(QLatin1String(kIconFile)));
  const auto svg = SvgBytes();
  if (!svg) return QStringLiteral("cannot draw ") + path;
  return Save(path, *svg);
}

}  // namespace spinfolio::generator
