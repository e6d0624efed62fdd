// The disc content scanner on fixture folder trees.

#include "acquire/disc_scanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "catalog/reading_rules.h"
#include "common/file_descriptor.h"
#include "platform/code_page.h"
#include "tests/scanner/tree_fixture.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

namespace fs = std::filesystem;

// Holds the lines and the report of one walk, so a test can check both.
struct Scanned {
  Lines lines;
  ScanReport report;
};

// Defaults to a DiscScan with no options and a UTF-8 code page. ReadDiscTree fills the lines and
// returns the report.
Scanned ScanWithReport(const std::string& folder, const DiscScan& scan = {},
                       const CodePage& codePage = CodePage("UTF-8")) {
  Scanned scanned;
  scanned.report = ReadDiscTree(folder, scan, codePage, scanned.lines);
  return scanned;
}

Lines Scan(const std::string& folder, const DiscScan& scan = {}) {
  return ScanWithReport(folder, scan).lines;
}

// The filter's fields go in the order on, read-only-listed, extensions: true in the first switches
// the filter on, and the second chooses between keeping only the listed extensions (true) and
// skipping them (false).
DiscScan Filtered(bool readOnlyListed, std::vector<std::string> extensions) {
  DiscScan scan;
  scan.filter = {true, readOnlyListed, std::move(extensions)};
  return scan;
}

// The unit changes at each power of 1024. A value just below the next unit stays in the smaller
// one and rounds to two decimals: 1048575 bytes is 1023.999 KB, which prints as "1024.00 KB", not
// "1.00 MB". GB is the largest unit, so 5000 GiB stays "5000.00 GB".
TEST(SizeText, EdgesOfTheUnits) {
  EXPECT_EQ(SizeText(0, "."), "<r>0.00 B</r>");
  EXPECT_EQ(SizeText(512, "."), "<r>512.00 B</r>");
  EXPECT_EQ(SizeText(1023, "."), "<r>1023.00 B</r>");
  EXPECT_EQ(SizeText(1024, "."), "<r>1.00 KB</r>");
  EXPECT_EQ(SizeText(1536, "."), "<r>1.50 KB</r>");
  EXPECT_EQ(SizeText(1048575, "."), "<r>1024.00 KB</r>");
  EXPECT_EQ(SizeText(1048576, "."), "<r>1.00 MB</r>");
  EXPECT_EQ(SizeText(1073741823, "."), "<r>1024.00 MB</r>");
  EXPECT_EQ(SizeText(1073741824, "."), "<r>1.00 GB</r>");
  EXPECT_EQ(SizeText(5ull << 30, "."), "<r>5.00 GB</r>");
  EXPECT_EQ(SizeText(5000ull << 30, "."), "<r>5000.00 GB</r>");
}

TEST(SizeText, SeparatorOfTheLocale) {
  EXPECT_EQ(SizeText(1536, ","), "<r>1,50 KB</r>");
  EXPECT_EQ(SizeText(0, ","), "<r>0,00 B</r>");
}

// The lines are sorted before comparing because the walk follows directory order, which the file
// system decides. The second scan checks that the decimal separator comes from DiscScan.
TEST(ReadDiscTree, SizesOfFilesIncludingBigSparseOnes) {
  TempDir tree;
  MakeTree(tree.path(), {{"zero", 0},
                         {"b1023", 1023},
                         {"k1024", 1024},
                         {"k1536", 1536},
                         {"k1048575", 1048575},
                         {"m1048576", 1048576},
                         {"g5", 5ull << 30}});
  Lines lines = Scan(tree.path());
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (Lines{"<n>b1023</n><r>1023.00 B</r>", "<n>g5</n><r>5.00 GB</r>",
                          "<n>k1024</n><r>1.00 KB</r>", "<n>k1048575</n><r>1024.00 KB</r>",
                          "<n>k1536</n><r>1.50 KB</r>", "<n>m1048576</n><r>1.00 MB</r>",
                          "<n>zero</n><r>0.00 B</r>"}));
  DiscScan polish;
  polish.decimalSeparator = ",";
  lines = Scan(tree.path(), polish);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<n>k1536</n><r>1,50 KB</r>"), lines.end());
}

