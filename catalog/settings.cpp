/*
 * Reads and writes the program's settings in an INI file. Start-up reads every stored value at
 * once into StartupSettings, applying defaults and bringing out-of-range values back into range;
 * shut-down, and each choice made later, write their keys back. Path text is converted with the
 * code page both ways: toNative on read, fromNative on write. Native defaults are converted to
 * stored form before they are handed to the reader as fallbacks. The section constants below are
 * shared by reads and writes, so both reach the same keys.
 */
#include "catalog/settings.h"

#include "common/comma_text.h"
#include "common/file_ops.h"
#include "platform/folders.h"

namespace spinfolio {
namespace {

constexpr char kOptions[] = "Opcje";
constexpr char kPosition[] = "Polozenie";
constexpr char kPaths[] = "Sciezki";
constexpr char kFilter[] = "Filtr";

// A stored value without exactly five items, the old six-item default included, shows no
// extra drive kind.
DriveKinds ParseDriveKinds(const std::string& text) {
  DriveKinds kinds{};
  const auto items = FromCommaText(text);
  if (items.size() != kinds.size()) return kinds;
  // An item that is no integer counts as 0 and so false; any nonzero integer, such as "2", is
  // true.
  for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = ParseInteger(items[i]).value_or(0) != 0;
  return kinds;
}

// Missing items and values that are no display flag show sizes and paths.
DisplayFlags ParseDisplayFlags(const std::string& text) {
  DisplayFlags flags{};
  const auto items = FromCommaText(text);
  for (std::size_t i = 0; i < flags.size() && i < items.size(); ++i) {
    const int flag = ParseInteger(items[i]).value_or(0);
    // Out-of-range values fall back to 0; for example "0,3,7" gives {0,3,0,0}.
    flags[i] = flag >= 0 && flag <= 3 ? flag : 0;
  }
  return flags;
}

// An item index outside the box's items selects nothing.
int ItemOrNone(int value, int count) { return value >= 0 && value < count ? value : -1; }

// Start-up keeps only the active filter, so a filter stored as enabled whose chosen list is empty
// reads with filtering off.
ReadFilter ReadReadFilter(const IniFile& ini) { return ActiveFilter(ReadFilterSettings(ini)); }

std::string ReadDriveRoot(const IniFile& ini, const CodePage& codePage) {
  // The native default goes through fromNative so that, when the key is missing, toNative turns it
  // back into the native default.
  std::string root = codePage.toNative(
      ini.readString(kOptions, "Litera CD-ROM", codePage.fromNative(kDefaultDriveRoot)));
  // A bare drive letter, as older versions stored it.
  if (root.size() == 1) root += ":\\";
  return root;
}

std::string ReadTempRoot(const IniFile& ini, const SettingsContext& context,
                         const CodePage& codePage) {
  // A missing key yields the system temp folder. A stored folder that is empty or no longer exists
  // falls back to the settings folder, not to the system temp folder. An existing folder gets a
  // trailing slash so that tempRoot always ends in "/".
  const std::string stored = codePage.toNative(
      ini.readString(kPaths, "Temp", codePage.fromNative(context.systemTempFolder)));
  if (stored.empty() || !FolderExists(stored)) return context.settingsFolder;
  return WithTrailingSlash(stored);
}

}  // namespace

StartupSettings ReadStartupSettings(const IniFile& ini, const SettingsContext& context,
                                    const CodePage& codePage) {
  StartupSettings s;
  // The default holds six items, so a missing "Drives" key shows no extra drive kind.
  s.driveKinds = ParseDriveKinds(ini.readString(kOptions, "Drives", "1,0,0,0,0,0"));
  s.displayFlags = ParseDisplayFlags(ini.readString(kOptions, "WList", "0,0,0,0"));
  s.driveRoot = ReadDriveRoot(ini, codePage);
  s.tempRoot = ReadTempRoot(ini, context, codePage);
  s.photosInside = ini.readBool(kOptions, "SavePic", true);
  // Only "after every change" is kept as such; anything else packs at exit, so that an odd
  // value can never leave the catalog unsaved.
  s.archivingMoment = ini.readInteger(kOptions, "Archiwizacja", 0) == 1 ? 1 : 0;
  // The compression box has 4 items and the eject box 3, so a stored 4 gives compressionItem 4 →
  // -1, and a stored 3 gives ejectItem -1.
  s.compressionItem = ItemOrNone(ini.readInteger(kOptions, "Met Kompresji", 0), 4);
  s.ejectItem = ItemOrNone(ini.readInteger(kOptions, "Wysun", 0), 3);
  if (ini.sectionExists(kPosition)) {
    s.windowPosition = WindowPosition{ini.readInteger(kPosition, "Poziomo", 10),
                                      ini.readInteger(kPosition, "Pionowo", 10)};
  }
  s.versionCheck = ini.readBool(kOptions, "Wersja", true);
  // Only a stored 1 selects Polish; 0, 2 or a missing key gives English.
  s.language = ini.readInteger(kOptions, "Jezyk", 0) == 1 ? Language::Polish : Language::English;
  // The short-circuit skips "Tla" when no backdrop library is present, leaving backgrounds false
  // whatever is stored.
  s.backgrounds = context.backdropPresent && ini.readBool(kOptions, "Tla", true);
  s.readFilter = ReadReadFilter(ini);
  s.reduceFonts = ini.readBool(kOptions, "ZmnCzci", false);
  return s;
}

FilterSettings ReadFilterSettings(const IniFile& ini) {
  FilterSettings settings;
  settings.enabled = ini.readBool(kFilter, "Wlaczone", false);
  settings.readOnlyListed = ini.readBool(kFilter, "Typ", true);
  settings.readList = FromCommaText(ini.readString(kFilter, "ListaW", ""));
  settings.skipList = FromCommaText(ini.readString(kFilter, "ListaP", ""));
  return settings;
}

void WriteFilterSettings(IniFile& ini, const FilterSettings& settings) {
  ini.writeBool(kFilter, "Wlaczone", settings.enabled);
  ini.writeBool(kFilter, "Typ", settings.readOnlyListed);
  ini.writeString(kFilter, "ListaW", ToCommaText(settings.readList));
  ini.writeString(kFilter, "ListaP", ToCommaText(settings.skipList));
}

ReadFilter ActiveFilter(const FilterSettings& settings) {
  ReadFilter filter;
  filter.readOnlyListed = settings.readOnlyListed;
  // Only the chosen kind's list takes effect. For example, with readOnlyListed false and skipList
  // empty, enabled becomes false even though the stored flag is on.
  filter.extensions = settings.readOnlyListed ? settings.readList : settings.skipList;
  filter.enabled = settings.enabled && !filter.extensions.empty();
  return filter;
}

std::string DriveKindsText(const DriveKinds& kinds) {
  std::vector<std::string> items;
  for (const bool kind : kinds) items.emplace_back(kind ? "1" : "0");
  return ToCommaText(items);
}

std::string DisplayFlagsText(const DisplayFlags& flags) {
  std::vector<std::string> items;
  for (const int flag : flags) items.push_back(std::to_string(flag));
  return ToCommaText(items);
}

void WriteExitSettings(IniFile& ini, const ExitSettings& settings) {
  ini.writeBool(kOptions, "Tla", settings.backgrounds);
  ini.writeBool(kOptions, "Wersja", settings.versionCheck);
  ini.writeBool(kOptions, "ZmnCzci", settings.reduceFonts);
  ini.writeBool(kOptions, "SavePic", settings.photosInside);
  ini.writeInteger(kOptions, "Wysun", settings.ejectItem);
  // An absent position erases the section, so the next start sees no "Polozenie" and leaves
  // windowPosition empty.
  if (settings.windowPosition) {
    ini.writeInteger(kPosition, "Poziomo", settings.windowPosition->left);
    ini.writeInteger(kPosition, "Pionowo", settings.windowPosition->top);
  } else {
    ini.eraseSection(kPosition);
  }
  // Archiving moment, compression item, language, drive root and temp root are not written here;
  // each has its own writer.
  ini.writeString(kOptions, "WList", DisplayFlagsText(settings.displayFlags));
  ini.writeString(kOptions, "Drives", DriveKindsText(settings.driveKinds));
}

std::string ReadArchivePathSetting(const IniFile& ini, const std::string& settingsFolder,
                                   const CodePage& codePage) {
  return codePage.toNative(ini.readString(kPaths, "Archiwa", codePage.fromNative(settingsFolder)));
}

void WriteArchivePathSetting(IniFile& ini, const std::string& archivePath,
                             const CodePage& codePage) {
  ini.writeString(kPaths, "Archiwa", codePage.fromNative(archivePath));
}

void WriteTempRoot(IniFile& ini, const std::string& tempRoot, const CodePage& codePage) {
  ini.writeString(kPaths, "Temp", codePage.fromNative(tempRoot));
}

void WriteDriveRoot(IniFile& ini, const std::string& driveRoot, const CodePage& codePage) {
  ini.writeString(kOptions, "Litera CD-ROM", codePage.fromNative(driveRoot));
}

void WriteArchivingMoment(IniFile& ini, int moment) {
  ini.writeInteger(kOptions, "Archiwizacja", moment);
}

void WriteCompressionItem(IniFile& ini, int item) {
  ini.writeInteger(kOptions, "Met Kompresji", item);
}

void WriteLanguage(IniFile& ini, Language language) {
  ini.writeInteger(kOptions, "Jezyk", IndexOf(language));
}

// Items 0 to 3 give -1, 0, 1 and 9. Any other value, including -1 for no item, gives 0.
int CompressionLevelFor(int item) {
  switch (item) {
    case 0:
      return -1;
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 9;
    default:
      return 0;
  }
}

}  // namespace spinfolio
