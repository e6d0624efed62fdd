// libspinfolio_file_faults.so: counts the file operations under chosen folders and fails the n-th
// (file_faults.h). Each wrapper decides on the operation, then calls the next definition of the
// same function (the C library's, or a sanitizer's interceptor in front of it).

#include "tests/support/file_faults/file_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// None means counting only: no operation is failed.
enum class Action { None, Kill, Enospc, Eacces, Eio };

// Whether an operation takes room on the disk, and so fails once the disk is full.
enum class Room { Free, Takes };

// Replaced as a whole on each arm; roots hold each root's normalized form and, where it differs,
// its resolved form.
struct Settings {
  std::vector<std::string> roots;
  std::vector<std::string> ops;  // empty: every operation
  long at = 0;
  Action action = Action::None;
};

// One instance serves every wrapper, and each field is used under mutex. counted and points grow
// with each counted operation. diskFull, once set, stays set until the next arm or disarm. fdPaths
// is indexed by descriptor number.
struct State {
  std::mutex mutex;
  Settings settings;
  long counted = 0;
  bool fired = false;
  bool diskFull = false;
  int logFd = -1;
  std::vector<std::string> points;
  std::vector<std::string> fdPaths;  // by descriptor: the path of a file opened under a root
  // Searched linearly by FILE pointer on each stream call.
  std::vector<std::pair<FILE*, std::string>> streams;
};

State& Shared() {
  // Leaking the state keeps it valid for wrappers that run from static destructors or atexit
  // handlers.
  static State* const state = new State;  // never destroyed: used until the process ends
  return *state;
}

// Read without the lock as each wrapper's fast exit; the release stores in arm and disarm pair
// with the acquire loads.
std::atomic<bool> gActive{false};

