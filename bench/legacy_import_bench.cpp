// Imports a generated single-file older catalog ("spinfolio.sfz") with libpackhold.so, as the
// program does at start-up, and in the same run unpacks the same catalog from the ".sfa" that
// import wrote and packs it again at the import's level. Prints both times and their ratio.
//
//   legacy_import_bench [--discs N] [--lines N] [--runs N] [--dir D]

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "archive/zlib_stream.h"
#include "bench/bench_support.h"
#include "common/empty_folder.h"
#include "common/file_descriptor.h"
#include "common/file_ops.h"
#include "common/fresh_file.h"
#include "common/path_text.h"
#include "common/text_file.h"
#include "platform/folders.h"
#include "platform/runtime_library.h"

namespace {

using namespace spinfolio;

using bench::Best;

struct Options {
  int discs = 1000;
  int lines = 1000;
  int runs = 3;
  std::string dir;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  options.dir = bench::ParseArguments(
      argc, argv,
      {{"--discs", &options.discs}, {"--lines", &options.lines}, {"--runs", &options.runs}},
      "legacy-import-bench/");
  return options;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::exit(1);
}

// The members of an older catalog: disc list, category list and a content list per disc, in
// the older tags.
std::vector<std::pair<std::string, std::string>> OlderMembers(const Options& options) {
  std::mt19937 random(42);
  std::vector<std::pair<std::string, std::string>> members;
  std::string discs;
  for (int disc = 0; disc < options.discs; ++disc) {
    discs += "<nazwa>Disc number " + std::to_string(disc) + "</nazwa>" +
             (disc % 10 == 0 ? "<pozj><komup>Ola</komup>" : "") + "\r\n";
  }
  members.emplace_back("plyty", std::move(discs));
  members.emplace_back("kat", "<nazwa>Filmy</nazwa>\r\n");
  for (int disc = 0; disc < options.discs; ++disc) {
    std::string content;
    for (int line = 0; line < options.lines; ++line) {
      content += "<nazwa>Folder" + std::to_string(line % 17) + "\\Sub" +
                 std::to_string(random() % 50) + "\\file_" + std::to_string(random()) +
                 ".dat</nazwa><rozm>" + std::to_string(random() % 1000) + ".25 KB</rozm>\r\n";
    }
    members.emplace_back("cd" + std::to_string(disc), std::move(content));
  }
  return members;
}

// "spinfolio.sfz": 40 bytes not used, the index's length in a 33-byte field, the index, the
// members' bytes, all in one zlib stream.
void WriteSingleFileCatalog(const std::string& path, const Options& options) {
  const auto members = OlderMembers(options);
  std::string index;
  for (const auto& [name, bytes] : members) {
    index += "<n>" + name + "</n><r>" + std::to_string(bytes.size()) + "</r>\r\n";
  }
  std::string head(40, '\0');
  std::string field = std::to_string(index.size());
  field.resize(33, '\0');
  head += field;
  FileDescriptor out = CreateFreshFile(path);
  if (!out.valid()) Fail("cannot create " + path);
  archive::DeflateStream stream(out.get(), -1);
  bool written = stream.write(head.data(), head.size()) && stream.write(index.data(), index.size());
  for (const auto& member : members) {
    written = written && stream.write(member.second.data(), member.second.size());
  }
  if (!written || !stream.finish() || out.close()) Fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  const RuntimeLibrary library(ExecutableFolder() + "libpackhold.so");
  auto* saveArch = library.entry<SaveArchFunction>("_SaveArch");
  auto* openArch = library.entry<OpenArchFunction>("_OpenArch");
  if (saveArch == nullptr || openArch == nullptr)
    Fail("libpackhold.so not found beside the benchmark");

  RemoveFolderTree(options.dir);
  const std::string tempRoot = options.dir + "tmp/";
  const std::string older = options.dir + "old/";
  const std::string olderCatalog = older + "spinfolio.sfz";
  const std::string saved = options.dir + "spinfolio.sfz";
  const std::string current = options.dir + "current/spinfolio.sfa";
  const std::string importName = "import/";
  const std::string unpackName = "unpack/";
  std::printf("generating %d discs x %d lines in %s\n", options.discs, options.lines,
              options.dir.c_str());
  MakeFolders(older);
  MakeFolders(FolderPart(current));
  WriteSingleFileCatalog(saved, options);

  const auto freshOlderCatalog = [&] {
    RemoveFolderTree(older);
    RemoveFolderTree(tempRoot + importName);
    MakeFolders(older);
    if (CopyToFreshFile(saved, olderCatalog)) Fail("cannot copy " + saved);
  };
  const auto import = [&] {
    openArch(olderCatalog.c_str(), tempRoot.c_str(), importName.c_str(), 0);
  };
  // The same catalog as a current archive: the one the import writes.
  freshOlderCatalog();
  import();
  if (CopyToFreshFile(older + "spinfolio.sfa", current)) Fail("the import wrote no archive");

  const double importTime = Best(options.runs, freshOlderCatalog, import);
  const double roundTrip = Best(
      options.runs, [&] { RemoveFolderTree(tempRoot + unpackName); },
      [&] {
        openArch(current.c_str(), tempRoot.c_str(), unpackName.c_str(), 0);
        saveArch(0, 1, "Spinfolio", current.c_str(), tempRoot.c_str(), unpackName.c_str(), 0, 1);
      });
  std::printf("%12s %18s %7s\n", "import", "unpack + pack", "ratio");
  std::printf("%11.3fs %17.3fs %6.2fx\n", importTime, roundTrip, importTime / roundTrip);
  RemoveFolderTree(options.dir);
  return 0;
}