// Names beginning with a dot are listed, not skipped. Folders that hold no files give no line, not
// even nested ones like a/b/c.
TEST(ReadDiscTree, HiddenFilesListedEmptyFoldersLeaveNoTrace) {
  TempDir tree;
  MakeTree(tree.path(), {{".hidden", 3}, {".dotdir/.x", 1}, {"empty/", 0}, {"a/b/c/", 0}});
  Lines lines = Scan(tree.path());
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (Lines{"<n>.dotdir\\.x</n><r>1.00 B</r>", "<n>.hidden</n><r>3.00 B</r>"}));
}

TEST(ReadDiscTree, OnlyEmptyFoldersGiveNothing) {
  TempDir tree;
  MakeTree(tree.path(), {{"a/", 0}, {"b/c/", 0}});
  EXPECT_TRUE(Scan(tree.path()).empty());
}

// Twelve rounds of three files give 36 lines. The loop below checks that each folder dN, which
// holds x and sub/y, has its two lines next to each other, at the place where the folder was met.
TEST(ReadDiscTree, PreOrderInDirectoryOrderWithSubfoldersWhereMet) {
  TempDir tree;
  std::vector<TreeItem> items;
  for (int i = 0; i < 12; ++i) {
    items.push_back({"f" + std::to_string(i) + ".txt", static_cast<std::uint64_t>(i)});
    items.push_back({"d" + std::to_string(i) + "/x" + std::to_string(i), 10});
    items.push_back({"d" + std::to_string(i) + "/sub/y", 2048});
  }
  MakeTree(tree.path(), items);
  const Lines lines = Scan(tree.path());
  EXPECT_EQ(lines, ExpectedListing(tree.path()));
  ASSERT_EQ(lines.size(), 36u);
  // Each folder's entries lie together, where the folder was met.
  for (int i = 0; i < 12; ++i) {
    const std::string folder = "<n>d" + std::to_string(i) + "\\";
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.starts_with(folder); });
    ASSERT_NE(first, lines.end());
    ASSERT_TRUE(first + 1 != lines.end());
    EXPECT_TRUE((first + 1)->starts_with(folder));
  }
}

// TempDir's path ends with "/", so pop_back gives the folder without its final separator.
TEST(ReadDiscTree, RelativePathsUseBackslashes) {
  TempDir tree;
  MakeTree(tree.path(), {{"Docs/Sub Folder/a.txt", 5}});
  EXPECT_EQ(Scan(tree.path()), (Lines{"<n>Docs\\Sub Folder\\a.txt</n><r>5.00 B</r>"}));
  // A folder given without its final "/" gives the same paths.
  std::string bare = tree.path();
  bare.pop_back();
  EXPECT_EQ(Scan(bare), (Lines{"<n>Docs\\Sub Folder\\a.txt</n><r>5.00 B</r>"}));
}

// A link to a file is listed with its target's size (2.00 KB). Links to folders, including the
// loop d/up -> "..", and a dangling link are listed as entries of 0.00 B and not entered, so the
// loop cannot make the walk recurse.
TEST(ReadDiscTree, SymbolicLinks) {
  TempDir tree;
  MakeTree(tree.path(), {{"d/target.bin", 2048}});
  fs::create_symlink("d/target.bin", tree / "tofile");
  fs::create_symlink("nowhere", tree / "dangling");
  fs::create_directory_symlink("..", tree / "d/up");  // a loop
  fs::create_directory_symlink("d", tree / "tofolder");
  Lines lines = Scan(tree.path());
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (Lines{"<n>d\\target.bin</n><r>2.00 KB</r>", "<n>d\\up</n><r>0.00 B</r>",
                          "<n>dangling</n><r>0.00 B</r>", "<n>tofile</n><r>2.00 KB</r>",
                          "<n>tofolder</n><r>0.00 B</r>"}));
}

