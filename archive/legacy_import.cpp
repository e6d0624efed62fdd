#include "archive/legacy_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "archive/archive_format.h"
#include "archive/archive_writer.h"
#include "archive/legacy_unpack.h"
#include "archive/unpack_report.h"
#include "common/catalog_names.h"
#include "common/empty_folder.h"
#include "common/file_descriptor.h"
#include "common/file_ops.h"
#include "common/fresh_file.h"
#include "common/path_text.h"
#include "common/text_file.h"

namespace spinfolio::archive {
namespace {

constexpr char kCurrentArchive[] = "spinfolio.sfa";
constexpr char kLoosePhotoFolder[] = "zdjecia/";

enum class Layout { None, SingleFile, TwoFiles };

Layout LayoutIn(const std::string& folder) {
  if (FileExists(folder + kSingleFileCatalog)) return Layout::SingleFile;
  if (FileExists(folder + kIndexFile) && FileExists(folder + kDataFile)) return Layout::TwoFiles;
  return Layout::None;
}

// Moves the regular files of a folder that the test accepts into the photo folder, replacing
// same-named ones; links and subfolders stay. The first failure, if any.
std::optional<FileFailure> MoveFiles(const std::string& from, const std::string& photoFolder,
                                     const std::function<bool(const std::string&)>& accepts) {
  const FileDescriptor folder(
      ::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.valid()) return std::nullopt;
  for (const std::string& name : EntryNames(folder.get())) {
    struct stat info {};
    if (!accepts(name) || ::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode)) {
      continue;
    }
    ClearAttributes(photoFolder + name);
    if (const std::error_code error = MoveFileTo(from + name, photoFolder + name, Replace::Yes)) {
      return FileFailure{photoFolder + name, error};
    }
  }
  return std::nullopt;
}

// A current archive already beside the older catalog (its older files could not be moved aside
// after an earlier import) may hold later work: it is moved aside to its ".bak" name, and when
// that cannot be done the import stops rather than replace it.
std::optional<LegacyFailure> KeepCurrentArchive(const std::string& archive) {
  if (!PathExists(archive)) return std::nullopt;
  const std::error_code error = MoveFileTo(archive, archive + ".bak", Replace::No);
  if (!error) return std::nullopt;
  return WriteFailure(archive, error);
}

// What an import that did not complete leaves: the user told which file failed, and the catalog
// folder empty with its unpack mark, so that nothing of it is ever saved.
OpenOutcome Discard(const LegacyFailure& failure, const OpenArchiveRequest& arguments,
                    const std::string& catalogFolder, ArchiveProgress& progress) {
  EmptyFolder(catalogFolder);
  CreateFreshEmptyFile(catalogFolder + kUnpackPendingFile);
  WriteEmptyCatalog(catalogFolder);
  const int language = arguments.languageIndex;
  switch (failure.kind) {
    case LegacyFailure::Kind::Damaged:
      progress.reportError(DamagedOlderCatalogText(failure.file, failure.damage, language));
      break;
    case LegacyFailure::Kind::Unreadable:
      progress.reportError(UnreadableArchiveText(failure.file, failure.reason, language));
      break;
    case LegacyFailure::Kind::WriteFailed:
      progress.reportError(
          IncompleteUnpackText(arguments.archivePath, failure.file, failure.reason, language));
      break;
  }
  return OpenOutcome::Incomplete;
}

}  // namespace

std::string ImportPhotoFolder(const std::string& archivePath) {
  const std::string folder = FolderPart(archivePath);
  return PhotoFolderFor(LayoutIn(folder) == Layout::None ? archivePath : folder + kCurrentArchive);
}

OpenOutcome ImportOlderCatalog(const OpenArchiveRequest& arguments, ArchiveProgress& progress) {
  const std::string folder = FolderPart(arguments.archivePath);
  const std::string catalogFolder = arguments.tempRoot + arguments.catalogFolderName;
  const std::string photoFolder = ImportPhotoFolder(arguments.archivePath);
  const int language = arguments.languageIndex;
  const Layout layout = LayoutIn(folder);

  std::optional<LegacyFailure> failure;
  if (layout == Layout::SingleFile) {
    failure =
        UnpackSingleFileCatalog(folder + kSingleFileCatalog, catalogFolder, progress, language);
  } else if (layout == Layout::TwoFiles) {
    failure = UnpackTwoFileCatalog(folder + kIndexFile, folder + kDataFile, catalogFolder, progress,
                                   language);
  } else if (const auto empty = WriteEmptyCatalog(catalogFolder)) {
    failure = WriteFailure(empty->file, empty->reason);
  }
  if (!failure && layout != Layout::None) failure = KeepCurrentArchive(folder + kCurrentArchive);
  // The unpacked photos wait in the catalog folder until the whole catalog is there, so that a
  // damaged catalog replaces no photo.
  if (!failure) {
    MakeFolders(photoFolder);
    if (const auto moveFailure = MoveFiles(catalogFolder, photoFolder, IsPhotoMember)) {
      failure = WriteFailure(moveFailure->file, moveFailure->reason);
    }
  }
  if (failure) return Discard(*failure, arguments, catalogFolder, progress);

  // Loose photos: one that cannot be moved stays where it is.
  const std::string loosePhotos = folder + kLoosePhotoFolder;
  MoveFiles(loosePhotos, photoFolder, [](const std::string&) { return true; });
  RemoveFolder(loosePhotos);
  ::unlink((catalogFolder + kUnpackPendingFile).c_str());
  if (layout == Layout::None) return OpenOutcome::OlderLayout;

  SaveArchiveRequest save;
  save.closeCatalog = false;
  save.level = 1;
  save.title = "Spinfolio";
  save.archivePath = folder + kCurrentArchive;
  save.tempRoot = arguments.tempRoot;
  save.catalogFolderName = arguments.catalogFolderName;
  save.languageIndex = language;
  save.photosInside = true;
  WriteArchive(save, progress);
  return OpenOutcome::Imported;
}

}  // namespace spinfolio::archive
