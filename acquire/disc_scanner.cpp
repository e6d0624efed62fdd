// Reading a disc's directory tree into content entries.

#include "acquire/disc_scanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "acquire/mounts_table.h"
#include "common/file_descriptor.h"
#include "common/progress_ticker.h"
#include "platform/code_page.h"

namespace spinfolio {

bool PassesReadFilter(std::string_view fileName, const ReadFilter& filter,
                      const CodePage& codePage) {
  if (!filter.enabled) return true;
  const std::size_t dot = fileName.rfind('.');
  const std::string extension =
      dot == std::string_view::npos ? std::string() : codePage.lower(fileName.substr(dot + 1));
  const bool listed = std::find(filter.extensions.begin(), filter.extensions.end(), extension) !=
                      filter.extensions.end();
  return filter.readOnlyListed ? listed : !listed;
}

std::string SizeText(std::uint64_t size, std::string_view decimalSeparator) {
  const double v = static_cast<double>(size);
  double number = v;
  const char* unit = "B";
  if (v >= 1073741824.0) {
    number = v / 1073741824.0;
    unit = "GB";
  } else if (v >= 1048576.0) {
    number = v / 1048576.0;
    unit = "MB";
  } else if (v >= 1024.0) {
    number = v / 1024.0;
    unit = "KB";
  }
  char digits[64];
  const int length = std::snprintf(digits, sizeof digits, "%.2f", number);
  std::string text;
  text.reserve(static_cast<std::size_t>(length) + 16);
  text += "<r>";
  for (int i = 0; i < length; ++i) {
    // snprintf follows the C locale of the process; the separator is put in here.
    if (digits[i] == '.' || digits[i] == ',') {
      text += decimalSeparator;
    } else {
      text += digits[i];
    }
  }
  text += ' ';
  text += unit;
  text += "</r>";
  return text;
}

namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// The length of the content-line tag that text starts with, or 0.
std::size_t TagLengthAt(std::string_view text) {
  for (const std::string_view tag : {"<n>", "</n>", "<r>", "</r>"}) {
    if (text.starts_with(tag)) return tag.size();
  }
  return 0;
}

}  // namespace

bool SanitizeName(std::string& text, std::size_t from) {
  std::size_t first = from;
  while (first < text.size() && !IsControl(text[first]) && text[first] != '<') ++first;
  if (first == text.size()) return false;
  // Rare: the rest is copied with the replacements made.
  std::string tail;
  bool replaced = false;
  for (std::string_view rest = std::string_view(text).substr(first); !rest.empty();) {
    const std::size_t length = IsControl(rest.front()) ? 1 : TagLengthAt(rest);
    if (length > 0) {
      tail += '?';
      rest.remove_prefix(length);
      replaced = true;
    } else {
      tail += rest.front();
      rest.remove_prefix(1);
    }
  }
  if (replaced) text.replace(first, std::string::npos, tail);
  return replaced;
}

namespace {

// How often a walk lets the window repaint.
constexpr std::chrono::milliseconds kEventInterval{30};

// The most folders a walk keeps open. Below that depth the folder nearest the root is closed,
// the rest of its listing kept in memory, and it is opened again on the way back up.
constexpr std::size_t kOpenFolders = 32;

// How the report names the folder read itself.
constexpr std::string_view kRootPath = "\\";

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

struct CloseDir {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// An entry listed ahead, before its folder was closed.
struct PendingEntry {
  std::string name;
  unsigned char type;
};

// A folder on the path from the folder read down to where the walk stands.
struct Level {
  std::unique_ptr<DIR, CloseDir> stream;  // lists the folder as the walk goes
  FileDescriptor reopened;                // the folder opened again once its stream was closed
  int fd = -1;                            // the folder's descriptor, -1 while it is closed
  std::vector<PendingEntry> pending;      // the entries left when the stream was closed
  std::size_t next = 0;                   // the next of them
  dev_t device = 0;                       // tell the folder when it is opened again
  ino_t inode = 0;
  std::size_t prefixLength = 0;  // the length of the path prefix of its entries
  bool renamed = false;          // its own name was sanitized
  bool reported = false;         // it is among the unreadable folders
};

// What one walk, or one piece of a walk, lists and reports.
struct WalkOutput {
  PackedLines entries;
  ScanReport report;
  // A folder could not be opened for want of descriptors, which a walk on one thread, holding
  // fewer, might have had.
  bool starved = false;
};

class SubtreeSplit;

// A depth-first walk with an explicit stack, so that neither the call stack nor the number of
// open descriptors grows with the depth of the tree.
class TreeWalk {
 public:
  // Without events the walk never lets a window repaint (it runs off the window's thread).
  // The thread index chooses the progress counter the walk counts into.
  TreeWalk(const DiscScan& scan, const CodePage& codePage, ProgressTicker* events,
           std::size_t thread)
      : scan_(scan),
        codePage_(codePage),
        events_(events),
        counter_(scan.progress != nullptr ? &scan.progress->counter(thread) : nullptr) {
    prefix_.reserve(1024);
  }

