#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/clock.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {

/// 11 December 2026, 14:32:05.
class FixedClock final : public Clock {
 public:
  QDateTime now() const override;
};

/// The variable that hands the program folder to a child scenario's window.
inline constexpr char kProgramFolderVariable[] = "SPINFOLIO_TEST_PROGRAM_FOLDER";

/// What a child scenario's main window starts with: the program folder of kProgramFolderVariable,
/// no drives, the given clock and dialogs.
StartContext ChildStartContext(const Clock& clock, Dialogs& dialogs);

/// Answers the message boxes that the archive library shows of its own, recording their texts.
class LibraryBoxes final : public QObject {
 public:
  LibraryBoxes();

  std::vector<std::string> texts;

 private:
  QTimer timer_;
};

/// A main window started in a fresh home, with the stand-in libraries it is given.
class StartupFixture : public ::testing::Test {
 protected:
  StartupFixture();
  ~StartupFixture() override;

  /// Puts a stand-in library into the program's folder under the given name.
  void install(const char* fakeLibrary, const char* asName);
  void installPackhold();
  /// Puts the real background picture library into the program's folder.
  void installBackdrop();

  std::unique_ptr<MainWindow> makeForm(QStringList arguments = {});
  /// A window that shows its boxes through other dialogs, for a second copy of the program.
  std::unique_ptr<MainWindow> makeFormWith(ScriptedDialogs& formDialogs,
                                           QStringList arguments = {});

  /// The calls the stand-in libraries recorded, each split into its fields.
  std::vector<std::vector<std::string>> calls() const;
  std::vector<std::vector<std::string>> callsOf(const std::string& entry) const;

  std::string settingsFolder() const { return env.configHome() + "Spinfolio/"; }
  std::string iniPath() const { return settingsFolder() + "spinfolio.ini"; }
  void writeIni(const std::string& bytes) const { WriteFile(iniPath(), bytes); }
  /// A catalog folder's files that the stand-in unpack hands to the program.
  void provideCatalog(const std::vector<std::pair<std::string, std::string>>& files);
  /// The entries of the temp root whose names start with "spinfoliotemp_".
  std::vector<std::string> catalogFoldersLeft() const;

  FreshEnvironment env;
  TempDir scratch;
  /// The system's drives as the window sees them: none until a test writes these files.
  DriveSources drives{.mountsTable = scratch / "mounts", .blockClass = scratch / "block"};
  ScriptedDialogs dialogs;
  FixedClock clock;
};

inline constexpr char kCatalogFolderName[] = "spinfoliotemp_202612111432/";

}  // namespace spinfolio::test
