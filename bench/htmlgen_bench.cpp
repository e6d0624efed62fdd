// Times the export of a whole catalog through libhtmlgen.so's entry point, loaded with dlopen as
// the program loads it, on a generated catalog of 1,000 discs with 1,000 content entries each
// (about 60 MB of catalog files), and measures the export's peak resident memory. Each export
// runs in a fresh process of this program, so that its peak belongs to the export alone.
//
//   htmlgen_bench [--discs N] [--lines N] [--runs N] [--dir D]
//
// Exits with 1 when the best export takes 3 s or more or any export peaks at 64 MB or more.

#include <dlfcn.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/empty_folder.h"
#include "common/text_file.h"
#include "outside/htmlgen_entry_points.h"
#include "photo/jpeg_file.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kTimeLimit = 3.0;         // seconds
constexpr long kMemoryLimit = 64L * 1024;  // KiB

struct Options {
  int discs = 1000;
  int lines = 1000;
  int runs = 3;
  std::string dir = fs::temp_directory_path().string() + "/htmlgen_bench/";
};

void Write(const std::string& file, const std::string& bytes) {
  if (const std::error_code error = spinfolio::WriteBytes(file, bytes)) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), error.message().c_str());
    std::exit(1);
  }
}

// Content lines like those the disc reader writes: a path, then a size text.
std::string ContentList(int disc, int lines) {
  static const char* const kKinds[] = {"mp3", "jpg", "avi", "txt", "flac", "pdf"};
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(lines) * 64);
  for (int i = 0; i < lines; ++i) {
    bytes += "<n>Music\\Artist " + std::to_string((disc * 7 + i / 50) % 97) + "\\Album " +
             std::to_string(i / 12 % 9) + "\\track " + std::to_string(i % 12 + 10) + "." +
             kKinds[(disc + i) % 6] + "</n><r>" + std::to_string(i % 9 + 1) + "." +
             std::to_string(10 + i % 89) + " MB</r>\r\n";
  }
  return bytes;
}

// The bytes of the regular files below a folder.
std::uintmax_t FolderBytes(const std::string& folder, std::size_t* files = nullptr) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    bytes += entry.file_size();
    if (files != nullptr) ++*files;
  }
  return bytes;
}

// Every disc has a content list, every third a description, every tenth a photo; 50 categories
// of 20 discs each.
void MakeCatalog(const Options& options) {
  const std::string catalog = options.dir + "catalog/";
  const std::string photos = options.dir + "photos/";
  fs::remove_all(options.dir);
  fs::create_directories(catalog);
  fs::create_directories(photos);
  // A photo of 1200 x 900 in soft gradients, about as large as a scanned cover.
  spinfolio::RgbPicture picture{1200, 900, {}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.rgb.insert(picture.rgb.end(), {static_cast<unsigned char>(x * 255 / 1200),
                                             static_cast<unsigned char>(y * 255 / 900), 120});
    }
  }
  const auto photo = spinfolio::EncodeJpeg(picture);
  std::string discList;
  for (int disc = 0; disc < options.discs; ++disc) {
    const std::string number = std::to_string(disc);
    discList += (disc % 4 == 0 ? "<m>" : "") + ("<n>Disc " + number + "</n>") +
                (disc % 17 == 0 ? "<p><k>Adam</k>" : "") + "\r\n";
    Write(catalog + "cd" + number, ContentList(disc, options.lines));
    if (disc % 3 == 0) {
      Write(catalog + "op" + number, "Bought in " + number + ".\r\nA second line.\r\n");
    }
    if (disc % 10 == 0) Write(photos + "cd" + number + ".jpg", *photo);
  }
  Write(catalog + "plyty", discList);
  std::string categories;
  for (int category = 0; category < 50; ++category) {
    categories += "<n>Category " + std::to_string(category) + "</n>\r\n";
    std::string members;
    for (int member = 0; member < 20; ++member) {
      members += std::to_string((category * 37 + member * 11) % options.discs) + "\r\n";
    }
    Write(catalog + "k" + std::to_string(category), members);
  }
  Write(catalog + "kat", categories);
}

