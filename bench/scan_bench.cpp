// Times the disc content scanner against find on a generated tree (at most 0.8 times find's
// time wanted), both as a walk on the calling thread and as the read command runs it (on a thread
// of its own, counting its progress, watched every 100 ms, its entries handed over whole), and
// measures the memory a content list of a million entries holds (at most 1.2
// times the bytes of its lines wanted). Exits non-zero when either falls short.
//
//   scan_bench [--files N] [--folders M]

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "acquire/disc_scanner.h"
#include "platform/code_page.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Folders two levels deep, files spread evenly over them with varied sizes (sparse).
void MakeTree(const std::string& root, int files, int folders) {
  const int groups = 100;
  for (int f = 0; f < folders; ++f) {
    const std::string folder =
        root + "g" + std::to_string(f % groups) + "/d" + std::to_string(f) + "/";
    fs::create_directories(folder);
    const int first = static_cast<int>(static_cast<long long>(files) * f / folders);
    const int last = static_cast<int>(static_cast<long long>(files) * (f + 1) / folders);
    for (int i = first; i < last; ++i) {
      const std::string file = folder + "file_" + std::to_string(i) + ".dat";
      const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) {
        std::perror(file.c_str());
        std::exit(1);
      }
      if (::ftruncate(fd, static_cast<off_t>(i) * 977) != 0) std::perror("ftruncate");
      ::close(fd);
    }
  }
}

// The memory the process holds in RAM now, in bytes.
long long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0;
  long long resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

constexpr double kScanGoal = 0.8;    // of find's time
constexpr double kMemoryGoal = 1.2;  // of the bytes of the lines

// The walk as the read command runs it: on a thread of its own, counting into a progress that
// this thread looks at every 100 ms, the entries taken over whole at the end.
std::size_t BackgroundScan(const std::string& root, const spinfolio::DiscScan& plain,
                           const spinfolio::CodePage& codePage) {
  spinfolio::ScanProgress progress;
  spinfolio::DiscScan scan = plain;
  scan.progress = &progress;
  spinfolio::PackedLines walked;
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  std::thread worker([&] {
    spinfolio::ReadDiscTree(root, scan, codePage, walked);
    const std::lock_guard lock(mutex);
    done = true;
    ended.notify_one();
  });
  // The end is told at once, as the read command's event loop is.
  std::unique_lock lock(mutex);
  while (!ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; })) {
    progress.snapshot();  // as the progress line takes it
  }
  lock.unlock();
  worker.join();
  const spinfolio::PackedLines lines = std::move(walked);
  return lines.size();
}

// A content list of a million entries of typical length: the memory it holds against the
// bytes of its lines. Measured first, before anything else was allocated and freed.
bool MeasureList() {
  const long long before = ResidentBytes();
  spinfolio::PackedLines big;
  std::size_t lineBytes = 0;
  for (int i = 0; i < 1000000; ++i) {
    const std::string line = "<n>Folder " + std::to_string(i % 977) + "\\Sub\\file_" +
                             std::to_string(i) + ".dat</n>" +
                             spinfolio::SizeText(static_cast<std::uint64_t>(i) * 977, ".");
    lineBytes += line.size();
    big.push_back(line);
  }
  big.shrinkToFit();
  const long long resident = ResidentBytes() - before;
  const auto held = static_cast<long long>(big.heldBytes());
  const double ratio =
      static_cast<double>(std::max(resident, held)) / static_cast<double>(lineBytes);
  std::printf(
      "1,000,000 entries: lines %.1f MB, list holds %.1f MB, resident growth %.1f MB\n"
      "list / lines: %.2f (at most %.2f wanted)\n",
      static_cast<double>(lineBytes) / 1e6, static_cast<double>(held) / 1e6,
      static_cast<double>(resident) / 1e6, ratio, kMemoryGoal);
  return ratio <= kMemoryGoal;
}

}  // namespace

int main(int argc, char** argv) {
  int files = 200000;
  int folders = 20000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--files") == 0) files = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--folders") == 0) folders = std::atoi(argv[i + 1]);
  }
  const bool compact = MeasureList();
  const char* tmp = std::getenv("TMPDIR");
  const std::string base = (tmp != nullptr && fs::is_directory(tmp)) ? tmp : "/tmp";
  const std::string root = base + "/spinfolio-scan-bench-" + std::to_string(::getpid()) + "/";
  std::printf("tree: %d files in %d folders under %s\n", files, folders, root.c_str());
  MakeTree(root, files, folders);

  const std::string find = "find '" + root + "' -type f -printf '%s\\n' > /dev/null";
  // Warm the cache for both.
  if (std::system(find.c_str()) != 0) std::fprintf(stderr, "find failed\n");
  const spinfolio::CodePage& codePage = spinfolio::CodePage::System();
  spinfolio::DiscScan scan;
  scan.processEvents = [] {};
  {
    spinfolio::PackedLines warm;
    spinfolio::ReadDiscTree(root, scan, codePage, warm);
  }

  double bestScan = 1e9;
  double bestBackground = 1e9;
  double bestFind = 1e9;
  std::size_t entries = 0;
  for (int round = 0; round < 3; ++round) {
    auto start = Clock::now();
    spinfolio::PackedLines lines;
    spinfolio::ReadDiscTree(root, scan, codePage, lines);
    bestScan = std::min(bestScan, Seconds(start));
    entries = lines.size();
    start = Clock::now();
    if (BackgroundScan(root, scan, codePage) != entries) std::fprintf(stderr, "lists differ\n");
    bestBackground = std::min(bestBackground, Seconds(start));
    start = Clock::now();
    if (std::system(find.c_str()) != 0) std::fprintf(stderr, "find failed\n");
    bestFind = std::min(bestFind, Seconds(start));
  }
  const double ratio = bestScan / bestFind;
  const double backgroundRatio = bestBackground / bestFind;
  std::printf(
      "ReadDiscTree: %.1f ms (%zu entries)\nbackground:   %.1f ms\nfind:         %.1f ms\n"
      "ratio:        %.2f, background %.2f (each at most %.2f wanted)\n",
      bestScan * 1000, entries, bestBackground * 1000, bestFind * 1000, ratio, backgroundRatio,
      kScanGoal);
  fs::remove_all(root);
  return compact && ratio <= kScanGoal && backgroundRatio <= kScanGoal ? 0 : 1;
}
