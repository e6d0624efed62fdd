#include "outside/background_pictures.h"

#include <QWidget>

#include "catalog/catalog_messages.h"
#include "outside/backdrop_bitmap.h"
#include "platform/dialogs.h"
#include "platform/runtime_library.h"
#include "shell/preferences.h"

namespace spinfolio {
namespace {

// Larger than any window of the program; a library that asks for more is refused.
constexpr int kLargestSide = 8192;

// The bitmap's pixels live in the QImage its owner points to.
int ResizeImage(SpinfolioBitmap* bitmap, int width, int height) {
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return 0;
  auto& image = *static_cast<QImage*>(bitmap->owner);
  image = QImage(width, height, QImage::Format_ARGB32);
  if (image.isNull()) return 0;
  bitmap->width = width;
  bitmap->height = height;
  bitmap->stride = static_cast<int>(image.bytesPerLine());
  bitmap->pixels = image.bits();
  return 1;
}

}  // namespace

BackgroundAnswer FetchBackgroundPicture(const std::string& programFolder, int number) {
  const RuntimeLibrary library(programFolder + kBackdropLibrary);
  if (!library.loaded()) return {};
  auto* getPicture = library.entry<int(SpinfolioBitmap*, int)>("_GetPic");
  if (getPicture == nullptr) return {LibraryCall::EntryMissing, {}};
  QImage image;
  SpinfolioBitmap bitmap{0, 0, 0, nullptr, &image, &ResizeImage};
  getPicture(&bitmap, number);
  // The picture is the one the library's last resize made, whatever the library answered.
  return {LibraryCall::Done, image};
}

QPixmap BackgroundPicture(int number, const Preferences& preferences, Dialogs& dialogs,
                          QWidget* requester) {
  const BackgroundAnswer answer = FetchBackgroundPicture(preferences.programFolder, number);
  if (answer.call == LibraryCall::LibraryMissing) {
    dialogs.showMessage(
        requester != nullptr ? requester->window() : nullptr,
        MissingLibraryWarning(QString::fromLatin1(kBackdropLibrary), preferences.language));
  }
  return QPixmap::fromImage(answer.picture);
}

QPixmap DialogBackground(int number, const Preferences& preferences, Dialogs& dialogs,
                         QWidget* requester) {
  if (!preferences.backgroundsOn) return {};
  return BackgroundPicture(number, preferences, dialogs, requester);
}

}  // namespace spinfolio