  // Hands each folder directly in the folder read to the split instead of walking it.
  void splitInto(SubtreeSplit& split) { split_ = &split; }

  // Walks the folder read.
  void run(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    noteStarved(fd);
    if (fd < 0 || !enter(fd, false)) {
      output_.report.unreadableFolders.emplace_back(kRootPath);
      return;
    }
    walkToEnd();
  }

  // Walks the folder of that name in the folder `parentFd`, as a walk of the whole tree would.
  void runBelow(int parentFd, const char* name) {
    if (scan_.progress != nullptr && scan_.progress->cancelled()) return;
    countFolder();
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    noteStarved(fd);
    const bool renamed = appendName(prefix_, name);
    if (fd >= 0) {
      prefix_ += '\\';
      if (enter(fd, renamed)) {
        walkToEnd();
        return;
      }
      prefix_.pop_back();
    }
    output_.report.unreadableFolders.push_back(prefix_);
  }

  // What was listed and reported since the last call.
  WalkOutput takeOutput() { return std::exchange(output_, {}); }

 private:
  void walkToEnd() {
    while (!levels_.empty()) {
      const char* name = nullptr;
      unsigned char type = DT_UNKNOWN;
      if (nextEntry(name, type)) {
        if (scan_.beforeEntry) scan_.beforeEntry();
        if (scan_.progress != nullptr && scan_.progress->cancelled()) {
          levels_.clear();
          return;
        }
        visit(name, type);
      } else {
        leave();
      }
    }
  }

  // Takes over fd (closed on failure) as the folder the walk now stands in.
  bool enter(int fd, bool renamed) {
    std::unique_ptr<DIR, CloseDir> stream(::fdopendir(fd));
    if (!stream) {
      ::close(fd);
      return false;
    }
    Level& level = levels_.emplace_back();
    level.stream = std::move(stream);
    level.fd = fd;
    level.prefixLength = prefix_.size();
    level.renamed = renamed;
    if (levels_.size() - firstOpen_ > kOpenFolders) closeShallowest();
    noteFolder();
    return true;
  }

  // The next entry of the folder the walk stands in; false when there is none.
  bool nextEntry(const char*& name, unsigned char& type) {
    Level& level = levels_.back();
    if (!level.stream) {
      if (level.next == level.pending.size()) return false;
      const PendingEntry& entry = level.pending[level.next++];
      name = entry.name.c_str();
      type = entry.type;
      return true;
    }
    for (;;) {
      errno = 0;
      const dirent* entry = ::readdir(level.stream.get());
      if (entry == nullptr) {
        if (errno != 0) reportUnreadable(levels_.size() - 1);
        return false;
      }
      if (IsDotOrDotDot(entry->d_name)) continue;
      name = entry->d_name;
      type = entry->d_type;
      return true;
    }
  }

  void visit(const char* name, unsigned char type) {
    const int folderFd = levels_.back().fd;
    struct stat info {};
    bool stated = false;
    if (type == DT_UNKNOWN) {
      if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return;
      stated = true;
      type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISLNK(info.st_mode) ? DT_LNK : DT_REG;
    }
    if (type == DT_DIR) {
      if (split_ != nullptr && levels_.size() == 1) {
        deferFolder(name);
      } else {
        descend(name);
      }
      return;
    }
    // A file, or any other kind of entry, listed as a file.
    std::uint64_t size = 0;
    if (type == DT_LNK) {
      // The target's size; a dangling link gives 0 and a link to a folder is not followed.
      if (::fstatat(folderFd, name, &info, 0) == 0 && !S_ISDIR(info.st_mode)) {
        size = static_cast<std::uint64_t>(info.st_size);
      }
    } else if (stated || ::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
      size = static_cast<std::uint64_t>(info.st_size);
    }
    if (counter_ != nullptr) counter_->countFile(size);
    if (PassesReadFilter(name, scan_.filter, codePage_)) {
      std::string line;
      line.reserve(prefix_.size() + std::char_traits<char>::length(name) + 32);
      line += "<n>";
      line += prefix_;
      const bool renamed = appendName(line, name);
      line += "</n>";
      line += SizeText(size, scan_.decimalSeparator);
      output_.entries.push_back(line);
      countListed(renamed);
    }
    maybeProcessEvents();
  }

