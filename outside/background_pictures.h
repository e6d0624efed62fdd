#pragma once

#include <QImage>
#include <QPixmap>
#include <string>

#include "catalog/archive_binding.h"

class QWidget;

namespace spinfolio {

class Dialogs;
struct Preferences;

/// What the background picture library gave for one request.
struct BackgroundAnswer {
  LibraryCall call = LibraryCall::LibraryMissing;
  QImage picture;  // null when the library painted none
};

/// Loads libbackdrop.so from the program's folder, asks it for picture `number` (1: the pages of
/// the main window; 2 to 5: the file information window, the disc data editor, the reorder
/// dialog and the read-filter dialog) and releases it at once.
BackgroundAnswer FetchBackgroundPicture(const std::string& programFolder, int number);

/// Picture `number`, or a null picture when none came. A library that cannot be loaded is
/// reported over the requester's main window; a library without the entry point is not.
QPixmap BackgroundPicture(int number, const Preferences& preferences, Dialogs& dialogs,
                          QWidget* requester);

/// A dialog's background: picture `number` while the backgrounds option is on, else a null
/// picture, which leaves the dialog its plain colour.
QPixmap DialogBackground(int number, const Preferences& preferences, Dialogs& dialogs,
                         QWidget* requester);

}  // namespace spinfolio