template <typename Function>
Function Next(const char* name) {
  // RTLD_NEXT finds the next definition after this library in lookup order, so a wrapper reaches
  // the real function rather than itself.
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Each wrapper caches its lookup in a static of its own. A missing function fails with ENOSYS and
// -1, so the macro fits only functions that report errors that way.
#define NEXT(name, type)                      \
  static const auto next = Next<type>(#name); \
  if (next == nullptr) {                      \
    errno = ENOSYS;                           \
    return -1;                                \
  }

// Empty parts are dropped: "a::b:" gives {"a", "b"}, and empty text gives an empty list.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    // npos is clamped to the size, so a last part with no separator after it is taken whole.
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) parts.emplace_back(text.substr(0, end));
    // The clamp keeps the prefix removal within the text once no separator is left.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

// Collapses "//", "." and ".." without looking at the disk: the last name may be a link, and the
// operation acts on the link.
std::string Normalized(std::string_view path) {
  // For example "/a//b/./c/../d" collects a, b and c, drops c at "..", adds d, and gives "/a/b/d";
  // a ".." at the top is ignored, so "/../x" gives "/x".
  std::vector<std::string_view> names;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  std::string result;
  for (const std::string_view name : names) result.append("/").append(name);
  // A path that collapses to nothing, such as "" or "/.", gives "/".
  return result.empty() ? "/" : result;
}

// AT_FDCWD means the working folder; any other descriptor's folder is read from its /proc/self/fd
// link. Failure gives an empty string. readlink adds no terminator, so the returned length bounds
// the string.
std::string FolderOfDescriptor(int fd) {
  if (fd == AT_FDCWD) {
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
  }
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer);
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

// A null path or an unknown folder gives an empty path, which UnderRoots rejects; a relative path
// is joined to its folder before normalizing.
std::string AbsolutePath(int folderFd, const char* path) {
  if (path == nullptr) return {};
  if (path[0] == '/') return Normalized(path);
  const std::string folder = FolderOfDescriptor(folderFd);
  if (folder.empty()) return {};
  return Normalized(folder + "/" + path);
}

// Matches at a name boundary: root "/r" matches "/r" and "/r/x" but not "/rx", and root "/"
// matches every absolute path.
bool UnderRoots(const Settings& settings, const std::string& path) {
  if (path.empty()) return false;
  return std::any_of(
      settings.roots.begin(), settings.roots.end(), [&path](const std::string& root) {
        return path == root ||
               (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                (root == "/" || path[root.size()] == '/'));
      });
}

// An empty list selects every operation name.
bool Counts(const Settings& settings, std::string_view op) {
  return settings.ops.empty() ||
         std::find(settings.ops.begin(), settings.ops.end(), op) != settings.ops.end();
}

// known is false only for a name outside the list; a null or empty name is known and means None.
Action ParseAction(const char* text, bool* known) {
  *known = true;
  const std::string_view name = text != nullptr ? text : "";
  if (name.empty()) return Action::None;
  if (name == "kill") return Action::Kill;
  if (name == "enospc") return Action::Enospc;
  if (name == "eacces") return Action::Eacces;
  if (name == "eio") return Action::Eio;
  *known = false;
  return Action::None;
}

// The real write is called directly because this runs with the mutex held. The library's own write
// wrapper would lock the same non-recursive mutex again while looking up the descriptor.
void AppendLog(State& state, long n, std::string_view point) {
  if (state.logFd < 0) return;
  static const auto write = Next<ssize_t (*)(int, const void*, size_t)>("write");
  const std::string line = std::to_string(n) + " " + std::string(point) + "\n";
  // The result is ignored, so a failed log write is lost.
  if (write != nullptr) (void)write(state.logFd, line.data(), line.size());
}

// The decision on one operation. Returns 0 to let it happen, or the error it fails with.
int Decide(std::string_view op, const std::string& path, Room room,
           std::string_view secondPath = {}) {
  // The order is: filter by name, number the operation, record it, then act on it.
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  const Settings& settings = state.settings;
  // Unselected operations are not counted, yet once the disk is full those that take room still
  // fail with ENOSPC.
  if (!Counts(settings, op)) return state.diskFull && room == Room::Takes ? ENOSPC : 0;
  // Numbering is 1-based and only grows, so each at matches at most once; an at of 0, or one past
  // the total, never fires.
  const long n = ++state.counted;
  std::string point = std::string(op) + " " + path;
  if (!secondPath.empty()) point.append(" ").append(secondPath);
  // The point is logged before any action, so a killed child still leaves its last point in the
  // log.
  AppendLog(state, n, point);
  state.points.push_back(std::move(point));
  if (n == settings.at && settings.action != Action::None) {
    state.fired = true;
    switch (settings.action) {
      case Action::Kill:
        ::raise(SIGKILL);
        return EINTR;  // not reached
      case Action::Enospc:
        // From here on, every operation under the roots that takes room fails with ENOSPC. With at
        // 3, operation 3 fails, a 10-byte write as operation 4 fails, and an fsync as operation 5
        // passes.
        state.diskFull = true;
        return ENOSPC;
      case Action::Eacces:
        return EACCES;
      case Action::Eio:
        return EIO;
      case Action::None:
        break;
    }
  }
  return state.diskFull && room == Room::Takes ? ENOSPC : 0;
}

// A path operation: 0 when it is not under a root or may happen, else the error.
int DecidePath(std::string_view op, int folderFd, const char* path, Room room) {
  if (!gActive.load(std::memory_order_acquire)) return 0;
  const std::string absolute = AbsolutePath(folderFd, path);
  {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    // Paths outside the roots are neither counted nor failed, even after the disk is full.
    if (!UnderRoots(state.settings, absolute)) return 0;
  }
  return Decide(op, absolute, room);
}

// A two-path operation (rename, link): counted when either path is under a root.
int DecideTwoPaths(std::string_view op, int fromFd, const char* from, int toFd, const char* to,
                   Room room) {
  if (!gActive.load(std::memory_order_acquire)) return 0;
  const std::string source = AbsolutePath(fromFd, from);
  const std::string target = AbsolutePath(toFd, to);
  {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    // Counted when either side is under a root, so a move into a root from outside counts too; the
    // point lists the source, then the target.
    if (!UnderRoots(state.settings, source) && !UnderRoots(state.settings, target)) return 0;
  }
  return Decide(op, source, room, target);
}

// Empty for a negative or untracked number, and for a file opened read-only or outside the roots.
std::string TrackedPath(int fd) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  if (fd < 0 || static_cast<std::size_t>(fd) >= state.fdPaths.size()) return {};
  return state.fdPaths[static_cast<std::size_t>(fd)];
}

