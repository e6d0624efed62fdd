/*
 * Gives tests a C++ handle on the fault library's five C entry points, which are looked up by name
 * in the running process, so a program without the library still starts. ArmedFault arms the
 * library in its constructor and disarms it in its destructor. Its queries read the count, the
 * fired flag and each recorded point through the same table. For child processes, FaultEnvironment
 * builds the variables the library reads when it loads, and LoggedPoints parses the log such a
 * child writes. When the library is absent, every query returns false, zero or an empty list.
 */
#include "tests/support/armed_fault.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace spinfolio::test {
namespace {

// The library's C interface, found at run time so that test programs run without it.
struct FaultsInterface {
  // Takes the roots joined by ':', the count to act at, the action name and the comma-separated
  // operations; it returns 0 once armed and -1 for an action name it does not know.
  int (*arm)(const char*, long, const char*, const char*) = nullptr;
  void (*disarm)() = nullptr;
  long (*counted)() = nullptr;
  int (*fired)() = nullptr;
  // Copies the n-th point (1-based) into the buffer and returns the point's full length, or a
  // negative value when n is out of range; with a null buffer it only reports the length.
  long (*point)(long, char*, std::size_t) = nullptr;

  // All five symbols must be found; a partial set counts as not loaded.
  bool loaded() const { return arm && disarm && counted && fired && point; }
};

template <typename Function>
void Find(Function& function, const char* name) {
  // RTLD_DEFAULT searches the global scope, so a library that is linked in or preloaded is found;
  // a missing name leaves the pointer null.
  function = reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
}

const FaultsInterface& Interface() {
  // A function-local static is initialised once, and C++ makes that thread-safe, so the lookups
  // run at the first call and later calls reuse the table.
  static const FaultsInterface interface = [] {
    FaultsInterface found;
    Find(found.arm, "spinfolio_faults_arm");
    Find(found.disarm, "spinfolio_faults_disarm");
    Find(found.counted, "spinfolio_faults_counted");
    Find(found.fired, "spinfolio_faults_fired");
    Find(found.point, "spinfolio_faults_point");
    return found;
  }();
  return interface;
}

// For example {"/a", "/b"} with ':' gives "/a:/b"; an empty list gives "", and an empty first part
// adds no separator.
std::string Joined(const std::vector<std::string>& parts, char separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

// A point reads "op path", or "op from to" for a rename or link; splitting at the first space
// keeps both paths together, so "rename /r/a /r/b" gives op "rename" and path "/r/a /r/b". Text
// without a space becomes an op with an empty path.
FaultPoint ParsePoint(const std::string& text) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) return {text, {}};
  return {text.substr(0, space), text.substr(space + 1)};
}

}  // namespace

const char* FaultActionName(FaultAction action) {
  switch (action) {
    case FaultAction::CountOnly:
      // The library parses the empty name as no action, so arming with it only counts.
      return "";
    case FaultAction::Kill:
      return "kill";
    case FaultAction::Enospc:
      return "enospc";
    case FaultAction::Eacces:
      return "eacces";
    case FaultAction::Eio:
      return "eio";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

bool FileFaultsLoaded() { return Interface().loaded(); }

ArmedFault::ArmedFault(const std::vector<std::string>& roots, long at, FaultAction action,
                       const std::string& ops) {
  // ADD_FAILURE lets the constructor return, so the object exists unarmed; the destructor and the
  // queries check again and do nothing.
  if (!FileFaultsLoaded()) {
    ADD_FAILURE() << "libspinfolio_file_faults.so is not loaded";
    return;
  }
  // The joined temporary lives to the end of the full expression, so its c_str stays valid for the
  // call; arm copies the roots into strings of its own.
  const int armed =
      Interface().arm(Joined(roots, ':').c_str(), at, FaultActionName(action), ops.c_str());
  EXPECT_EQ(armed, 0);
}

ArmedFault::~ArmedFault() {
  if (FileFaultsLoaded()) Interface().disarm();
}

bool ArmedFault::fired() const { return FileFaultsLoaded() && Interface().fired() != 0; }

long ArmedFault::counted() const { return FileFaultsLoaded() ? Interface().counted() : 0; }

std::vector<FaultPoint> ArmedFault::points() const {
  std::vector<FaultPoint> points;
  if (!FileFaultsLoaded()) return points;
  // The count is read once, so points recorded while the loop runs are not read.
  const long count = Interface().counted();
  for (long n = 1; n <= count; ++n) {
    // The first call only asks for the length; the second fills a buffer of that size.
    const long length = Interface().point(n, nullptr, 0);
    // A negative length means the library no longer holds that index, and reading stops there.
    if (length < 0) break;
    // One extra byte takes the terminator that point writes; the resize then drops it. A
    // 12-character point takes 13 bytes and is cut back to 12.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Interface().point(n, text.data(), text.size());
    text.resize(static_cast<std::size_t>(length));
    points.push_back(ParsePoint(text));
  }
  return points;
}

std::vector<FaultPoint> CountedOperations(const std::vector<std::string>& roots,
                                          const std::function<void()>& command,
                                          const std::string& ops) {
  // Counting starts at 1, so an at of 0 never matches, and with no action nothing fails.
  const ArmedFault counting(roots, 0, FaultAction::CountOnly, ops);
  command();
  // The points are read before counting's destructor disarms the library.
  return counting.points();
}

std::vector<std::pair<std::string, std::string>> FaultEnvironment(
    const std::string& library, const std::vector<std::string>& roots, long at, FaultAction action,
    const std::string& ops, const std::string& log) {
  // LD_PRELOAD loads the library into the child, and its constructor reads these variables when it
  // loads.
  std::vector<std::pair<std::string, std::string>> environment{
      {"LD_PRELOAD", library},
      {"SPINFOLIO_FAULT_ROOTS", Joined(roots, ':')},
      {"SPINFOLIO_FAULT_AT", std::to_string(at)},
      {"SPINFOLIO_FAULT_ACTION", FaultActionName(action)},
      {"SPINFOLIO_FAULT_OPS", ops},
      {"SPINFOLIO_FAULT_LOG", log},
  };
  // A sanitizer's run-time library wants to come first; the fault library stands before it.
  const char* const sanitizer = std::getenv("ASAN_OPTIONS");
  // Any options the parent already has are kept; when none are set, the value starts with ':'.
  environment.emplace_back("ASAN_OPTIONS", std::string(sanitizer != nullptr ? sanitizer : "") +
                                               ":verify_asan_link_order=0");
  return environment;
}

// Each log line reads "n op path"; the number before the first space is dropped and the rest is
// parsed as a point. Lines without a space are skipped, and a file that cannot be opened gives an
// empty list.
std::vector<FaultPoint> LoggedPoints(const std::string& log) {
  std::vector<FaultPoint> points;
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    points.push_back(ParsePoint(line.substr(space + 1)));
  }
  return points;
}

// For a rename or link the path already holds both paths.
std::string Describe(const FaultPoint& point) { return point.op + " " + point.path; }

}  // namespace spinfolio::test
