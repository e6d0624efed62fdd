// The settings write against a failure of each of its file operations: the write stops with an
// error naming the file and the system's reason, and the settings file is always whole, as it
// stood after one of the keys written before the failure.

#include <gtest/gtest.h>

#include <set>

#include "catalog/settings.h"
#include "platform/ini_file.h"
#include "tests/faults/fault_cases.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

constexpr char kOldSettings[] =
    "[Opcje]\r\nTla=1\r\nWersja=1\r\nWysun=2\r\n[Polozenie]\r\nPoziomo=5\r\nPionowo=6\r\n"
    "[Sciezki]\r\nArchiwa=/data/\r\n";

ExitSettings Changed() {
  ExitSettings settings;
  settings.backgrounds = false;
  settings.reduceFonts = true;
  settings.ejectItem = 1;
  settings.windowPosition = WindowPosition{120, 80};
  settings.displayFlags = {1, 2, 3, 0};
  settings.driveKinds = {true, false, true, false, true};
  return settings;
}

class SettingsWriteFaults : public ::testing::Test {
 protected:
  std::string folder() const { return dir_ / "settings"; }
  std::string file() const { return folder() + "/spinfolio.ini"; }

  void reset() const {
    EmptyFolderOf(folder());
    WriteFile(file(), kOldSettings);
  }

  /// Writes the exit settings; the error they raised, if any.
  std::optional<IniWriteError> write() const {
    IniFile ini(file());
    try {
      WriteExitSettings(ini, Changed());
    } catch (const IniWriteError& error) {
      return error;
    }
    return std::nullopt;
  }

 private:
  static void EmptyFolderOf(const std::string& folder) {
    for (const auto& [name, bytes] : SnapshotOf(folder)) std::remove((folder + "/" + name).c_str());
  }

  const EnvironmentValue scenes_{"TMPDIR", ScenesFolder()};
  TempDir dir_;
};

TEST_F(SettingsWriteFaults, EveryFailureIsReportedAndLeavesTheFileWholeAfterSomeKey) {
  // Every state the file passes through: refusing the n-th rename stops the writes there.
  std::set<std::string> states{kOldSettings};
  for (long n = 1;; ++n) {
    reset();
    const ArmedFault fault({folder()}, n, FaultAction::Eacces, "rename");
    write();
    if (!fault.fired()) break;
    states.insert(ReadFile(file()));
  }
  reset();
  const auto points = CountedOperations({folder()}, [this] { EXPECT_FALSE(write()); });
  const std::string whole = ReadFile(file());
  states.insert(whole);
  ASSERT_GE(states.size(), 8u);  // one state per key written, and the old file
  RecordProperty("points", static_cast<int>(points.size()));

  for (const FailureCase& failure : Failures()) {
    for (long n = 1; n <= static_cast<long>(points.size()); ++n) {
      SCOPED_TRACE(RunName(points[static_cast<std::size_t>(n - 1)], n, failure));
      reset();
      std::optional<IniWriteError> error;
      {
        const ArmedFault fault({folder()}, n, failure.action);
        error = write();
        EXPECT_TRUE(fault.fired());
      }
      ASSERT_TRUE(error.has_value());
      EXPECT_EQ(std::string(error->what()), "Unable to write to " + file());
      EXPECT_EQ(error->reason(), std::error_code(failure.error, std::generic_category()));
      const std::string after = ReadFile(file());
      EXPECT_TRUE(states.contains(after)) << after;
      EXPECT_NE(after, whole);
      EXPECT_EQ(SnapshotOf(folder()).size(), 1u) << "a temporary file was left";
    }
  }
}

}  // namespace
}  // namespace spinfolio::test