// Clearing a number beyond the vector does nothing; setting one grows the vector to that index
// plus one.
void SetTrackedPath(int fd, std::string path) {
  if (fd < 0) return;
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  const auto index = static_cast<std::size_t>(fd);
  if (index >= state.fdPaths.size()) {
    if (path.empty()) return;
    state.fdPaths.resize(index + 1);
  }
  state.fdPaths[index] = std::move(path);
}

// An operation on an open file: counted when the file was opened for writing under a root.
int DecideDescriptor(std::string_view op, int fd, Room room) {
  if (!gActive.load(std::memory_order_acquire)) return 0;
  const std::string path = TrackedPath(fd);
  if (path.empty()) return 0;
  return Decide(op, path, room);
}

std::string TrackedStream(FILE* stream) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  for (const auto& [tracked, path] : state.streams) {
    if (tracked == stream) return path;
  }
  return {};
}

// Removes every entry for the stream.
void ForgetStream(FILE* stream) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  std::erase_if(state.streams, [stream](const auto& entry) { return entry.first == stream; });
}

// A null stream goes straight to the real function.
int DecideStream(std::string_view op, FILE* stream, Room room) {
  if (!gActive.load(std::memory_order_acquire) || stream == nullptr) return 0;
  const std::string path = TrackedStream(stream);
  if (path.empty()) return 0;
  return Decide(op, path, room);
}

// A read-only open with O_CREAT or O_TRUNC counts as writing because it can make or empty a file:
// O_RDONLY|O_CREAT gives true, plain O_RDONLY gives false.
bool OpensForWriting(int flags) {
  return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
}