// In the child: loads the library, exports, and prints the seconds it took and the result.
int ExportChild(const char* count, const char* dir) {
  const std::string folder = dir;
  const Clock::time_point start = Clock::now();
  void* library = ::dlopen(HTMLGEN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", ::dlerror());
    return 1;
  }
  const auto exportCatalog = reinterpret_cast<decltype(&_ExpKatal)>(::dlsym(library, "_ExpKatal"));
  const int result = exportCatalog(std::atoi(count), (folder + "catalog/").c_str(),
                                   (folder + "photos/").c_str(), (folder + "site/").c_str(), 0);
  ::dlclose(library);
  std::printf("%f %d\n", std::chrono::duration<double>(Clock::now() - start).count(), result);
  return 0;
}

struct Run {
  double seconds = 0;
  long peakKiB = 0;
};

// Runs one export in a fresh process of this program, into an emptied site folder.
Run ExportOnce(const Options& options) {
  spinfolio::RemoveFolderTree(options.dir + "site");
  fs::create_directories(options.dir + "site");
  int channel[2];
  if (::pipe(channel) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, channel[0]);
  const std::string count = std::to_string(options.discs);
  char* const arguments[] = {const_cast<char*>("htmlgen_bench"),
                             const_cast<char*>("--export-child"), const_cast<char*>(count.c_str()),
                             const_cast<char*>(options.dir.c_str()), nullptr};
  pid_t child = 0;
  if (::posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments, environ) != 0) {
    std::perror("posix_spawn");
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(channel[1]);
  std::string report;
  char buffer[256];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
    report.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  Run run;
  int result = -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(report.c_str(), "%lf %d", &run.seconds, &result) != 2 || result != 0) {
    std::fprintf(stderr, "the export failed (status %d, result %d)\n", status, result);
    std::exit(1);
  }
  run.peakKiB = usage.ru_maxrss;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--export-child") return ExportChild(argv[2], argv[3]);
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--discs") options.discs = std::atoi(argv[i + 1]);
    if (option == "--lines") options.lines = std::atoi(argv[i + 1]);
    if (option == "--runs") options.runs = std::atoi(argv[i + 1]);
    if (option == "--dir") options.dir = std::string(argv[i + 1]) + "/";
  }
  MakeCatalog(options);
  std::printf(
      "catalog: %d discs x %d lines, %.1f MB of catalog files, %.1f MB of photos; best of "
      "%d\n",
      options.discs, options.lines, static_cast<double>(FolderBytes(options.dir + "catalog")) / 1e6,
      static_cast<double>(FolderBytes(options.dir + "photos")) / 1e6, options.runs);

  Run best{1e9, 0};
  for (int run = 0; run < options.runs; ++run) {
    const Run measured = ExportOnce(options);
    std::printf("  run %d: %.2f s, peak resident %.1f MB\n", run + 1, measured.seconds,
                static_cast<double>(measured.peakKiB) / 1024);
    best.seconds = std::min(best.seconds, measured.seconds);
    best.peakKiB = std::max(best.peakKiB, measured.peakKiB);
  }
  std::size_t siteFiles = 0;
  const std::uintmax_t siteBytes = FolderBytes(options.dir + "site", &siteFiles);
  std::printf("export: best %.2f s, peak resident %.1f MB; the site: %zu files, %.1f MB\n",
              best.seconds, static_cast<double>(best.peakKiB) / 1024, siteFiles,
              static_cast<double>(siteBytes) / 1e6);
  fs::remove_all(options.dir);
  const bool within = best.seconds < kTimeLimit && best.peakKiB < kMemoryLimit;
  if (!within)
    std::printf("over the limits of %.0f s and %ld MB\n", kTimeLimit, kMemoryLimit / 1024);
  return within ? 0 : 1;
}
