#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace spinfolio::test {

// Tests' side of libspinfolio_file_faults.so (tests/support/file_faults/file_faults.h): a test
// program linked with it, or started with it in LD_PRELOAD, fails a chosen file operation under
// chosen folders.

enum class FaultAction { CountOnly, Kill, Enospc, Eacces, Eio };

/// The name of an action as the library and SPINFOLIO_FAULT_ACTION spell it ("" for CountOnly).
const char* FaultActionName(FaultAction action);

/// True when the library is in this process.
bool FileFaultsLoaded();

/// One counted operation: its name ("open", "write", "rename", ...) and its path (for a rename or
/// a link, both paths).
struct FaultPoint {
  std::string op;
  std::string path;
};

/// Arms the library for the object's life: the at-th operation (1-based) under the roots, of the
/// named operations (',' separated; empty: all), is acted on; at 0 only counts. Disarms when
/// the object goes. Fails the test when the library is not loaded.
class ArmedFault {
 public:
  ArmedFault(const std::vector<std::string>& roots, long at, FaultAction action,
             const std::string& ops = {});
  ArmedFault(const ArmedFault&) = delete;
  ArmedFault& operator=(const ArmedFault&) = delete;
  ~ArmedFault();

  /// Whether the at-th operation was reached and acted on.
  bool fired() const;
  /// The operations counted so far.
  long counted() const;
  /// The counted operations in order.
  std::vector<FaultPoint> points() const;
};

/// Runs command with the roots' operations counted, nothing failed; the operations in order.
std::vector<FaultPoint> CountedOperations(const std::vector<std::string>& roots,
                                          const std::function<void()>& command,
                                          const std::string& ops = {});

/// The environment a child process needs to load the library and act as ArmedFault would:
/// LD_PRELOAD and the SPINFOLIO_FAULT_* variables (with a log file when log is not empty).
std::vector<std::pair<std::string, std::string>> FaultEnvironment(
    const std::string& library, const std::vector<std::string>& roots, long at, FaultAction action,
    const std::string& ops = {}, const std::string& log = {});

/// The points a child logged to its SPINFOLIO_FAULT_LOG file, in order.
std::vector<FaultPoint> LoggedPoints(const std::string& log);

/// "op path" for messages of failed tests.
std::string Describe(const FaultPoint& point);

}  // namespace spinfolio::test