// AT_SYMLINK_NOFOLLOW makes a dangling link count as existing. It runs before the real open, so it
// tells whether that open will make the file.
bool Exists(int folderFd, const char* path) {
  struct stat info {};
  return ::fstatat(folderFd, path, &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// Opening for writing under a root is counted; it takes room when it makes a file.
int DecideOpen(int folderFd, const char* path, int flags) {
  // Read-only opens are neither counted nor tracked.
  if (!OpensForWriting(flags)) return 0;
  // O_TMPFILE spans several bits, one of them O_DIRECTORY, so the test compares the whole mask and
  // a plain O_DIRECTORY does not match.
  const bool makes =
      (flags & O_TMPFILE) == O_TMPFILE || ((flags & O_CREAT) != 0 && !Exists(folderFd, path));
  return DecidePath("open", folderFd, path, makes ? Room::Takes : Room::Free);
}

// Runs after the real open. Only a successful open for writing under a root records a path; any
// other open stores an empty one.
void AfterOpen(int fd, int folderFd, const char* path, int flags) {
  if (fd < 0 || !gActive.load(std::memory_order_acquire)) return;
  std::string absolute;
  if (OpensForWriting(flags)) {
    absolute = AbsolutePath(folderFd, path);
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    if (!UnderRoots(state.settings, absolute)) absolute.clear();
  }
  SetTrackedPath(fd, std::move(absolute));  // a reused number forgets its earlier file
}

// Reports the error as the C library would: errno set, -1 returned.
int Fail(int error) {
  errno = error;
  return -1;
}

// Any 'w', 'a' or '+' counts as writing, so "r+" writes.
bool StreamWrites(const char* mode) {
  return mode != nullptr && (strchr(mode, 'w') != nullptr || strchr(mode, 'a') != nullptr ||
                             strchr(mode, '+') != nullptr);
}

using OpenFunction = int (*)(const char*, int, ...);
using OpenAtFunction = int (*)(int, const char*, int, ...);
using FopenFunction = FILE* (*)(const char*, const char*);

FILE* OpenStream(const char* name, const char* path, const char* mode) {
  static const auto next = Next<FopenFunction>(name);
  if (next == nullptr) {
    errno = ENOSYS;
    return nullptr;
  }
  if (!StreamWrites(mode)) return next(path, mode);
  // A mode without 'r' ("w", "a") creates a missing file and so takes room; "r+" never creates
  // one.
  const bool makes = strchr(mode, 'r') == nullptr && !Exists(AT_FDCWD, path);
  // Both fopen and fopen64 are recorded as "fopen".
  if (const int error = DecidePath("fopen", AT_FDCWD, path, makes ? Room::Takes : Room::Free)) {
    errno = error;
    return nullptr;
  }
  FILE* const stream = next(path, mode);
  // A stream is tracked only when it opened and the library is active.
  if (stream == nullptr || !gActive.load(std::memory_order_acquire)) return stream;
  std::string absolute = AbsolutePath(AT_FDCWD, path);
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  if (!UnderRoots(state.settings, absolute)) return stream;
  state.streams.emplace_back(stream, absolute);
  // Streams of libstdc++ write through the descriptor: its writes count as well.
  const auto fd = static_cast<std::size_t>(::fileno(stream));
  // The descriptor is recorded here, not through SetTrackedPath, because the mutex is already held
  // and SetTrackedPath would lock it again.
  if (fd >= state.fdPaths.size()) state.fdPaths.resize(fd + 1);
  state.fdPaths[fd] = std::move(absolute);
  return stream;
}

// Unset or empty roots leave the library unarmed. atol gives 0 for a missing or non-numeric count,
// which only counts. An unknown action makes arm return -1, which is ignored here, and leaves
// nothing armed.
void ConfigureFromEnvironment() {
  const char* const roots = ::getenv("SPINFOLIO_FAULT_ROOTS");
  if (roots == nullptr || *roots == '\0') return;
  const char* const at = ::getenv("SPINFOLIO_FAULT_AT");
  spinfolio_faults_arm(roots, at != nullptr ? ::atol(at) : 0, ::getenv("SPINFOLIO_FAULT_ACTION"),
                       ::getenv("SPINFOLIO_FAULT_OPS"));
  if (const char* const log = ::getenv("SPINFOLIO_FAULT_LOG"); log != nullptr && *log != '\0') {
    // The log is opened through the real open, so it is never tracked. O_APPEND adds each line at
    // the end, and O_CLOEXEC keeps the descriptor from passing to programs the child starts.
    static const auto open = Next<OpenFunction>("open");
    State& state = Shared();
    if (open != nullptr) state.logFd = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  }
}

// Runs when the library is loaded; for a preloaded library that is before the program's main.
__attribute__((constructor)) void Start() { ConfigureFromEnvironment(); }

}  // namespace

extern "C" {

// The action is checked first; an unknown name returns -1 and leaves the earlier settings and
// counts untouched.
__attribute__((visibility("default"))) int spinfolio_faults_arm(const char* roots, long at,
                                                                const char* action,
                                                                const char* ops) {
  bool known = false;
  const Action parsed = ParseAction(action, &known);
  if (!known) return -1;
  Settings settings;
  // Each root is kept normalized and, when realpath resolves it to something different, also in
  // resolved form, so a path through a linked folder or through its target both match. A root that
  // does not exist keeps only its normalized form.
  for (const std::string& root : Split(roots != nullptr ? roots : "", ':')) {
    settings.roots.push_back(Normalized(root));
    char resolved[PATH_MAX];
    if (::realpath(root.c_str(), resolved) != nullptr && settings.roots.back() != resolved) {
      settings.roots.emplace_back(resolved);
    }
  }
  settings.ops = Split(ops != nullptr ? ops : "", ',');
  settings.at = at;
  settings.action = parsed;
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  state.settings = std::move(settings);
  // Re-arming resets the count, the fired flag, the full disk and the points, but tracked
  // descriptors and streams remain.
  state.counted = 0;
  state.fired = false;
  state.diskFull = false;
  state.points.clear();
  // With no roots the settings are stored, but every wrapper stays passive.
  gActive.store(!state.settings.roots.empty(), std::memory_order_release);
  return 0;
}

// The count, the fired flag and the points are kept and can still be read; only settings and
// tracking are cleared.
__attribute__((visibility("default"))) void spinfolio_faults_disarm(void) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  gActive.store(false, std::memory_order_release);
  state.settings = Settings();
  state.diskFull = false;
  state.fdPaths.clear();
  state.streams.clear();
}

__attribute__((visibility("default"))) long spinfolio_faults_counted(void) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  return state.counted;
}

