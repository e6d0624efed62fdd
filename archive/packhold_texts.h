#pragma once

#include <string>

namespace spinfolio::archive {

/// The library's numbered texts (UTF-8): Polish under 326 to 329, English under the number + 100.
/// The Polish text is used for any language index but 0.
std::string LibraryText(int polishId, int languageIndex);

inline constexpr int kPleaseWait = 326;
inline constexpr int kLoadingArchive = 327;
inline constexpr int kSavingArchive = 328;
inline constexpr int kConvertingArchive = 329;

/// The box shown when a save fails: names the archive, the file that failed when it was one of
/// the catalog's (empty otherwise) and the system's reason, and says the previous archive is
/// unchanged.
std::string SaveFailedText(const std::string& archivePath, const std::string& file,
                           const std::string& reason, int languageIndex);

/// The box shown when a save is refused because the catalog folder does not hold the whole
/// archive: an unpack into it did not complete.
std::string NotOpenedWholeText(const std::string& archivePath, const std::string& catalogFolder,
                               int languageIndex);

/// Why an archive's content is damaged.
enum class Damage {
  NotAnArchive,       // the file is no zlib stream
  StreamDamaged,      // the compressed data are damaged or cut short
  ContainerCutShort,  // the data end before the members they announce
  CountWrong,         // the member count is negative, or smaller than the members that follow
  IndexWrong,         // an older catalog's list of files: a size that is no number, a name
                      // without its size
  NameOutside,        // an older catalog names a file outside its folder
};

/// The box shown when an archive is damaged: what happened and where the copy lies. Without a
/// copy the catalog is not saved over the damaged archive, and the text says so.
std::string DamagedArchiveText(const std::string& archivePath, Damage damage,
                               const std::string& copyPath, bool copied, int languageIndex);

/// The box shown when an older catalog file is damaged: what happened, and that nothing was
/// imported and the older files were left as they are.
std::string DamagedOlderCatalogText(const std::string& file, Damage damage, int languageIndex);

/// The box shown when the archive itself cannot be read (no permission, not a regular file, a
/// read error): it is left as it is and never saved over.
std::string UnreadableArchiveText(const std::string& archivePath, const std::string& reason,
                                  int languageIndex);

/// The reason given for an archive path that names a folder, a pipe or a device.
std::string NotARegularFileReason(int languageIndex);

/// The box shown when an unpack stopped because a file of the catalog could not be made or
/// written (a full or read-only temp root): which file, the system's reason, and that the archive
/// is unchanged and not saved over.
std::string IncompleteUnpackText(const std::string& archivePath, const std::string& file,
                                 const std::string& reason, int languageIndex);

}  // namespace spinfolio::archive