  void descend(const char* name) {
    countFolder();
    const std::size_t parentLength = prefix_.size();
    const int fd = openFolder(name);
    const bool renamed = appendName(prefix_, name);
    if (fd >= 0) {
      prefix_ += '\\';
      if (enter(fd, renamed)) return;
      prefix_.pop_back();
    }
    output_.report.unreadableFolders.push_back(prefix_);
    prefix_.resize(parentLength);
  }

  // Opens a folder of the current one; when the process is out of descriptors, folders nearer
  // the root are closed to make room.
  int openFolder(const char* name) {
    for (;;) {
      const int fd =
          ::openat(levels_.back().fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd >= 0 || (errno != EMFILE && errno != ENFILE)) return fd;
      if (!closeShallowest()) {
        noteStarved(fd);
        return fd;
      }
    }
  }

  // Notes an open that failed for want of descriptors.
  void noteStarved(int fd) {
    if (fd < 0 && (errno == EMFILE || errno == ENFILE)) output_.starved = true;
  }

  // Closes the open folder nearest the root, never the one the walk stands in, reading the rest
  // of its listing first. False when there is none to close.
  bool closeShallowest() {
    if (firstOpen_ + 1 >= levels_.size()) return false;
    const std::size_t index = firstOpen_++;
    Level& level = levels_[index];
    struct stat info {};
    if (::fstat(level.fd, &info) == 0) {
      level.device = info.st_dev;
      level.inode = info.st_ino;
    }
    if (level.stream) {
      for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(level.stream.get());
        if (entry == nullptr) {
          if (errno != 0) reportUnreadable(index);
          break;
        }
        if (!IsDotOrDotDot(entry->d_name)) level.pending.push_back({entry->d_name, entry->d_type});
      }
      level.stream.reset();
    }
    level.reopened = FileDescriptor();
    level.fd = -1;
    return true;
  }

  // Leaves the folder the walk stands in. A closed parent is opened again through "..", and
  // must be the same folder; otherwise its remaining entries are lost and it is reported, and
  // the next one up is tried.
  void leave() {
    const Level finished = std::move(levels_.back());
    levels_.pop_back();
    std::string up = "..";
    while (!levels_.empty() && levels_.back().fd < 0) {
      const std::size_t index = levels_.size() - 1;
      if (reopen(levels_.back(), finished.fd, up)) {
        firstOpen_ = index;
        break;
      }
      if (errno == EMFILE || errno == ENFILE) output_.starved = true;
      if (levels_.back().next < levels_.back().pending.size()) reportUnreadable(index);
      levels_.pop_back();
      up += "/..";
    }
    countedLevels_ = std::min(countedLevels_, levels_.size());
    prefix_.resize(levels_.empty() ? 0 : levels_.back().prefixLength);
    if (!levels_.empty()) noteFolder();
  }

  void countFolder() {
    if (counter_ != nullptr) counter_->countFolder();
  }

  // Tells the progress which folder the walk now stands in.
  void noteFolder() {
    if (scan_.progress != nullptr) scan_.progress->noteFolder(prefix_);
  }

