// Records its calls and does the least the program relies on. An unpack makes the catalog folder
// with the files of SPINFOLIO_FAKE_CATALOG (or an empty catalog) and removes the unpack mark,
// unless SPINFOLIO_FAKE_OPEN_FAILS is set. A pack of a catalog folder without the mark replaces
// the archive with a file naming its discs (none is made for an empty catalog without an
// archive), and a closing pack then removes the catalog folder, and the photo folder when photos
// go inside; SPINFOLIO_FAKE_SAVE_FAILS makes every pack fail.

#include <filesystem>
#include <string>

#include "common/catalog_names.h"
#include "common/empty_folder.h"
#include "common/file_ops.h"
#include "common/text_file.h"
#include "tests/fakes/fake_log.h"

namespace {

using spinfolio::fake::Record;
using spinfolio::fake::Setting;
using spinfolio::fake::Text;

std::string PhotoFolderOf(const std::string& archive) {
  std::filesystem::path path(archive);
  return (path.parent_path() / path.stem()).string() + "-graph/";
}

// Writes what stands for an archive: the disc list, replacing the archive by a rename as the
// real library does. False when there is nothing to pack.
bool PackCatalog(const std::string& folder, const std::string& archive) {
  const auto discs = spinfolio::ReadLinesOrEmpty(folder + spinfolio::kDiscListFile);
  const auto categories = spinfolio::ReadLinesOrEmpty(folder + spinfolio::kCategoryListFile);
  if (discs.empty() && categories.empty() && !spinfolio::PathExists(archive)) return false;
  const std::string saving = archive + ".saving";
  return !spinfolio::WriteLines(saving, discs) &&
         !spinfolio::MoveFileTo(saving, archive, spinfolio::Replace::Yes);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* _Form7 = nullptr;

__attribute__((visibility("default"))) void _SaveArch(int closeCatalog, int level,
                                                      const char* title, const char* archivePath,
                                                      const char* tempRoot,
                                                      const char* catalogFolderName,
                                                      int languageIndex, int photosInside) {
  const bool closing = (closeCatalog & 0xFF) != 0;
  const bool photos = (photosInside & 0xFF) != 0;
  Record({"_SaveArch", closing ? "1" : "0", std::to_string(level), Text(title), Text(archivePath),
          Text(tempRoot), Text(catalogFolderName), std::to_string(languageIndex),
          photos ? "1" : "0"});
  const std::string folder = Text(tempRoot) + Text(catalogFolderName);
  if (!Setting("SPINFOLIO_FAKE_SAVE_FAILS").empty() ||
      spinfolio::PathExists(folder + spinfolio::kUnpackPendingFile)) {
    return;
  }
  PackCatalog(folder, Text(archivePath));
  if (!closing) return;
  spinfolio::RemoveFolderTree(folder);
  if (photos) spinfolio::RemoveFolderTree(PhotoFolderOf(Text(archivePath)));
}

__attribute__((visibility("default"))) void _OpenArch(const char* archivePath, const char* tempRoot,
                                                      const char* catalogFolderName,
                                                      int languageIndex) {
  Record({"_OpenArch", Text(archivePath), Text(tempRoot), Text(catalogFolderName),
          std::to_string(languageIndex)});
  const std::string folder = Text(tempRoot) + Text(catalogFolderName);
  spinfolio::MakeFolders(folder);
  spinfolio::MakeFolders(PhotoFolderOf(Text(archivePath)));
  const std::string source = Setting("SPINFOLIO_FAKE_CATALOG");
  if (!source.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
      spinfolio::CopyFileTo(entry.path(), folder + entry.path().filename().string(),
                            spinfolio::Replace::Yes);
    }
  }
  for (const char* name : {"plyty", "kat"}) {
    if (!spinfolio::FileExists(folder + name)) spinfolio::WriteLines(folder + name, {});
  }
  if (Setting("SPINFOLIO_FAKE_OPEN_FAILS").empty()) {
    spinfolio::DeleteFileAt(folder + spinfolio::kUnpackPendingFile);
  }
}

}  // extern "C"