__attribute__((visibility("default"))) int spinfolio_faults_fired(void) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  return state.fired ? 1 : 0;
}

// The return value is the full length even when the copy is cut short. A 20-character point with
// size 8 copies 7 characters and a terminator and returns 20.
__attribute__((visibility("default"))) long spinfolio_faults_point(long n, char* buffer,
                                                                   size_t size) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  if (n < 1 || static_cast<std::size_t>(n) > state.points.size()) return -1;
  const std::string& point = state.points[static_cast<std::size_t>(n - 1)];
  if (buffer != nullptr && size > 0) {
    const std::size_t length = std::min(point.size(), size - 1);
    memcpy(buffer, point.data(), length);
    buffer[length] = '\0';
  }
  return static_cast<long>(point.size());
}

// The wrapped primitives. Each keeps the C library's signature.

#define EXPORT __attribute__((visibility("default")))

// The mode is read only when the call can create, because the caller passes it only then. A
// failing decision returns before the real open runs, so no file is made.
#define DEFINE_OPEN(name)                                                        \
  EXPORT int name(const char* path, int flags, ...) {                            \
    mode_t mode = 0;                                                             \
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {            \
      va_list arguments;                                                         \
      va_start(arguments, flags);                                                \
      mode = va_arg(arguments, mode_t);                                          \
      va_end(arguments);                                                         \
    }                                                                            \
    NEXT(name, OpenFunction)                                                     \
    if (const int error = DecideOpen(AT_FDCWD, path, flags)) return Fail(error); \
    const int fd = next(path, flags, mode);                                      \
    AfterOpen(fd, AT_FDCWD, path, flags);                                        \
    return fd;                                                                   \
  }

#define DEFINE_OPENAT(name)                                                      \
  EXPORT int name(int folderFd, const char* path, int flags, ...) {              \
    mode_t mode = 0;                                                             \
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {            \
      va_list arguments;                                                         \
      va_start(arguments, flags);                                                \
      mode = va_arg(arguments, mode_t);                                          \
      va_end(arguments);                                                         \
    }                                                                            \
    NEXT(name, OpenAtFunction)                                                   \
    if (const int error = DecideOpen(folderFd, path, flags)) return Fail(error); \
    const int fd = next(folderFd, path, flags, mode);                            \
    AfterOpen(fd, folderFd, path, flags);                                        \
    return fd;                                                                   \
  }

// The 64-bit names share the same wrappers.
DEFINE_OPEN(open)
DEFINE_OPEN(open64)
DEFINE_OPENAT(openat)
DEFINE_OPENAT(openat64)

// The checked forms that _FORTIFY_SOURCE calls when the flags are not known at compile time;
// they take no mode, as such a call cannot create.
#define DEFINE_OPEN_2(name)                                                      \
  EXPORT int name(const char* path, int flags) {                                 \
    NEXT(name, int (*)(const char*, int))                                        \
    if (const int error = DecideOpen(AT_FDCWD, path, flags)) return Fail(error); \
    const int fd = next(path, flags);                                            \
    AfterOpen(fd, AT_FDCWD, path, flags);                                        \
    return fd;                                                                   \
  }