// The extension matches regardless of case on the file's side (PHOTO.JPG passes "jpg"), "jpeg" is
// not "jpg", a name without an extension is dropped, and files in subfolders are filtered too.
TEST(ReadDiscTree, FilterApplies) {
  TempDir tree;
  MakeTree(tree.path(), {{"PHOTO.JPG", 1}, {"a.jpeg", 1}, {"README", 1}, {"sub/b.jpg", 1}});
  Lines lines = Scan(tree.path(), Filtered(true, {"jpg"}));
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (Lines{"<n>PHOTO.JPG</n><r>1.00 B</r>", "<n>sub\\b.jpg</n><r>1.00 B</r>"}));
}

// The test is skipped when either folder cannot be made unreadable. The folder "shut\n" is
// reported as "open\\shut?": its report name is relative, uses backslashes and is sanitized. The
// inner block ends, releasing both folders, before the root itself is made unreadable; an
// unreadable root is reported as "\\" and gives no lines.
TEST(ReadDiscTree, UnreadableFoldersAreNamedAndTheirContentIsMissing) {
  TempDir tree;
  MakeTree(tree.path(),
           {{"a.txt", 1}, {"closed/secret", 1}, {"open/b.txt", 1}, {"open/shut\n/x", 1}});
  {
    const UnreadableFolder closed(tree / "closed");
    const UnreadableFolder shut(tree / "open/shut\n");
    if (!closed.holds() || !shut.holds()) GTEST_SKIP() << "folders stay readable here";
    Scanned scanned = ScanWithReport(tree.path());
    std::sort(scanned.lines.begin(), scanned.lines.end());
    EXPECT_EQ(scanned.lines,
              (Lines{"<n>a.txt</n><r>1.00 B</r>", "<n>open\\b.txt</n><r>1.00 B</r>"}));
    std::vector<std::string>& unreadable = scanned.report.unreadableFolders;
    std::sort(unreadable.begin(), unreadable.end());
    EXPECT_EQ(unreadable, (std::vector<std::string>{"closed", "open\\shut?"}));
    // The changed name of a folder that was not read is in no line.
    EXPECT_EQ(scanned.report.renamedNames, 0u);
  }
  const UnreadableFolder root(tree.path());
  ASSERT_TRUE(root.holds());
  const Scanned scanned = ScanWithReport(tree.path());
  EXPECT_TRUE(scanned.lines.empty());
  EXPECT_EQ(scanned.report.unreadableFolders, std::vector<std::string>{"\\"});
}

TEST(ReadDiscTree, ReadableTreeReportsNothing) {
  TempDir tree;
  MakeTree(tree.path(), {{"a/b/c.txt", 1}, {"d.txt", 2}});
  const Scanned scanned = ScanWithReport(tree.path());
  EXPECT_EQ(scanned.report.renamedNames, 0u);
  EXPECT_TRUE(scanned.report.unreadableFolders.empty());
}

// Control characters (below 0x20, and 0x7f) and the tags <n>, </n>, <r> and </r> each become one
// "?". Other tags and partial ones such as "<b>", "<r b>", "</x>" and "<n" stay as they are. In
// "<<n>>" only the inner "<n>" is replaced, which leaves "<?>". CRLF gives two marks.
TEST(SanitizeName, ControlCharactersAndTagsBecomeQuestionMarks) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::size_t from;
    std::string stored;
  };
  const Case cases[] = {
      {"plain name.txt", 0, "plain name.txt"},
      {"żółw <b> a<r b>c </x> <n", 0, "żółw <b> a<r b>c </x> <n"},
      {"a\nb", 0, "a?b"},
      {"a\rb", 0, "a?b"},
      {"a\r\nb", 0, "a??b"},
      {"nul\0 tab\t esc\x1b us\x1f del\x7f"s, 0, "nul? tab? esc? us? del?"},
      {"<n>x</n><r>1.00 GB</r>", 0, "?x??1.00 GB?"},
      {"<<n>>", 0, "<?>"},
      {"<\n>", 0, "<?>"},
      // Only the part from the given position is looked at.
      {"<n>Docs\\<r>", 3, "<n>Docs\\?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    std::string text = c.text;
    // The return value is true exactly when the text was changed.
    EXPECT_EQ(SanitizeName(text, c.from), c.stored != c.text);
    EXPECT_EQ(text, c.stored);
  }
}

