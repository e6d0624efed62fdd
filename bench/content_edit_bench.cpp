// Times the hand edits of a content list of a million entries, held packed as the line model
// holds it: sorting, moving scattered lines up, removing lines, copying all names for the
// clipboard, and writing the list against cp of a file of the same size.
//
//   content_edit_bench [--entries N] [--runs N] [--dir D] [--cp1250 1]

#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "acquire/content_edits.h"
#include "browse/clipboard_names.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Paths of a few folder levels with sizes; every fifth in Polish ("Zdjęcia\Łódź\żółw_N.jpg"),
// in a scrambled order so that sorting has work to do.
spinfolio::PackedLines MakeEntries(int count, const spinfolio::CodePage& codePage) {
  const std::string polish =
      codePage.encode(QString::fromUtf8("Zdj\xC4\x99"
                                        "cia_%d\\\xC5\x81\xC3\xB3"
                                        "d\xC5\xBA\\\xC5\xBC\xC3\xB3\xC5\x82w_%d.jpg"));
  const char* const extensions[] = {"txt", "mp3", "avi", "pdf", "exe", "doc"};
  spinfolio::PackedLines lines;
  char path[160];
  for (int i = 0; i < count; ++i) {
    const int k = static_cast<int>((static_cast<long long>(i) * 7919) % count);
    if (k % 5 == 0) {
      std::snprintf(path, sizeof path, polish.c_str(), k % 977, k);
    } else {
      std::snprintf(path, sizeof path, "Folder_%d\\Sub\\file_%d.%s", k % 977, k, extensions[k % 6]);
    }
    char size[32];
    std::snprintf(size, sizeof size, "%.2f KB", (k % 100000) / 7.0);
    lines.push_back(std::string("<n>") + path + "</n><r>" + size + "</r>");
  }
  return lines;
}

// The best of `runs` timings of work, each on a fresh copy of the lines made outside the timing.
double Best(int runs, const spinfolio::PackedLines& lines,
            const std::function<void(spinfolio::PackedLines&)>& work) {
  double best = 1e9;
  for (int run = 0; run < runs; ++run) {
    spinfolio::PackedLines copy = lines;
    const auto start = Clock::now();
    work(copy);
    best = std::min(best, Seconds(start));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int entries = 1000000;
  int runs = 5;
  bool cp1250 = false;
  const char* tmp = std::getenv("TMPDIR");
  std::string dir = (tmp != nullptr && fs::is_directory(tmp)) ? tmp : "/tmp";
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--entries") == 0) entries = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--dir") == 0) dir = argv[i + 1];
    if (std::strcmp(argv[i], "--cp1250") == 0) cp1250 = std::atoi(argv[i + 1]) != 0;
  }
  const spinfolio::CodePage codePage(cp1250 ? "CP1250" : "UTF-8");
  const QLocale locale(QLocale::Polish);
  const spinfolio::PackedLines lines = MakeEntries(entries, codePage);
  const auto count = lines.size();
  std::printf("%zu entries in %s, Polish collation, best of %d\n\n", count, codePage.name().c_str(),
              runs);

  const double sort = Best(
      runs, lines, [&](spinfolio::PackedLines& l) { spinfolio::SortEntries(l, codePage, locale); });

  std::vector<bool> scattered(count);
  for (std::size_t i = 0; i < 1000; ++i) scattered[1 + (i * 997 + 13) % (count - 1)] = true;
  const double up = Best(runs, lines, [&](spinfolio::PackedLines& l) {
    std::vector<bool> selected = scattered;
    if (!spinfolio::MoveSelectedUp(l, selected)) std::fprintf(stderr, "nothing moved\n");
  });

  std::vector<bool> doomed(count);
  for (std::size_t i = 0; i < 10000; ++i) doomed[(i * 99991) % count] = true;
  const double remove =
      Best(runs, lines, [&](spinfolio::PackedLines& l) { spinfolio::RemoveSelected(l, doomed); });

  std::vector<int> rows(count);
  for (std::size_t i = 0; i < count; ++i) rows[i] = static_cast<int>(i);
  qsizetype clipboardSize = 0;
  const double clipboard = Best(runs, lines, [&](spinfolio::PackedLines& l) {
    clipboardSize = spinfolio::NamesForClipboard(l, rows, codePage).size();
  });

  // WriteLines against cp of the file it wrote, both to fresh targets in the same folder.
  const std::string base = dir + "/spinfolio-edit-bench-" + std::to_string(::getpid());
  const std::string written = base + ".txt";
  const std::string copied = base + "-cp.txt";
  double write = 1e9;
  double cp = 1e9;
  const std::string command = "/bin/cp '" + written + "' '" + copied + "'";
  for (int run = 0; run < runs + 1; ++run) {
    fs::remove(written);
    auto start = Clock::now();
    if (spinfolio::WriteLines(written, lines)) std::fprintf(stderr, "WriteLines failed\n");
    const double writeTime = Seconds(start);
    fs::remove(copied);
    start = Clock::now();
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "cp failed\n");
    const double cpTime = Seconds(start);
    if (run == 0) continue;  // The first round warms the cache and the allocator.
    write = std::min(write, writeTime);
    cp = std::min(cp, cpTime);
  }
  const auto bytes = fs::file_size(written);
  fs::remove(written);
  fs::remove(copied);

  std::printf("| operation | time |\n|---|---|\n");
  std::printf("| SortEntries | %.0f ms |\n", sort * 1000);
  std::printf("| MoveSelectedUp, 1,000 scattered | %.1f ms |\n", up * 1000);
  std::printf("| RemoveSelected, 10,000 | %.1f ms |\n", remove * 1000);
  std::printf("| NamesForClipboard, all rows (%lld characters) | %.0f ms |\n",
              static_cast<long long>(clipboardSize), clipboard * 1000);
  std::printf("| WriteLines (%.1f MB) | %.0f ms |\n", static_cast<double>(bytes) / 1e6,
              write * 1000);
  std::printf("| /bin/cp of that file | %.0f ms |\n", cp * 1000);
  std::printf("\nWriteLines / cp: %.2f (at most 2.00 wanted)\n", write / cp);
  const bool fast =
      sort < 1 && up < 1 && remove < 1 && clipboard < 1 && write < 1 && write <= 2 * cp;
  return fast ? 0 : 1;
}