  static bool reopen(Level& level, int below, const std::string& up) {
    FileDescriptor fd(::openat(below, up.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || info.st_dev != level.device ||
        info.st_ino != level.inode) {
      return false;
    }
    level.fd = fd.get();
    level.reopened = std::move(fd);
    return true;
  }

  // Names the folder at the index among the unreadable ones, once.
  void reportUnreadable(std::size_t index) {
    Level& level = levels_[index];
    if (level.reported) return;
    level.reported = true;
    output_.report.unreadableFolders.push_back(
        index == 0 ? std::string(kRootPath) : prefix_.substr(0, level.prefixLength - 1));
  }

  // Counts a listed file's sanitized name, and those of the folders above it not counted yet.
  void countListed(bool renamed) {
    if (renamed) ++output_.report.renamedNames;
    for (; countedLevels_ < levels_.size(); ++countedLevels_) {
      if (levels_[countedLevels_].renamed) ++output_.report.renamedNames;
    }
  }

  // Appends a name in the code page, sanitized; true when that changed it.
  bool appendName(std::string& text, const char* name) const {
    const std::size_t start = text.size();
    if (codePage_.isUtf8()) {
      text += name;
    } else {
      text += codePage_.fromNative(name);
    }
    return SanitizeName(text, start);
  }

  // The clock is looked at every 16 files, the hook called when 30 ms have passed.
  void maybeProcessEvents() {
    if ((++filesSinceCheck_ & 15u) == 0 && events_ != nullptr) events_->tick();
  }

  void deferFolder(const char* name);

  const DiscScan& scan_;
  const CodePage& codePage_;
  ProgressTicker* events_;
  ScanProgress::Counter* counter_;
  SubtreeSplit* split_ = nullptr;
  unsigned filesSinceCheck_ = 0;
  std::vector<Level> levels_;
  std::size_t firstOpen_ = 0;      // levels below this index are closed, the others open
  std::size_t countedLevels_ = 0;  // levels below this index had their names counted
  std::string prefix_;             // the path of the current folder, ending in "\", or empty
  WalkOutput output_;
};

// A folder directly in the folder read, walked whole on whichever thread takes it.
struct Subtree {
  std::string name;
  WalkOutput output;
  std::exception_ptr failure;
  bool done = false;
};

// A walk on two threads. The calling thread lists the folder read and hands each folder in it
// over as a subtree; a helper thread and the calling thread walk the subtrees in turn, and the
// calling thread splices their lines, in order, between the lines of the folder read.
class SubtreeSplit {
 public:
  SubtreeSplit(const DiscScan& scan, const CodePage& codePage, int rootFd)
      : scan_(scan), codePage_(codePage), rootFd_(rootFd) {}
  SubtreeSplit(const SubtreeSplit&) = delete;
  SubtreeSplit& operator=(const SubtreeSplit&) = delete;
  ~SubtreeSplit() { stop(); }

  // The folder read listed so far, then a subtree to walk.
  void defer(WalkOutput before, const char* name) {
    {
      const std::lock_guard lock(mutex_);
      segments_.push_back(std::move(before));
      subtrees_.push_back({name, {}, {}, false});
    }
    // A second subtree is worth a second thread.
    if (subtrees_.size() == 2 && !helper_.joinable() && !helperRefused_) {
      try {
        helper_ = std::jthread([this](const std::stop_token& stopped) { help(stopped); });
      } catch (const std::system_error&) {
        // No thread to be had: the calling thread walks every subtree.
        helperRefused_ = true;
      }
    }
    ready_.notify_one();
  }

  // Splices the pieces in order into the output, the rest of the folder read last, walking
  // subtrees on this thread while the helper is busy. False, with the output incomplete, when a
  // piece was starved of descriptors.
  bool finish(WalkOutput rest, ProgressTicker& events, PackedLines& entries, ScanReport& report) {
    std::unique_lock lock(mutex_);
    segments_.push_back(std::move(rest));
    listed_ = true;
    ready_.notify_all();
    for (std::size_t piece = 0; piece < segments_.size(); ++piece) {
      if (segments_[piece].starved) return false;
      splice(segments_[piece], entries, report);
      if (piece == subtrees_.size()) break;
      Subtree& subtree = subtrees_[piece];
      while (!subtree.done) {
        if (next_ < subtrees_.size()) {
          walk(lock, next_++, &events);
        } else {
          done_.wait_for(lock, kEventInterval);
          lock.unlock();
          events.tick();
          lock.lock();
        }
      }
      if (subtree.failure) std::rethrow_exception(subtree.failure);
      if (subtree.output.starved) return false;
      splice(subtree.output, entries, report);
    }
    return true;
  }

 private:
  void help(const std::stop_token& stopped) {
    std::unique_lock lock(mutex_);
    while (!stopped.stop_requested()) {
      if (next_ < subtrees_.size()) {
        walk(lock, next_++, nullptr);
      } else if (listed_) {
        return;
      } else {
        ready_.wait(lock);
      }
    }
  }

