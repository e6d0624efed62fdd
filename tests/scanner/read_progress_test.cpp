// The walk's progress and cancel, the texts of the progress line, and a read off the window's
// thread.

#include <gtest/gtest.h>

#include <QTimer>
#include <atomic>
#include <thread>

#include "acquire/background_read.h"
#include "acquire/read_progress_text.h"
#include "platform/code_page.h"
#include "tests/scanner/tree_fixture.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

using namespace std::chrono_literals;

// Several folders in the root, so the walk is split over two threads where it can be.
std::vector<TreeItem> SplitTree() {
  // The tree has top.txt of 5 bytes and an empty folder, plus six folders d0 to d5, each with a
  // subfolder s holding twenty files of 1000 bytes. That makes 121 files, 13 folders and 120005
  // bytes.
  std::vector<TreeItem> items = {{"top.txt", 5}, {"empty/", 0}};
  for (int folder = 0; folder < 6; ++folder) {
    for (int file = 0; file < 20; ++file) {
      items.push_back({"d" + std::to_string(folder) + "/s/f" + std::to_string(file), 1000});
    }
  }
  return items;
}

TEST(ScanProgress, CountsAndSlowingLeaveTheListAsItIs) {
  TempDir tree;
  MakeTree(tree.path(), SplitTree());
  const CodePage utf8("UTF-8");
  Lines plain;
  // A read with no progress and no hook gives the reference listing that the counted read must
  // match.
  ReadDiscTree(tree.path(), DiscScan{}, utf8, plain);

  ScanProgress progress;
  std::atomic<int> hookCalls = 0;
  DiscScan scan;
  scan.progress = &progress;
  // The hook runs once before each file and folder, 134 times in all. The counter is atomic
  // because the walk may call it from two threads, and the short sleep slows the walk without
  // changing its output.
  scan.beforeEntry = [&] {
    ++hookCalls;
    std::this_thread::sleep_for(50us);
  };
  Lines counted;
  ReadDiscTree(tree.path(), scan, utf8, counted);
  EXPECT_EQ(counted, plain);
  const ScanProgress::Snapshot snapshot = progress.snapshot();
  EXPECT_EQ(snapshot.files, 121u);
  EXPECT_EQ(snapshot.folders, 13u);  // empty, d0..d5 and their s
  EXPECT_EQ(snapshot.bytes, 120u * 1000 + 5);
  EXPECT_EQ(hookCalls.load(), 121 + 13);
}

TEST(ScanProgress, ACancelStopsTheWalkAtItsNextEntry) {
  TempDir tree;
  MakeTree(tree.path(), SplitTree());
  ScanProgress progress;
  std::atomic<int> entries = 0;
  DiscScan scan;
  scan.progress = &progress;
  scan.beforeEntry = [&] {
    // The cancel is raised from inside the hook at the tenth entry.
    if (++entries == 10) progress.cancel();
  };
  Lines lines;
  ReadDiscTree(tree.path(), scan, CodePage("UTF-8"), lines);
  EXPECT_TRUE(progress.cancelled());
  // Entries include folders, which add no line of their own, so fewer than ten lines are written
  // before the walk stops.
  EXPECT_LT(lines.size(), 10u);
  // At most one more entry per walking thread is met after the cancel.
  EXPECT_LE(entries.load(), 10 + static_cast<int>(ScanProgress::kCounters));
}

TEST(BackgroundReadTest, GivesTheEntriesOfAWalkOnTheCallingThread) {
  TempDir tree;
  MakeTree(tree.path(), SplitTree());
  const CodePage utf8("UTF-8");
  PackedLines expected;
  ReadDiscTree(tree.path(), DiscScan{}, utf8, expected);
  // Run on the calling thread with the same scan, the background read must give the same packed
  // entries as a direct walk.
  BackgroundRead read(tree.path(), DiscScan{}, utf8);
  read.run();
  EXPECT_FALSE(read.cancelled());
  EXPECT_EQ(read.takeEntries(), expected);
  EXPECT_EQ(read.progress().snapshot().files, 121u);
}