#define DEFINE_OPENAT_2(name)                                                    \
  EXPORT int name(int folderFd, const char* path, int flags) {                   \
    NEXT(name, int (*)(int, const char*, int))                                   \
    if (const int error = DecideOpen(folderFd, path, flags)) return Fail(error); \
    const int fd = next(folderFd, path, flags);                                  \
    AfterOpen(fd, folderFd, path, flags);                                        \
    return fd;                                                                   \
  }
DEFINE_OPEN_2(__open_2)
DEFINE_OPEN_2(__open64_2)
DEFINE_OPENAT_2(__openat_2)
DEFINE_OPENAT_2(__openat64_2)

#define DEFINE_CREAT(name)                                                       \
  EXPORT int name(const char* path, mode_t mode) {                               \
    NEXT(name, int (*)(const char*, mode_t))                                     \
    const int flags = O_WRONLY | O_CREAT | O_TRUNC;                              \
    if (const int error = DecideOpen(AT_FDCWD, path, flags)) return Fail(error); \
    const int fd = next(path, mode);                                             \
    AfterOpen(fd, AT_FDCWD, path, flags);                                        \
    return fd;                                                                   \
  }
DEFINE_CREAT(creat)
DEFINE_CREAT(creat64)

EXPORT ssize_t write(int fd, const void* buffer, size_t size) {
  // A zero-length write is still counted but takes no room, so it passes a full disk unless it is
  // the at-th operation.
  NEXT(write, ssize_t(*)(int, const void*, size_t))
  if (const int error = DecideDescriptor("write", fd, size > 0 ? Room::Takes : Room::Free)) {
    return Fail(error);
  }
  return next(fd, buffer, size);
}

// Positioned writes are recorded as "write", so an ops filter of "write" covers write, pwrite and
// writev alike.
#define DEFINE_PWRITE(name)                                                                     \
  EXPORT ssize_t name(int fd, const void* buffer, size_t size, off_t offset) {                  \
    NEXT(name, ssize_t (*)(int, const void*, size_t, off_t))                                    \
    if (const int error = DecideDescriptor("write", fd, size > 0 ? Room::Takes : Room::Free)) { \
      return Fail(error);                                                                       \
    }                                                                                           \
    return next(fd, buffer, size, offset);                                                      \
  }
DEFINE_PWRITE(pwrite)
DEFINE_PWRITE(pwrite64)

EXPORT ssize_t writev(int fd, const struct iovec* parts, int count) {
  NEXT(writev, ssize_t(*)(int, const struct iovec*, int))
  size_t size = 0;
  // The lengths decide only the room: any non-empty part makes the write take room.
  for (int i = 0; i < count; ++i) size += parts[i].iov_len;
  if (const int error = DecideDescriptor("write", fd, size > 0 ? Room::Takes : Room::Free)) {
    return Fail(error);
  }
  return next(fd, parts, count);
}

// fsync and fdatasync are both recorded as "fsync".
EXPORT int fsync(int fd) {
  NEXT(fsync, int (*)(int))
  if (const int error = DecideDescriptor("fsync", fd, Room::Free)) return Fail(error);
  return next(fd);
}

// Same name as fsync, so one ops entry selects both.
EXPORT int fdatasync(int fd) {
  NEXT(fdatasync, int (*)(int))
  if (const int error = DecideDescriptor("fsync", fd, Room::Free)) return Fail(error);
  return next(fd);
}

#define DEFINE_FTRUNCATE(name)                                                               \
  EXPORT int name(int fd, off_t length) {                                                    \
    NEXT(name, int (*)(int, off_t))                                                          \
    if (const int error = DecideDescriptor("ftruncate", fd, Room::Free)) return Fail(error); \
    return next(fd, length);                                                                 \
  }
// The off_t variants share the wrapper.
DEFINE_FTRUNCATE(ftruncate)
DEFINE_FTRUNCATE(ftruncate64)

