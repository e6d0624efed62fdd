// Packs and unpacks a generated catalog with libpackhold.so, as the program calls it, and in
// the same run compresses and decompresses the same container bytes with plain single-thread
// zlib (file to file, the way zlib's own example program does) at the same level. Prints both
// times, the ratio library / zlib beside its goal, and both archive sizes; exits with 1 when a
// figure falls short. The library packs on every core; its unpack decompresses on one thread
// while another writes the files.
//
//   packhold_bench [--discs N] [--lines N] [--photos N] [--photo-kb N] [--runs N] [--dir D]

#include <fcntl.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "bench/bench_support.h"
#include "common/empty_folder.h"
#include "common/file_descriptor.h"
#include "common/file_ops.h"
#include "common/text_file.h"
#include "platform/folders.h"
#include "platform/runtime_library.h"

namespace {

using namespace spinfolio;

using bench::Best;

// The goals, as ratios to plain single-thread zlib at the same level.
constexpr double kPackGoal = 0.65;
constexpr double kUnpackGoal = 1.05;
// The blocks compressed in parallel may cost the archive this much size, not more.
constexpr double kSizeGoal = 1.01;

struct Options {
  int discs = 2000;
  int lines = 500;
  int photos = 200;
  int photoKiB = 200;
  int runs = 5;
  std::string dir;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  options.dir = bench::ParseArguments(argc, argv,
                                      {{"--discs", &options.discs},
                                       {"--lines", &options.lines},
                                       {"--photos", &options.photos},
                                       {"--photo-kb", &options.photoKiB},
                                       {"--runs", &options.runs}},
                                      "packhold-bench/");
  return options;
}

std::int64_t FileSize(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

// Prints one figure against its goal; false when it falls short.
bool Meets(const char* what, int level, double ratio, double goal) {
  const bool met = ratio <= goal;
  if (!met) {
    std::printf("short of the goal: %s at level %d is %.3fx, the goal <= %.2fx\n", what, level,
                ratio, goal);
  }
  return met;
}

void Check(std::error_code error, const std::string& what) {
  if (!error) return;
  std::fprintf(stderr, "%s: %s\n", what.c_str(), error.message().c_str());
  std::exit(1);
}

// A catalog like a real one: content lists of paths and size texts, and JPEG-like photos that
// do not compress.
void Generate(const Options& options, const std::string& catalog, const std::string& photos) {
  MakeFolders(catalog);
  MakeFolders(photos);
  std::mt19937 random(42);
  Lines discs;
  for (int disc = 0; disc < options.discs; ++disc) {
    discs.push_back("<f><n>Disc number " + std::to_string(disc) + "</n>");
    Lines content;
    for (int line = 0; line < options.lines; ++line) {
      content.push_back("<n>Folder" + std::to_string(line % 17) + "\\Sub" +
                        std::to_string(random() % 50) + "\\file_" + std::to_string(random()) +
                        ".dat</n><r>" + std::to_string(random() % 1000) + ".25 KB</r>");
    }
    Check(WriteLines(catalog + "cd" + std::to_string(disc), content), "content list");
  }
  Check(WriteLines(catalog + "plyty", discs), "disc list");
  Check(WriteLines(catalog + "kat", {"<n>Filmy</n>"}), "category list");
  std::string photo(static_cast<std::size_t>(options.photoKiB) * 1024, '\0');
  for (int i = 0; i < options.photos; ++i) {
    for (char& c : photo) c = static_cast<char>(random());
    const int disc = i * std::max(1, options.discs / std::max(1, options.photos));
    Check(WriteBytes(photos + "cd" + std::to_string(disc) + ".jpg", photo), "photo");
  }
}

// zlib's example stream loop, file to file, 16 KiB buffers.
void PlainDeflate(const std::string& source, const std::string& target, int level) {
  FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  FileDescriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  z_stream stream{};
  deflateInit(&stream, level);
  std::array<unsigned char, 16384> inBuffer;
  std::array<unsigned char, 16384> outBuffer;
  int flush = Z_NO_FLUSH;
  do {
    const ssize_t got = ReadFully(in.get(), inBuffer.data(), inBuffer.size());
    flush = got < static_cast<ssize_t>(inBuffer.size()) ? Z_FINISH : Z_NO_FLUSH;
    stream.next_in = inBuffer.data();
    stream.avail_in = static_cast<uInt>(std::max<ssize_t>(got, 0));
    do {
      stream.next_out = outBuffer.data();
      stream.avail_out = outBuffer.size();
      deflate(&stream, flush);
      WriteFully(out.get(), outBuffer.data(), outBuffer.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  } while (flush != Z_FINISH);
  deflateEnd(&stream);
}

void PlainInflate(const std::string& source, const std::string& target) {
  FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  FileDescriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  z_stream stream{};
  inflateInit(&stream);
  std::array<unsigned char, 16384> inBuffer;
  std::array<unsigned char, 16384> outBuffer;
  int code = Z_OK;
  do {
    const ssize_t got = ReadFully(in.get(), inBuffer.data(), inBuffer.size());
    if (got <= 0) break;
    stream.next_in = inBuffer.data();
    stream.avail_in = static_cast<uInt>(got);
    do {
      stream.next_out = outBuffer.data();
      stream.avail_out = outBuffer.size();
      code = inflate(&stream, Z_NO_FLUSH);
      WriteFully(out.get(), outBuffer.data(), outBuffer.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  } while (code != Z_STREAM_END);
  inflateEnd(&stream);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  const RuntimeLibrary library(ExecutableFolder() + "libpackhold.so");
  auto* saveArch = library.entry<SaveArchFunction>("_SaveArch");
  auto* openArch = library.entry<OpenArchFunction>("_OpenArch");
  if (saveArch == nullptr || openArch == nullptr) {
    std::fprintf(stderr, "libpackhold.so not found beside the benchmark\n");
    return 1;
  }

  RemoveFolderTree(options.dir);
  const std::string tempRoot = options.dir + "tmp/";
  const std::string folderName = "spinfoliotemp_202612111432/";
  const std::string unpackName = "spinfoliotemp_202612111433/";
  const std::string archive = options.dir + "data/spinfolio.sfa";
  const std::string photos = options.dir + "data/spinfolio-graph/";
  const std::string container = options.dir + "container";
  const std::string plainArchive = options.dir + "plain.z";
  std::printf("generating %d discs x %d lines and %d photos of %d KiB in %s\n", options.discs,
              options.lines, options.photos, options.photoKiB, options.dir.c_str());
  Generate(options, tempRoot + folderName, photos);
  const auto nothing = [] {};

  std::printf("%6s %9s %9s %6s %6s | %9s %9s %6s %6s | %10s %10s %7s %6s\n", "level", "lib pack",
              "zlib pack", "ratio", "goal", "lib open", "zlib open", "ratio", "goal", "lib bytes",
              "zlib bytes", "ratio", "goal");
  bool met = true;
  for (const int level : {-1, 1}) {
    const double libraryPack = Best(options.runs, nothing, [&] {
      saveArch(0, level, "Spinfolio", archive.c_str(), tempRoot.c_str(), folderName.c_str(), 0, 1);
    });
    PlainInflate(archive, container);  // the same container bytes for plain zlib
    const double plainPack =
        Best(options.runs, nothing, [&] { PlainDeflate(container, plainArchive, level); });
    const double plainOpen = Best(
        options.runs, [&] { DeleteFileAt(container); },
        [&] { PlainInflate(plainArchive, container); });
    const double libraryOpen = Best(
        options.runs,
        [&] {
          // As at start-up: no catalog folder, and no photo folder when photos are packed.
          RemoveFolderTree(tempRoot + unpackName);
          RemoveFolderTree(photos);
        },
        [&] { openArch(archive.c_str(), tempRoot.c_str(), unpackName.c_str(), 0); });
    const std::int64_t librarySize = FileSize(archive);
    const std::int64_t plainSize = FileSize(plainArchive);
    const double packRatio = libraryPack / plainPack;
    const double openRatio = libraryOpen / plainOpen;
    const double sizeRatio = static_cast<double>(librarySize) / static_cast<double>(plainSize);
    std::printf(
        "%6d %8.3fs %8.3fs %5.2fx <=%.2fx | %8.3fs %8.3fs %5.2fx <=%.2fx | %10lld %10lld %6.3fx "
        "<=%.2fx\n",
        level, libraryPack, plainPack, packRatio, kPackGoal, libraryOpen, plainOpen, openRatio,
        kUnpackGoal, static_cast<long long>(librarySize), static_cast<long long>(plainSize),
        sizeRatio, kSizeGoal);
    // Each check runs, so that every figure short of its goal is named.
    met = Meets("pack", level, packRatio, kPackGoal) && met;
    met = Meets("unpack", level, openRatio, kUnpackGoal) && met;
    met = Meets("archive size", level, sizeRatio, kSizeGoal) && met;
  }
  RemoveFolderTree(options.dir);
  return met ? 0 : 1;
}
