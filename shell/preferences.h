#pragma once

#include <string>

#include "catalog/settings.h"
#include "common/language.h"

namespace spinfolio {

/// What the user chose in the options that the pages and windows act on. The options page
/// keeps it; the other pages read it.
struct Preferences {
  Language language = Language::Polish;  // the windows are designed in Polish
  std::string settingsFolder;            // ends in "/"
  std::string programFolder;             // ends in "/"; the libraries lie there
  std::string driveRoot;                 // the drive read from, file-system text
  DriveKinds driveKinds{};
  DisplayFlags displayFlags{};
  ReadFilter readFilter;
  bool reduceFonts = false;
  int compressionLevel = 0;
  int archivingMoment = 0;  // 0 at exit, 1 after every change
  bool photosInside = true;
  int ejectItem = 0;           // 0 never, 1 after reading, 2 after filing
  bool backgroundsOn = false;  // the windows ask for their background pictures

  std::string iniPath() const { return settingsFolder + kSettingsFileName; }
};

}  // namespace spinfolio