// Each name is used twice, for a file of size i+1 and for a folder holding a file of size 100+i.
// The sizes differ from case to case, so keying the lines by path in a map checks every pairing
// without relying on walk order. Each changed case adds 2 to the count, once for the file and once
// for the folder.
TEST(ReadDiscTree, NamesThatWouldBreakALineAreStoredSanitizedAndCounted) {
  // Each name is used for a file and for a folder holding one ("/" cannot be in a name, so
  // "</n>" and "</r>" cannot either).
  struct Case {
    std::string name;
    std::string stored;
  };
  const Case cases[] = {
      {"lf\n<n>forged", "lf??forged"},
      {"cr\rname", "cr?name"},
      {"crlf\r\nname", "crlf??name"},
      {"tab\tbell\a esc\x1b del\x7f", "tab?bell? esc? del?"},
      {"size<r>9.00 GB", "size?9.00 GB"},
      {"<n>", "?"},
      {"a<b>c<r", "a<b>c<r"},
      {"żółw", "żółw"},
  };
  TempDir tree;
  std::vector<TreeItem> items;
  std::map<std::string, std::string> expected;  // path -> size, as the tags give them
  std::size_t changed = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    items.push_back({"files/" + c.name, i + 1});
    items.push_back({"folders/" + c.name + "/in", 100 + i});
    expected["files\\" + c.stored] = TagValue(SizeText(i + 1, "."), "<r>");
    expected["folders\\" + c.stored + "\\in"] = TagValue(SizeText(100 + i, "."), "<r>");
    if (c.stored != c.name) changed += 2;
  }
  MakeTree(tree.path(), items);

  const Scanned scanned = ScanWithReport(tree.path());
  // A catalog file of these lines reads back as the same lines.
  EXPECT_EQ(SplitLines(JoinLines(scanned.lines)), scanned.lines);
  std::map<std::string, std::string> listed;
  for (const std::string& line : scanned.lines) {
    listed[TagValue(line, "<n>")] = TagValue(line, "<r>");
  }
  EXPECT_EQ(scanned.lines.size(), 2 * std::size(cases));
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(scanned.report.renamedNames, changed);
}

// The folder "two\nfiles" counts once although three files below it are listed, and "b\n" counts
// as well, which gives 2. "empty\n" holds no file, and "filtered\n" and "y\n.tmp" are dropped by
// the skip filter for "tmp", so none of them counts.
TEST(ReadDiscTree, AChangedFolderNameCountsOnceAndOnlyWhenListed) {
  TempDir tree;
  MakeTree(tree.path(), {{"two\nfiles/a", 1},
                         {"two\nfiles/b\n", 1},
                         {"two\nfiles/sub/c", 1},
                         {"empty\n/", 0},
                         {"filtered\n/x.tmp", 1},
                         {"y\n.tmp", 1}});
  Scanned scanned = ScanWithReport(tree.path(), Filtered(false, {"tmp"}));
  std::sort(scanned.lines.begin(), scanned.lines.end());
  EXPECT_EQ(scanned.lines,
            (Lines{"<n>two?files\\a</n><r>1.00 B</r>", "<n>two?files\\b?</n><r>1.00 B</r>",
                   "<n>two?files\\sub\\c</n><r>1.00 B</r>"}));
  EXPECT_EQ(scanned.report.renamedNames, 2u);
}

// Sanitizing happens on the names as converted into the given code page, so the expected line is
// written in that code page's bytes. The folder and the file each count as one change.
TEST(ReadDiscTree, NamesAreSanitizedInTheCatalogCodePage) {
  TempDir tree;
  MakeTree(tree.path(), {{"żółw\n/ryba\r.txt", 1}});
  const Scanned scanned = ScanWithReport(tree.path(), {}, CodePage("CP1250"));
  EXPECT_EQ(scanned.lines, (Lines{"<n>\xbf\xf3\xb3w?\\ryba?.txt</n><r>1.00 B</r>"}));
  EXPECT_EQ(scanned.report.renamedNames, 2u);
}