  // Walks a subtree with the lock released; subtrees_ is a deque, so the subtree stays in place
  // while others are added.
  void walk(std::unique_lock<std::mutex>& lock, std::size_t index, ProgressTicker* events) {
    Subtree& subtree = subtrees_[index];
    lock.unlock();
    try {
      // The calling thread walks with events and counts into the first counter.
      TreeWalk walk(scan_, codePage_, events, events != nullptr ? 0 : 1);
      walk.runBelow(rootFd_, subtree.name.c_str());
      subtree.output = walk.takeOutput();
    } catch (...) {
      subtree.failure = std::current_exception();
    }
    lock.lock();
    subtree.done = true;
    done_.notify_all();
  }

  static void splice(WalkOutput& piece, PackedLines& entries, ScanReport& report) {
    entries.append(std::move(piece.entries));
    report.renamedNames += piece.report.renamedNames;
    for (std::string& folder : piece.report.unreadableFolders) {
      report.unreadableFolders.push_back(std::move(folder));
    }
    piece = {};
  }

  void stop() {
    if (!helper_.joinable()) return;
    {
      const std::lock_guard lock(mutex_);
      helper_.request_stop();
    }
    ready_.notify_all();
    helper_.join();
  }

  const DiscScan& scan_;
  const CodePage& codePage_;
  const int rootFd_;
  std::mutex mutex_;
  std::condition_variable ready_;  // a subtree was added, or the folder read is listed
  std::condition_variable done_;   // a subtree was walked
  std::deque<WalkOutput> segments_;
  std::deque<Subtree> subtrees_;
  std::size_t next_ = 0;  // the first subtree no thread took yet
  bool listed_ = false;   // the folder read is listed to its end
  bool helperRefused_ = false;
  std::jthread helper_;
};

void TreeWalk::deferFolder(const char* name) { split_->defer(takeOutput(), name); }

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Canonical(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

}  // namespace

ScanReport ReadDiscTree(const std::string& folder, const DiscScan& scan, const CodePage& codePage,
                        PackedLines& entries) {
  ProgressTicker events(scan.processEvents, kEventInterval);
  if (std::thread::hardware_concurrency() >= 2) {
    FileDescriptor rootFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.valid()) {
      PackedLines listed;
      ScanReport report;
      SubtreeSplit split(scan, codePage, rootFd.get());
      TreeWalk walk(scan, codePage, &events, 0);
      walk.splitInto(split);
      walk.run(folder);
      if (split.finish(walk.takeOutput(), events, listed, report)) {
        entries.append(std::move(listed));
        return report;
      }
    }
    // Short of descriptors: the tree is walked again on this thread alone, which needs fewer.
    if (scan.progress != nullptr) {
      if (scan.progress->cancelled()) return {};
      scan.progress->restart();
    }
  }
  TreeWalk walk(scan, codePage, &events, 0);
  walk.run(folder);
  WalkOutput output = walk.takeOutput();
  entries.append(std::move(output.entries));
  return std::move(output.report);
}

ScanReport ReadDiscTree(const std::string& folder, const DiscScan& scan, const CodePage& codePage,
                        Lines& entries) {
  PackedLines packed;
  ScanReport report = ReadDiscTree(folder, scan, codePage, packed);
  entries.reserve(entries.size() + packed.size());
  for (const std::string_view line : packed) entries.emplace_back(line);
  return report;
}

std::optional<std::string> VolumeFolder(const std::string& driveRoot,
                                        const std::string& mountsTable) {
  if (driveRoot.empty()) return std::nullopt;
  if (IsFolder(driveRoot)) return driveRoot;
  // A device: its most recent mount wins, as the kernel lists mounts in order.
  const std::string device = Canonical(driveRoot);
  std::optional<std::string> mountPoint;
  for (MountEntry& mount : ReadMountsTable(mountsTable)) {
    if (mount.source == driveRoot || Canonical(mount.source) == device) {
      mountPoint = std::move(mount.mountPoint);
    }
  }
  if (!mountPoint || !IsFolder(*mountPoint)) return std::nullopt;
  if (mountPoint->back() != '/') *mountPoint += '/';
  return mountPoint;
}

}  // namespace spinfolio
