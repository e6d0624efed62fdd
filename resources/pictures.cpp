#include "resources/pictures.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <iterator>

#include "resources/picture_names.h"

// The resources live in a static library: nothing refers to their registration code, so the
// linker would drop it. Registering them by hand before the first look-up keeps them.
static void RegisterPictures() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(spinfolio_pictures);
    return true;
  }();
  Q_UNUSED(registered);
}

namespace spinfolio {
namespace {

// The pixels to a unit of the picture chosen for a device pixel ratio: between 1 and 2 the
// doubled picture scaled down looks better than the single one scaled up.
int PictureScale(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

// QPixmap does not look for NAME@2x.png by itself (only QIcon does), so the doubled picture is
// asked for by its own name and given its ratio.
QPixmap Load(const QString& name, qreal devicePixelRatio) {
  RegisterPictures();
  if (name.isEmpty()) return {};
  const int scale = PictureScale(devicePixelRatio);
  const QString ending = scale == 2 ? QString(picture_names::kDoubleEnding) : QString();
  QPixmap pixmap(picture_names::kFolder + name + ending + picture_names::kSuffix);
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}

}  // namespace

qreal ScreenPixelRatio() { return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0; }

QPixmap ProgramBitmap(QStringView name, qreal devicePixelRatio) {
  return Load(name.toString(), devicePixelRatio);
}

QPixmap IconStripIcon(int slot, qreal devicePixelRatio) {
  if (slot < 0 || slot >= picture_names::kIconSlots) return {};
  const QPixmap strip = Load(picture_names::kIconStrip, devicePixelRatio);
  if (strip.isNull()) return {};
  // The slot is cut in the strip's pixels.
  const int scale = PictureScale(devicePixelRatio);
  const int size = picture_names::kIconSize * scale;
  QPixmap icon = strip.copy(slot * size, 0, size, size);
  icon.setDevicePixelRatio(scale);
  return icon;
}

QPixmap ProgramIconPicture(int size) {
  const auto& sizes = picture_names::kProgramIconSizes;
  if (std::find(std::begin(sizes), std::end(sizes), size) == std::end(sizes)) return {};
  // Drawn for each size, so never doubled: a dense screen takes the next size up.
  return Load(picture_names::ProgramIconName(size), 1.0);
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : picture_names::kProgramIconSizes) icon.addPixmap(ProgramIconPicture(size));
  return icon;
}

QPixmap GreyedBitmap(QStringView name, qreal devicePixelRatio) {
  QStringView base = name;
  if (base.endsWith(picture_names::kGreyedEnding)) base.chop(picture_names::kGreyedEnding.size());
  if (base.endsWith(QLatin1Char('1')) || base.endsWith(QLatin1Char('2'))) base.chop(1);
  return Load(base.toString() + picture_names::kGreyedEnding, devicePixelRatio);
}

QPixmap TabPiece(bool active, int piece, qreal devicePixelRatio) {
  if (piece < 0 || piece > 2) return {};
  return Load(picture_names::kTabPieces[active ? 1 : 0][piece], devicePixelRatio);
}

QPixmap TitleStrip(qreal devicePixelRatio) {
  return Load(picture_names::kTitleStrip, devicePixelRatio);
}

QPixmap DrivePicture(int kind, qreal devicePixelRatio) {
  if (kind < 0 || kind >= picture_names::kDriveKinds) return {};
  return Load(picture_names::kDrivePictures[kind], devicePixelRatio);
}

}  // namespace spinfolio
