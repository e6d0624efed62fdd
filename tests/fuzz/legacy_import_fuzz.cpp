// libFuzzer target of the import of older catalogs. The first byte of an input chooses the
// layout and whether the streams are compressed; the rest are the catalog's bytes (for the
// two-file layout the index, then after the first byte 0xFF the data). After every import the
// target checks that nothing was written outside the catalog folder and the photo folder.

#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "archive/archive_reader.h"
#include "common/file_ops.h"
#include "common/text_file.h"

namespace {

namespace fs = std::filesystem;
using namespace spinfolio;
using namespace spinfolio::archive;

// Says nothing either: reports of damaged inputs are the normal case here.
class QuietProgress final : public SilentProgress {
 public:
  void reportError(const std::string&) override {}
};

std::string Compressed(std::string_view bytes) {
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), 1) != Z_OK) {
    std::abort();
  }
  packed.resize(size);
  return packed;
}

// A cage holding the whole tree of one run, so that an escape of a few levels is seen.
const fs::path& Cage() {
  static const fs::path cage = [] {
    std::string pattern = (fs::temp_directory_path() / "legacy_import_fuzz_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return cage;
}

// Within the cage: the older files, their ".bak" names and the new archive in the catalog's
// folder, and anything inside the catalog folder or a photo folder; nothing else.
bool Allowed(const fs::path& path) {
  static const std::set<std::string> fixed = {"root",
                                              "root/tmp",
                                              "root/old",
                                              "root/old/spinfolio.sfz",
                                              "root/old/data1.z",
                                              "root/old/data2.z",
                                              "root/old/spinfolio.sfz.bak",
                                              "root/old/data1.z.bak",
                                              "root/old/data2.z.bak",
                                              "root/old/spinfolio.sfa"};
  const std::string text = path.lexically_relative(Cage()).generic_string();
  const auto within = [&](const std::string& folder) {
    return text == folder || text.starts_with(folder + "/");
  };
  return fixed.contains(text) || within("root/tmp/catalog") || within("root/old/spinfolio-graph") ||
         within("root/old/data1-graph");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const unsigned choice = data[0];
  const fs::path root = Cage() / "root";
  const fs::path old = root / "old/";
  const fs::path tempRoot = root / "tmp/";
  fs::remove_all(Cage());
  fs::create_directories(old);
  fs::create_directories(tempRoot);

  const bool compress = (choice & 2) == 0;
  const auto stream = [&](std::string_view bytes) {
    return compress ? Compressed(bytes) : std::string(bytes);
  };
  std::string given = "spinfolio.sfz";
  if ((choice & 1) == 0) {
    WriteBytes(old / "spinfolio.sfz", stream(input));
  } else {
    const std::size_t split = std::min(input.find('\xff'), input.size());
    WriteBytes(old / "data1.z", stream(input.substr(0, split)));
    WriteBytes(old / "data2.z", stream(input.substr(std::min(split + 1, input.size()))));
    given = "data1.z";
  }

  OpenArchiveRequest request;
  request.archivePath = (old / given).string();
  request.tempRoot = tempRoot.string();
  request.catalogFolderName = "catalog/";
  request.languageIndex = choice & 4 ? 1 : 0;
  QuietProgress progress;
  ReadArchive(request, progress);

  for (const auto& entry : fs::recursive_directory_iterator(Cage())) {
    if (!Allowed(entry.path())) {
      std::fprintf(stderr, "written outside the catalog and photo folders: %s\n",
                   entry.path().c_str());
      std::abort();
    }
  }
  return 0;
}