TEST(BackgroundReadTest, ACancelFromTheEventLoopEndsTheWalkBeforeRunReturns) {
  TempDir tree;
  MakeTree(tree.path(), SplitTree());
  std::atomic<int> entries = 0;
  DiscScan scan;
  scan.beforeEntry = [&] {
    ++entries;
    std::this_thread::sleep_for(1ms);
  };
  {
    BackgroundRead read(tree.path(), scan, CodePage("UTF-8"));
    // The timer fires only if run() spins an event loop. Each entry sleeps 1 ms, so the cancel at
    // 20 ms arrives long before the 134 entries are done.
    QTimer::singleShot(20ms, &read, [&read] { read.cancel(); });
    read.run();
    EXPECT_TRUE(read.cancelled());
  }
  const int met = entries.load();
  // Once the read is destroyed, the count no longer grows, so no walking thread is still running
  // after run() returns.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(entries.load(), met);  // nothing walks any more
  EXPECT_LT(met, 121 + 13);
}

TEST(StallWatchTest, TellsAStallAfterTenQuietSeconds) {
  const StallWatch::Clock::time_point start{};
  StallWatch watch(start);
  struct Step {
    std::uint64_t entries;
    std::chrono::milliseconds at;
    std::optional<std::chrono::seconds> stalled;
  };
  // A stall is reported only once the entry count has stayed the same for ten seconds, and the
  // time is given in whole seconds, so 12500 ms gives 12 s. When the count changes at 12600 ms the
  // clock restarts, making 22600 ms the next stall at 10 s. A changed count is never a stall, even
  // an hour in.
  const Step steps[] = {
      {0, 9999ms, std::nullopt},    {0, 10000ms, 10s},          {0, 12500ms, 12s},
      {1, 12600ms, std::nullopt},   {1, 22599ms, std::nullopt}, {1, 22600ms, 10s},
      {5, 3600000ms, std::nullopt},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.at.count());
    EXPECT_EQ(watch.stalledFor(step.entries, start + step.at), step.stalled);
  }
}

TEST(ReadProgressTextTest, ElapsedAndFolder) {
  // Elapsed time is cut to whole seconds, so 59999 ms is 0:59, and hours appear only from one hour
  // on, with minutes then padded: 3662000 ms is 1:01:02.
  EXPECT_EQ(ElapsedText(0ms), QStringLiteral("0:00"));
  EXPECT_EQ(ElapsedText(59999ms), QStringLiteral("0:59"));
  EXPECT_EQ(ElapsedText(61000ms), QStringLiteral("1:01"));
  EXPECT_EQ(ElapsedText(3599000ms), QStringLiteral("59:59"));
  EXPECT_EQ(ElapsedText(3600000ms + 62000ms), QStringLiteral("1:01:02"));
  // The root prefix prints as a lone backslash, and any other prefix loses its trailing backslash.
  EXPECT_EQ(ProgressFolder(""), "\\");
  EXPECT_EQ(ProgressFolder("Docs\\"), "Docs");
  EXPECT_EQ(ProgressFolder("Docs\\Old\\"), "Docs\\Old");
}

TEST(ReadProgressTextTest, BothLanguagesReadingAndWaiting) {
  // The snapshot holds 1234 files, 56 folders, 1536 bytes and the current folder prefix Docs\.
  const ScanProgress::Snapshot counts{1234, 56, 1536, "Docs\\"};
  struct Case {
    Language language;
    std::optional<std::chrono::seconds> stalled;
    const char* separator;
    QString text;
  };
  const Case cases[] = {
      {Language::Polish, std::nullopt, ",",
       QStringLiteral("Pliki: 1234, foldery: 56, rozmiar: 1,50 KB, czas: 1:05 — Docs")},
      {Language::English, std::nullopt, ".",
       QStringLiteral("Files: 1234, folders: 56, size: 1.50 KB, time: 1:05 — Docs")},
      {Language::Polish, 12s, ",",
       QStringLiteral("Pliki: 1234, foldery: 56, rozmiar: 1,50 KB, czas: 1:05 — czekam na "
                      "napęd… (12 s)")},
      {Language::English, 12s, ".",
       QStringLiteral("Files: 1234, folders: 56, size: 1.50 KB, time: 1:05 — waiting for the "
                      "drive… (12 s)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // 1536 bytes is 1.50 KB with the given decimal separator, and 65432 ms is 1:05. When the drive
    // has stalled, the folder name is replaced by a waiting text carrying the stall's seconds.
    EXPECT_EQ(ReadProgressText(counts, 65432ms, c.stalled, QStringLiteral("Docs"), c.language,
                               c.separator),
              c.text);
  }
}

}  // namespace
}  // namespace spinfolio::test