// 4000 levels of "d" give a relative path of 8000 bytes ("d\\" per level) at the bottom.
constexpr int kChainDepth = 4000;

// The entry names of an open folder in directory order.
std::vector<std::string> NamesIn(int folderFd) {
  std::vector<std::string> names;
  // fdopendir hands the descriptor over to the stream, and closedir closes it; duplicating first
  // leaves the caller's folderFd open.
  DIR* const folder = ::fdopendir(::dup(folderFd));
  if (folder == nullptr) {
    ADD_FAILURE() << "cannot list a folder of the chain";
    return names;
  }
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(folder);
  return names;
}

// Opened relative to a parent descriptor, so each call names a single entry and no long path is
// ever built. O_DIRECTORY makes the call fail unless the entry is a folder.
FileDescriptor OpenFolderAt(int parent, const char* name) {
  return FileDescriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// A chain of folders named "d", kChainDepth deep below a folder. Every tenth level k holds
// "<k>a", made before its "d", and "<k>z", made after, both k bytes long, so that whatever order
// the file system lists them in, many levels have entries left after their folder. Paths
// through the chain are too long for the system, so it is made, listed and removed one level at
// a time.
class FolderChain {
 public:
  // The loop stops early if a level cannot be opened. Level kChainDepth gets no "d", so opening
  // "d" there fails and ends the loop at the bottom. Levels 0, 10, … 4000 hold files, 401 levels
  // with two files each, which gives the 802 lines the test expects.
  explicit FolderChain(const std::string& root) : root_(root) {
    FileDescriptor folder = OpenFolderAt(AT_FDCWD, root.c_str());
    for (int k = 0; k <= kChainDepth && folder.valid(); ++k) {
      const bool withFiles = k % 10 == 0;
      if (withFiles) makeFile(folder.get(), std::to_string(k) + "a", k);
      if (k < kChainDepth) {
        EXPECT_EQ(::mkdirat(folder.get(), "d", 0755), 0);
      }
      if (withFiles) makeFile(folder.get(), std::to_string(k) + "z", k);
      folder = OpenFolderAt(folder.get(), "d");
    }
  }

  FolderChain(const FolderChain&) = delete;
  FolderChain& operator=(const FolderChain&) = delete;

  // The destructor first goes down to the bottom, counting depth. Then it works upward through
  // "..", removing every entry of each level. By then the "d" below has already been emptied, so
  // AT_REMOVEDIR can take it.
  ~FolderChain() {
    FileDescriptor folder = OpenFolderAt(AT_FDCWD, root_.c_str());
    int depth = 0;
    for (FileDescriptor child; (child = OpenFolderAt(folder.get(), "d")).valid(); ++depth) {
      folder = std::move(child);
    }
    for (; folder.valid(); --depth) {
      for (const std::string& name : NamesIn(folder.get())) {
        ::unlinkat(folder.get(), name.c_str(), name == "d" ? AT_REMOVEDIR : 0);
      }
      // Stopping at depth 0 keeps the walk from climbing above root_.
      if (depth == 0) break;
      folder = OpenFolderAt(folder.get(), "..");
    }
  }

  // The listing a walk should give, from each level's own order.
  Lines expectedListing() const {
    std::vector<std::vector<std::string>> levels;
    FileDescriptor folder = OpenFolderAt(AT_FDCWD, root_.c_str());
    for (int k = 0; k <= kChainDepth && folder.valid(); ++k) {
      levels.push_back(NamesIn(folder.get()));
      folder = OpenFolderAt(folder.get(), "d");
    }
    std::string prefix;
    for (std::size_t k = 0; k < levels.size(); ++k) prefix += "d\\";
    const auto line = [&](std::size_t k, const std::string& name) {
      return "<n>" + prefix.substr(0, 2 * k) + name + "</n>" + SizeText(k, ".");
    };
    // Pre-order: each level's entries before its folder on the way down, the rest on the way up.
    Lines lines;
    std::vector<std::size_t> folderAt(levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k) {
      const auto& names = levels[k];
      // At the bottom level there is no "d", so find returns the name count and all of that
      // level's names are emitted on the way down.
      folderAt[k] =
          static_cast<std::size_t>(std::find(names.begin(), names.end(), "d") - names.begin());
      // Example: if level 0 lists [0z, d, 0a], then "0z" comes before everything deeper and "0a"
      // comes after all the deeper levels.
      for (std::size_t i = 0; i < folderAt[k] && i < names.size(); ++i) {
        lines.push_back(line(k, names[i]));
      }
    }
    // Counts down over an unsigned index without wrapping below zero.
    for (std::size_t k = levels.size(); k-- > 0;) {
      for (std::size_t i = folderAt[k] + 1; i < levels[k].size(); ++i) {
        lines.push_back(line(k, levels[k][i]));
      }
    }
    return lines;
  }

 private:
  static void makeFile(int folderFd, const std::string& name, int size) {
    const FileDescriptor file(
        ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    EXPECT_TRUE(file.valid());
    // ftruncate gives the file its size of k bytes without writing any data.
    EXPECT_EQ(::ftruncate(file.get(), size), 0);
  }

  std::string root_;
};

// Lowers the process's limit of open descriptors for the object's life.
class DescriptorLimit {
 public:
  // Only the soft limit is lowered; the hard limit is kept, and the destructor restores the saved
  // values.
  explicit DescriptorLimit(rlim_t soft) {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = soft;
    EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  }
  DescriptorLimit(const DescriptorLimit&) = delete;
  DescriptorLimit& operator=(const DescriptorLimit&) = delete;
  ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  rlimit saved_{};
};

// The lowest limit of descriptors that leaves just `spare` descriptor numbers unused below it.
rlim_t LimitLeaving(int spare) {
  std::set<int> used;
  DIR* const listing = ::opendir("/proc/self/fd");
  EXPECT_NE(listing, nullptr);
  if (listing == nullptr) return 64;
  while (const dirent* entry = ::readdir(listing)) {
    if (entry->d_name[0] != '.') used.insert(std::atoi(entry->d_name));
  }
  used.erase(::dirfd(listing));
  ::closedir(listing);
  int limit = 0;
  for (int unused = 0; unused < spare; ++limit) {
    if (!used.contains(limit)) ++unused;
  }
  return static_cast<rlim_t>(limit);
}

TEST(ReadDiscTree, ADeepChainIsListedWholeWithFewDescriptors) {
  TempDir tree;
  const FolderChain chain(tree.path());
  const Lines expected = chain.expectedListing();
  // 401 levels with files, two files each, give 802 expected lines.
  ASSERT_EQ(expected.size(), 2u * (kChainDepth / 10 + 1));
  // A limit of 64, and one that leaves the walk only the two descriptors it cannot do without.
  const rlim_t limits[] = {64, LimitLeaving(2)};
  for (const rlim_t limit : limits) {
    SCOPED_TRACE(limit);
    Scanned scanned;
    {
      // The limit is restored at the end of this block, before the results are checked.
      const DescriptorLimit lowered(limit);
      scanned = ScanWithReport(tree.path());
    }
    // The lines are too long to print: the first difference is told by its place.
    EXPECT_EQ(scanned.lines.size(), expected.size());
    // When every line matches, the mismatch lies at the end, so its index equals the size; only
    // that index is printed, never the lines.
    const auto difference =
        std::mismatch(scanned.lines.begin(), scanned.lines.end(), expected.begin(), expected.end());
    EXPECT_EQ(difference.first - scanned.lines.begin(),
              scanned.lines.end() - scanned.lines.begin());
    EXPECT_TRUE(scanned.report.unreadableFolders.empty());
  }
}

// A tree wide enough to be walked on two threads: files and folders mixed in the folder read,
// folders of every size below it, empty ones among them.
std::vector<TreeItem> WideTree() {
  std::vector<TreeItem> items;
  for (int i = 0; i < 40; ++i) {
    const std::string folder = "d" + std::to_string(i) + "/";
    items.push_back({"f" + std::to_string(i) + ".txt", static_cast<std::uint64_t>(i) * 1000});
    if (i % 7 == 3) {
      items.push_back({folder, 0});
      continue;
    }
    for (int j = 0; j < i % 5; ++j) {
      items.push_back({folder + "a" + std::to_string(j), static_cast<std::uint64_t>(j)});
    }
    items.push_back({folder + "sub/deeper/x", static_cast<std::uint64_t>(i)});
    items.push_back({folder + "sub/y", 4096});
  }
  return items;
}

TEST(ReadDiscTree, AWideTreeIsListedInOrderAsOneWalkWouldList) {
  TempDir tree;
  MakeTree(tree.path(), WideTree());
  const Lines expected = ExpectedListing(tree.path());
  ASSERT_GT(expected.size(), 100u);
  // Appended after what the list held; events only ever on the calling thread.
  const std::thread::id caller = std::this_thread::get_id();
  bool elsewhere = false;
  DiscScan scan;
  // Records whether the event callback ever runs on a thread other than the test's.
  scan.processEvents = [&] { elsewhere = elsewhere || std::this_thread::get_id() != caller; };
  // The list already holds "kept", so the check that follows shows the walk appends after it
  // rather than replacing it.
  PackedLines packed{"kept"};
  const ScanReport report = ReadDiscTree(tree.path(), scan, CodePage("UTF-8"), packed);
  ASSERT_EQ(packed.size(), expected.size() + 1);
  EXPECT_EQ(packed[0], "kept");
  EXPECT_TRUE(std::equal(packed.begin() + 1, packed.end(), expected.begin()));
  EXPECT_FALSE(elsewhere);
  EXPECT_EQ(report.renamedNames, 0u);
  EXPECT_TRUE(report.unreadableFolders.empty());
  // A list of separate strings gets the same lines.
  EXPECT_EQ(Scan(tree.path()), expected);
}

TEST(ReadDiscTree, ReportsOfAWideTreeComeInTheOrderMet) {
  TempDir tree;
  std::vector<TreeItem> items = WideTree();
  // Changed names of folders directly in the folder read count only when a file below is listed.
  items.push_back({"renamed\n/sub/z", 1});
  items.push_back({"renamed empty\n/sub/", 0});
  MakeTree(tree.path(), items);
  // d31 is one of the empty folders (31 % 7 == 3) and is still reported when unreadable. d12/sub
  // and d30/sub/deeper check reports from below the top level.
  const std::vector<std::string> closed = {"d5", "d12/sub", "d30/sub/deeper", "d31"};
  std::vector<std::unique_ptr<UnreadableFolder>> locks;
  for (const std::string& folder : closed) {
    locks.push_back(std::make_unique<UnreadableFolder>(tree / folder));
    if (!locks.back()->holds()) GTEST_SKIP() << "folders stay readable here";
  }
  // The order met: the folders of the folder read in directory order.
  std::vector<std::string> expected;
  for (const auto& entry : fs::directory_iterator(tree.path())) {
    const std::string name = entry.path().filename().string();
    // Taken by value so that replacing the separators leaves `closed` unchanged. For each
    // top-level name in directory order, the matching closed folders are added in the order of
    // `closed`.
    for (std::string folder : closed) {
      if (folder != name && !folder.starts_with(name + "/")) continue;
      std::replace(folder.begin(), folder.end(), '/', '\\');
      expected.push_back(folder);
    }
  }
  const Scanned scanned = ScanWithReport(tree.path());
  EXPECT_EQ(scanned.report.unreadableFolders, expected);
  EXPECT_EQ(scanned.report.renamedNames, 1u);
  // Nothing below the unreadable d5 may be listed.
  EXPECT_EQ(std::count_if(scanned.lines.begin(), scanned.lines.end(),
                          [](const std::string& line) { return line.starts_with("<n>d5\\"); }),
            0);
}

TEST(ReadDiscTree, AWideTreeIsListedWholeWithFewDescriptors) {
  TempDir tree;
  MakeTree(tree.path(), WideTree());
  const Lines expected = ExpectedListing(tree.path());
  // Each run gets a limit that leaves only 2, 3 or 4 free descriptor numbers, and the lines must
  // still come in full walk order.
  for (const int spare : {2, 3, 4}) {
    SCOPED_TRACE(spare);
    Scanned scanned;
    {
      const DescriptorLimit lowered(LimitLeaving(spare));
      scanned = ScanWithReport(tree.path());
    }
    EXPECT_EQ(scanned.lines, expected);
    EXPECT_TRUE(scanned.report.unreadableFolders.empty());
  }
}

TEST(PassesReadFilter, ReadOnlyListed) {
  const CodePage utf8("UTF-8");
  const ReadFilter jpg{true, true, {"jpg"}};
  EXPECT_TRUE(PassesReadFilter("PHOTO.JPG", jpg, utf8));
  EXPECT_FALSE(PassesReadFilter("a.jpeg", jpg, utf8));
  EXPECT_FALSE(PassesReadFilter("README", jpg, utf8));
  // An item typed in capitals never matches: only the file's extension is lower-cased.
  const ReadFilter upper{true, true, {"JPG"}};
  // Only the file's extension is lower-cased, so an item in capitals matches neither upper- nor
  // lower-case names.
  EXPECT_FALSE(PassesReadFilter("PHOTO.JPG", upper, utf8));
  EXPECT_FALSE(PassesReadFilter("photo.jpg", upper, utf8));
}

TEST(PassesReadFilter, SkipListed) {
  const CodePage utf8("UTF-8");
  const ReadFilter txt{true, false, {"txt"}};
  EXPECT_TRUE(PassesReadFilter("README", txt, utf8));
  // Only the last extension counts: "a.TXT.bak" has "bak" and is kept.
  EXPECT_TRUE(PassesReadFilter("a.TXT.bak", txt, utf8));
  EXPECT_FALSE(PassesReadFilter("Notes.TXT", txt, utf8));
}

TEST(PassesReadFilter, EmptyItemMatchesNamesWithoutExtension) {
  const CodePage utf8("UTF-8");
  const ReadFilter bare{true, true, {""}};
  EXPECT_TRUE(PassesReadFilter("README", bare, utf8));
  // A name ending in a dot counts as having an empty extension.
  EXPECT_TRUE(PassesReadFilter("ends.", bare, utf8));
  EXPECT_FALSE(PassesReadFilter("a.txt", bare, utf8));
}

TEST(PassesReadFilter, OffTakesEverythingAndPolishLettersFold) {
  const CodePage utf8("UTF-8");
  EXPECT_TRUE(PassesReadFilter("a.jpeg", ReadFilter{false, true, {"jpg"}}, utf8));
  // Lower-casing also covers Polish letters, so "ŻÓŁW" matches the item "żółw".
  EXPECT_TRUE(PassesReadFilter("plik.ŻÓŁW", ReadFilter{true, true, {"żółw"}}, utf8));
}

TEST(VolumeFolder, FoldersAndMountedDevices) {
  TempDir dir;
  const std::string mounted = dir / "disc with blank/";
  fs::create_directories(mounted);
  // In the mount table, spaces in the mount point are written as the octal escape \040.
  WriteFile(dir / "mounts", "/dev/sda1 / ext4 rw 0 0\n/dev/sr0 " + dir.path() +
                                "disc\\040with\\040blank iso9660 ro 0 0\n");
  // An existing folder is returned as it stands. A device listed in the table gives its decoded
  // mount point with a final "/". An unlisted device, a missing folder or a missing table each
  // give nullopt.
  EXPECT_EQ(VolumeFolder(dir.path(), dir / "mounts"), dir.path());
  EXPECT_EQ(VolumeFolder("/dev/sr0", dir / "mounts"), mounted);
  EXPECT_EQ(VolumeFolder("/dev/sr1", dir / "mounts"), std::nullopt);
  EXPECT_EQ(VolumeFolder(dir / "missing/", dir / "mounts"), std::nullopt);
  EXPECT_EQ(VolumeFolder("/dev/sr0", dir / "no-such-table"), std::nullopt);
}

}  // namespace
}  // namespace spinfolio::test