#define DEFINE_TRUNCATE(name)                                                                     \
  EXPORT int name(const char* path, off_t length) {                                               \
    NEXT(name, int (*)(const char*, off_t))                                                       \
    if (const int error = DecidePath("truncate", AT_FDCWD, path, Room::Free)) return Fail(error); \
    return next(path, length);                                                                    \
  }
DEFINE_TRUNCATE(truncate)
DEFINE_TRUNCATE(truncate64)

// A failing close still closes, as the system's does.
EXPORT int close(int fd) {
  // The decision comes first, while the path is still tracked; then the number is forgotten and
  // the real close always runs.
  NEXT(close, int (*)(int))
  const int error = DecideDescriptor("close", fd, Room::Free);
  // Cleared only while active; a descriptor tracked before a disarm was already dropped by it.
  if (gActive.load(std::memory_order_acquire)) SetTrackedPath(fd, {});
  const int result = next(fd);
  return error != 0 ? Fail(error) : result;
}

// A rename takes no room, so it passes a full disk.
EXPORT int rename(const char* from, const char* to) {
  NEXT(rename, int (*)(const char*, const char*))
  if (const int error = DecideTwoPaths("rename", AT_FDCWD, from, AT_FDCWD, to, Room::Free)) {
    return Fail(error);
  }
  return next(from, to);
}

EXPORT int renameat(int fromFd, const char* from, int toFd, const char* to) {
  NEXT(renameat, int (*)(int, const char*, int, const char*))
  if (const int error = DecideTwoPaths("rename", fromFd, from, toFd, to, Room::Free)) {
    return Fail(error);
  }
  return next(fromFd, from, toFd, to);
}

// The flags are passed on unchanged and play no part in the decision.
EXPORT int renameat2(int fromFd, const char* from, int toFd, const char* to, unsigned flags) {
  NEXT(renameat2, int (*)(int, const char*, int, const char*, unsigned))
  if (const int error = DecideTwoPaths("rename", fromFd, from, toFd, to, Room::Free)) {
    return Fail(error);
  }
  return next(fromFd, from, toFd, to, flags);
}

// A link adds a directory entry, so it takes room and fails once the disk is full.
EXPORT int link(const char* from, const char* to) {
  NEXT(link, int (*)(const char*, const char*))
  if (const int error = DecideTwoPaths("link", AT_FDCWD, from, AT_FDCWD, to, Room::Takes)) {
    return Fail(error);
  }
  return next(from, to);
}

EXPORT int linkat(int fromFd, const char* from, int toFd, const char* to, int flags) {
  NEXT(linkat, int (*)(int, const char*, int, const char*, int))
  if (const int error = DecideTwoPaths("link", fromFd, from, toFd, to, Room::Takes)) {
    return Fail(error);
  }
  return next(fromFd, from, toFd, to, flags);
}

// Only the link's own path is checked; the target is text stored in the link.
EXPORT int symlink(const char* target, const char* path) {
  NEXT(symlink, int (*)(const char*, const char*))
  if (const int error = DecidePath("symlink", AT_FDCWD, path, Room::Takes)) return Fail(error);
  return next(target, path);
}

EXPORT int symlinkat(const char* target, int folderFd, const char* path) {
  NEXT(symlinkat, int (*)(const char*, int, const char*))
  if (const int error = DecidePath("symlink", folderFd, path, Room::Takes)) return Fail(error);
  return next(target, folderFd, path);
}

EXPORT int unlink(const char* path) {
  NEXT(unlink, int (*)(const char*))
  if (const int error = DecidePath("unlink", AT_FDCWD, path, Room::Free)) return Fail(error);
  return next(path);
}

EXPORT int unlinkat(int folderFd, const char* path, int flags) {
  NEXT(unlinkat, int (*)(int, const char*, int))
  const char* const op = (flags & AT_REMOVEDIR) != 0 ? "rmdir" : "unlink";
  if (const int error = DecidePath(op, folderFd, path, Room::Free)) return Fail(error);
  return next(folderFd, path, flags);
}

