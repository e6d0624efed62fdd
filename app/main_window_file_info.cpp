// The file information window of a content entry, opened by a double click in any of the four
// content lists.

#include <QCursor>

#include "app/main_window.h"
#include "browse/file_info_window.h"
#include "outside/background_pictures.h"

namespace spinfolio {
namespace {

constexpr int kFileInfoBackground = 2;

}  // namespace

void MainWindow::showFileInfo(const std::string& entry, int disc) {
  FileInfoRequest request;
  request.entry = entry;
  request.disc = disc;
  request.catalogFolder = catalog_.catalogFolder();
  request.photoFolder = catalog_.location().PhotoFolder;
  request.language = prefs_.language;
  request.background = DialogBackground(kFileInfoBackground, prefs_, *context_.dialogs, this);
  request.mainWindow = frameGeometry();
  request.pointer = QCursor::pos();
  const std::unique_ptr<FileInfoWindow> window = BuildFileInfo(request, this);
  window->exec();
}

}  // namespace spinfolio
