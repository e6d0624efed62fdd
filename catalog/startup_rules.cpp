/*
 * Holds the start-up decisions that touch the file system. They name the temporary catalog folder
 * after the start time and prepare the settings folder, moving an older settings file into it.
 * They also classify the first command-line argument, make a path absolute, and choose the archive
 * to open together with the archive path that holds afterwards. Each function consults the file
 * system only when it is called.
 */
#include "catalog/startup_rules.h"

#include <sys/stat.h>

#include <filesystem>

#include "catalog/settings.h"
#include "common/file_ops.h"
#include "common/path_text.h"
#include "platform/folders.h"

namespace spinfolio {

std::string CatalogFolderNameAt(const QDateTime& start) {
  // The name has minute resolution, so two starts within the same minute produce the same folder
  // name.
  return "spinfoliotemp_" + start.toString(QStringLiteral("yyyyMMddHHmm")).toStdString() + "/";
}

std::string PrepareSettingsFolder(const std::optional<std::string>& userConfigFolder,
                                  const std::string& programFolder) {
  if (!userConfigFolder) return programFolder;
  const std::string folder = *userConfigFolder + "Spinfolio/";
  MakeFolders(folder);
  const std::string oldFile = programFolder + kSettingsFileName;
  const std::string newFile = folder + kSettingsFileName;
  // Replace::No and the PathExists check mean settings already in the new folder are never
  // overwritten; any entry there, even a folder, blocks the move.
  if (FileExists(oldFile) && !PathExists(newFile)) MoveFileTo(oldFile, newFile, Replace::No);
  return folder;
}

ArgumentKind ClassifyArchiveArgument(const std::string& argument) {
  if (argument.empty()) return ArgumentKind::Ignored;
  const bool archiveName = LowerCaseExtension(argument) == ".sfa";
  struct stat info {};
  // stat follows links, so a link to a regular file counts as that file. A failing stat refuses
  // only ".sfa" names as Missing.
  if (::stat(argument.c_str(), &info) != 0) {
    return archiveName ? ArgumentKind::Missing : ArgumentKind::Ignored;
  }
  // This is checked before the extension, so a folder named "x.sfa" is NotAFile.
  if (!S_ISREG(info.st_mode)) return ArgumentKind::NotAFile;
  return archiveName ? ArgumentKind::Archive : ArgumentKind::Ignored;
}

std::string AbsolutePath(const std::string& path) {
  if (path.starts_with('/')) return path;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

ArchiveChoice ChooseArchive(const std::string& archivePath, const std::string& settingsFolder) {
  // An existing file keeps its path, so nothing needs storing.
  if (PathExists(archivePath) && !FolderExists(archivePath)) {
    return {archivePath, archivePath, false};
  }
  std::string folder = FolderPart(archivePath);
  // For example, with "/a/b/x.sfa" missing and "/a/b" holding data1.z and data2.z, "/a/b/data1.z"
  // is opened and the archive path becomes "/a/b/spinfolio.sfa".
  if (folder.empty() || !FolderExists(folder)) folder = settingsFolder;
  // The last resort always lies in the settings folder, even when the path's own folder exists.
  std::string chosen = settingsFolder + "spinfolio.sfa";
  if (FileExists(folder + "spinfolio.sfz")) {
    chosen = folder + "spinfolio.sfz";
  } else if (FileExists(folder + "data1.z") && FileExists(folder + "data2.z")) {
    chosen = folder + "data1.z";
  } else if (FileExists(folder + "spinfolio.sfa")) {
    chosen = folder + "spinfolio.sfa";
  }
  return {chosen, FolderPart(chosen) + "spinfolio.sfa", true};
}

std::string ArchivePathAfterOpening(const std::string& chosenFile) {
  if (LowerCaseExtension(chosenFile) == ".sfa") return chosenFile;
  return FolderPart(chosenFile) + "spinfolio.sfa";
}

bool IsCurrentDiscListFormat(std::string_view firstLine) {
  return firstLine.find("</n>") != std::string_view::npos;
}

}  // namespace spinfolio