EXPORT int rmdir(const char* path) {
  NEXT(rmdir, int (*)(const char*))
  if (const int error = DecidePath("rmdir", AT_FDCWD, path, Room::Free)) return Fail(error);
  return next(path);
}

EXPORT int remove(const char* path) {
  NEXT(remove, int (*)(const char*))
  struct stat info {};
  // lstat makes a link to a folder count as "unlink"; a failing lstat also gives "unlink".
  const bool folder = ::lstat(path, &info) == 0 && S_ISDIR(info.st_mode);
  if (const int error = DecidePath(folder ? "rmdir" : "unlink", AT_FDCWD, path, Room::Free)) {
    return Fail(error);
  }
  return next(path);
}

EXPORT int mkdir(const char* path, mode_t mode) {
  NEXT(mkdir, int (*)(const char*, mode_t))
  if (const int error = DecidePath("mkdir", AT_FDCWD, path, Room::Takes)) return Fail(error);
  return next(path, mode);
}

EXPORT int mkdirat(int folderFd, const char* path, mode_t mode) {
  NEXT(mkdirat, int (*)(int, const char*, mode_t))
  if (const int error = DecidePath("mkdir", folderFd, path, Room::Takes)) return Fail(error);
  return next(folderFd, path, mode);
}

// Both names go through OpenStream.
EXPORT FILE* fopen(const char* path, const char* mode) { return OpenStream("fopen", path, mode); }
EXPORT FILE* fopen64(const char* path, const char* mode) {
  return OpenStream("fopen64", path, mode);
}

// A failed stream write marks the stream as failed, as the C library's does.
EXPORT size_t fwrite(const void* buffer, size_t size, size_t count, FILE* stream) {
  // There is no NEXT here, since a size_t result cannot report -1.
  static const auto next = Next<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
  // A zero-sized write takes no room.
  const Room room = size * count > 0 ? Room::Takes : Room::Free;
  if (const int error = DecideStream("fwrite", stream, room)) {
    errno = error;
    // _IO_ERR_SEEN is glibc's error bit in FILE, so ferror reports the injected failure as it
    // would a real one.
    stream->_flags |= _IO_ERR_SEEN;
    return 0;
  }
  return next(buffer, size, count, stream);
}

EXPORT int fputs(const char* text, FILE* stream) {
  static const auto next = Next<int (*)(const char*, FILE*)>("fputs");
  // An empty string takes no room.
  if (const int error = DecideStream("fwrite", stream, *text != '\0' ? Room::Takes : Room::Free)) {
    errno = error;
    stream->_flags |= _IO_ERR_SEEN;
    return EOF;
  }
  return next(text, stream);
}

EXPORT int fputc(int c, FILE* stream) {
  static const auto next = Next<int (*)(int, FILE*)>("fputc");
  // A single character always takes room.
  if (const int error = DecideStream("fwrite", stream, Room::Takes)) {
    errno = error;
    stream->_flags |= _IO_ERR_SEEN;
    return EOF;
  }
  return next(c, stream);
}

EXPORT int fflush(FILE* stream) {
  static const auto next = Next<int (*)(FILE*)>("fflush");
  // fflush(nullptr), which flushes every stream, passes straight through, as DecideStream lets a
  // null stream go.
  if (const int error = DecideStream("fflush", stream, Room::Free)) {
    errno = error;
    stream->_flags |= _IO_ERR_SEEN;
    return EOF;
  }
  return next(stream);
}

// A failing fclose still closes the stream.
EXPORT int fclose(FILE* stream) {
  static const auto next = Next<int (*)(FILE*)>("fclose");
  // The stream is decided on while still tracked. Its descriptor and entry are then forgotten
  // before the real close frees it, after which the number may be reused.
  const int error = DecideStream("fclose", stream, Room::Free);
  if (stream != nullptr && gActive.load(std::memory_order_acquire)) {
    SetTrackedPath(::fileno(stream), {});
    ForgetStream(stream);
  }
  const int result = next(stream);
  if (error != 0) {
    errno = error;
    return EOF;
  }
  return result;
}

}  // extern "C"
