#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <string_view>

namespace spinfolio {

/// "spinfoliotemp_" + the time formatted "yyyymmddhhnn" + "/".
std::string CatalogFolderNameAt(const QDateTime& start);

/// The settings folder: the user's configuration folder + "Spinfolio/", made when missing, with a
/// "spinfolio.ini" lying in the program's folder moved into it when it has none; without a
/// configuration folder, the program's folder.
std::string PrepareSettingsFolder(const std::optional<std::string>& userConfigFolder,
                                  const std::string& programFolder);

/// What start-up makes of its first command-line argument.
enum class ArgumentKind {
  Archive,   // an existing regular file (or a link to one) whose extension, lower-cased, is ".sfa"
  Ignored,   // empty, or a regular file of another extension
  Missing,   // an ".sfa" path where nothing exists: refused with a message
  NotAFile,  // a folder, a pipe, a device or a socket, whatever its name: refused with a message
};
ArgumentKind ClassifyArchiveArgument(const std::string& argument);

/// A relative path made absolute against the working folder, with "." and ".." parts folded, so
/// that it names the same file from any later working folder; an absolute path as it is.
std::string AbsolutePath(const std::string& path);

/// Which archive start-up opens, and the archive path that holds afterwards.
struct ArchiveChoice {
  std::string pathToOpen;
  std::string archivePath;
  bool storeArchivePath = false;  // the path changed and goes into the settings at once
};

/// An existing file is opened as it is. Otherwise (nothing there, or a folder) the first that
/// exists in the path's folder (or the settings folder when that folder is missing) is opened:
/// "spinfolio.sfz", "data1.z" with "data2.z", "spinfolio.sfa"; else settings folder +
/// "spinfolio.sfa". The archive path then becomes that file's folder + "spinfolio.sfa".
ArchiveChoice ChooseArchive(const std::string& archivePath, const std::string& settingsFolder);

/// The archive a chosen file stands for once opened: an ".sfa" file (any letter case) itself; an
/// older catalog file ("spinfolio.sfz", "data1.z", "data2.z") is imported into its folder's
/// "spinfolio.sfa".
std::string ArchivePathAfterOpening(const std::string& chosenFile);

/// The first line of a disc list in the current format holds "</n>".
bool IsCurrentDiscListFormat(std::string_view firstLine);

}  // namespace spinfolio
