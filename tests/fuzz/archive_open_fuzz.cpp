// libFuzzer target of the ".sfa" reader, called through the library's entry point as the program
// calls it. An input is the archive's bytes. After every unpack the target checks that nothing
// was written outside the catalog folder and the photo folder; when the unpack reports no error,
// it packs the catalog again, unpacks the new archive into a second folder and checks that every
// member packed comes back with the same bytes, and nothing else.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "archive/archive_writer.h"
#include "common/catalog_names.h"
#include "common/text_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" {
void _OpenArch(const char* archivePath, const char* tempRoot, const char* catalogFolderName,
               int languageIndex);
void _SaveArch(int closeCatalog, int level, const char* title, const char* archivePath,
               const char* tempRoot, const char* catalogFolderName, int languageIndex,
               int photosInside);
}

namespace {

namespace fs = std::filesystem;
using namespace spinfolio;
using namespace spinfolio::fuzz;

// The files of a catalog: "photo/" + name for the photo folder, the name for the catalog folder.
using Files = std::map<std::string, std::string>;

const fs::path& Root() {
  static const fs::path root = ScratchFolder("archive_open_fuzz") / "root";
  return root;
}

const std::string& ArchivePath() {
  static const std::string path = (Root() / "a/spinfolio.sfa").string();
  return path;
}

const std::string& PhotoFolder() {
  static const std::string path = PhotoFolderFor(ArchivePath());
  return path;
}

const std::string& TempRoot() {
  static const std::string path = (Root() / "tmp/").string();
  return path;
}

// Within the root: the archive, its damaged copy, the catalog folders of both unpacks and the
// photo folder.
void CheckNothingOutside() {
  const auto allowed = [](const fs::path& path) {
    const std::string text = path.lexically_relative(Root().parent_path()).generic_string();
    const auto within = [&](std::string_view folder) {
      return text == folder || text.starts_with(std::string(folder) + "/");
    };
    return text == "root" || text == "root/a" || text == "root/tmp" ||
           text == "root/a/spinfolio.sfa" || text == "root/a/spinfolio.sfa.damaged" ||
           within("root/a/spinfolio-graph") || within("root/tmp/catalog") ||
           within("root/tmp/again");
  };
  for (const auto& entry : fs::recursive_directory_iterator(Root().parent_path())) {
    if (!allowed(entry.path())) {
      Violation("written outside the catalog and photo folders", entry.path().string());
    }
  }
}

// Every file of the folder with its bytes; anything but a plain file breaks the invariant.
void AddFiles(Files& files, const std::string& folder, const std::string& prefix) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || entry.is_symlink()) {
      Violation("an unpack made something other than a file", entry.path().string());
    }
    const auto bytes = ReadBytes(entry.path());
    if (!bytes) Violation("an unpacked file cannot be read", entry.path().string());
    files[prefix + name] = *bytes;
  }
}

Files CatalogFiles(const std::string& catalogFolder) {
  Files files;
  AddFiles(files, catalogFolder, "");
  AddFiles(files, PhotoFolder(), "photo/");
  return files;
}

// Unpacks the archive into the folder; true when it reported nothing and completed.
bool Open(const char* folderName) {
  CapturedStderr captured;
  _OpenArch(ArchivePath().c_str(), TempRoot().c_str(), folderName, 0);
  return captured.text().empty() &&
         !fs::exists(TempRoot() + folderName + std::string(kUnpackPendingFile));
}

// What a save of the catalog folder packs: the members ListMembers finds, with their bytes.
Files PackedFiles(const std::string& catalogFolder, const Files& unpacked) {
  const auto lineCount = [&](const char* name) {
    return static_cast<int>(ReadLinesOrEmpty(catalogFolder + name).size());
  };
  Files packed;
  for (const auto& member :
       archive::ListMembers(catalogFolder, PhotoFolder(), lineCount(kDiscListFile),
                            lineCount(kCategoryListFile), true)) {
    const bool photo = member.path.starts_with(PhotoFolder());
    const std::string key = (photo ? "photo/" : "") + member.name;
    packed[key] = unpacked.at(key);
  }
  return packed;
}

std::string Differences(const Files& expected, const Files& got) {
  std::string text;
  for (const auto& [name, bytes] : expected) {
    const auto found = got.find(name);
    if (found == got.end()) {
      text += " missing " + name;
    } else if (found->second != bytes) {
      text += " changed " + name;
    }
  }
  for (const auto& [name, bytes] : got) {
    if (!expected.contains(name)) text += " extra " + name;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fs::remove_all(Root());
  fs::create_directories(Root() / "a");
  fs::create_directories(TempRoot());
  if (WriteBytes(ArchivePath(), std::string_view(reinterpret_cast<const char*>(data), size))) {
    Violation("cannot write the archive", ArchivePath());
  }

  const bool opened = Open("catalog/");
  CheckNothingOutside();
  const std::string catalogFolder = TempRoot() + "catalog/";
  if (!opened || !fs::exists(catalogFolder + kDiscListFile)) return 0;

  const Files packed = PackedFiles(catalogFolder, CatalogFiles(catalogFolder));
  std::string report;
  {
    CapturedStderr captured;
    _SaveArch(0, 1, "Spinfolio", ArchivePath().c_str(), TempRoot().c_str(), "catalog/", 0, 1);
    report = captured.text();
  }
  Check(report.empty(), "packing an unpacked catalog failed", report);
  // The second unpack finds only what the new archive holds.
  fs::remove_all(PhotoFolder());
  Check(Open("again/"), "the packed catalog does not unpack");
  CheckNothingOutside();
  const Files again = CatalogFiles(TempRoot() + "again/");
  if (again != packed)
    Violation("the unpack of the packed catalog differs", Differences(packed, again));
  return 0;
}
