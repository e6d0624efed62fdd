/*
 * Sets up each main-window test and reads back what the program asked of the archive library. The
 * constructor points SPINFOLIO_FAKE_LOG at scratch/calls.log and clears the other SPINFOLIO_FAKE_*
 * switches, and the destructor clears all six, so no setting leaks from one test into the next.
 * install copies a library into the program folder before makeForm builds a MainWindow from the
 * fixture's clock, scripted dialogs and drive sources. calls and callsOf turn the log into
 * '|'-separated rows, and catalogFoldersLeft checks that the temporary catalog folders were
 * cleaned up.
 */
#include "tests/window/startup_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "common/file_ops.h"
#include "common/text_file.h"
#include "platform/folders.h"

namespace spinfolio::test {

// The drive sources point at paths that do not exist instead of the host's mount and block-device
// tables, so each drive a test sees comes from its own settings.
StartContext ChildStartContext(const Clock& clock, Dialogs& dialogs) {
  StartContext context;
  context.programFolder = std::getenv(kProgramFolderVariable);
  context.clock = &clock;
  context.dialogs = &dialogs;
  context.driveSources = {.mountsTable = "/nonexistent", .blockClass = "/nonexistent"};
  return context;
}

// Every 10 ms, if a QMessageBox is the active modal widget, its text is recorded and the box is
// closed with Ok, so a box shown during a test does not stall it.
LibraryBoxes::LibraryBoxes() {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    texts.push_back(box->text().toStdString());
    box->done(QMessageBox::Ok);
  });
  timer_.start();
}

// One constant moment is returned, so anything built from the current time repeats from run to
// run.
QDateTime FixedClock::now() const { return {QDate(2026, 12, 11), QTime(14, 32, 5)}; }

StartupFixture::StartupFixture() {
  ::setenv("SPINFOLIO_FAKE_LOG", (scratch / "calls.log").c_str(), 1);
  ::unsetenv("SPINFOLIO_FAKE_CATALOG");
  ::unsetenv("SPINFOLIO_FAKE_SAVE_FAILS");
  ::unsetenv("SPINFOLIO_FAKE_OPEN_FAILS");
  ::unsetenv("SPINFOLIO_FAKE_NEW_VERSION");
  ::unsetenv("SPINFOLIO_FAKE_EXPORT_ERROR");
}

StartupFixture::~StartupFixture() {
  for (const char* name :
       {"SPINFOLIO_FAKE_LOG", "SPINFOLIO_FAKE_CATALOG", "SPINFOLIO_FAKE_SAVE_FAILS",
        "SPINFOLIO_FAKE_OPEN_FAILS", "SPINFOLIO_FAKE_NEW_VERSION", "SPINFOLIO_FAKE_EXPORT_ERROR"}) {
    ::unsetenv(name);
  }
}

// Replace::Yes overwrites a library already installed under that name; a truthy result from
// CopyFileTo fails the test.
void StartupFixture::install(const char* fakeLibrary, const char* asName) {
  ASSERT_FALSE(CopyFileTo(fakeLibrary, env.programFolder() + asName, Replace::Yes));
}

void StartupFixture::installPackhold() { install(FAKE_PACKHOLD, "libpackhold.so"); }

void StartupFixture::installBackdrop() { install(BACKDROP_LIBRARY, "libbackdrop.so"); }

std::unique_ptr<MainWindow> StartupFixture::makeForm(QStringList arguments) {
  return makeFormWith(dialogs, std::move(arguments));
}

std::unique_ptr<MainWindow> StartupFixture::makeFormWith(ScriptedDialogs& formDialogs,
                                                         QStringList arguments) {
  StartContext context;
  context.programFolder = env.programFolder();
  context.arguments = std::move(arguments);
  context.clock = &clock;
  context.dialogs = &formDialogs;
  context.driveSources = drives;
  return std::make_unique<MainWindow>(std::move(context));
}

// Each log line is split on '|': "_SaveArch|1|9" gives {"_SaveArch","1","9"}. getline drops a
// trailing empty field, and an empty line gives an empty row.
std::vector<std::vector<std::string>> StartupFixture::calls() const {
  std::vector<std::vector<std::string>> result;
  for (const auto& line : ReadLinesOrEmpty(scratch / "calls.log")) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '|')) fields.push_back(field);
    result.push_back(std::move(fields));
  }
  return result;
}

// The log is read again on every call, so results reflect calls made since the last check, in
// logged order; empty rows are skipped.
std::vector<std::vector<std::string>> StartupFixture::callsOf(const std::string& entry) const {
  std::vector<std::vector<std::string>> result;
  for (auto& call : calls()) {
    if (!call.empty() && call.front() == entry) result.push_back(std::move(call));
  }
  return result;
}

// The files go into scratch/catalog/, and SPINFOLIO_FAKE_CATALOG publishes that folder.
void StartupFixture::provideCatalog(const std::vector<std::pair<std::string, std::string>>& files) {
  const std::string folder = scratch / "catalog/";
  for (const auto& [name, bytes] : files) WriteFile(folder + name, bytes);
  ::setenv("SPINFOLIO_FAKE_CATALOG", folder.c_str(), 1);
}

// Only the top level of the system temp folder is scanned, for names starting with spinfoliotemp_.
std::vector<std::string> StartupFixture::catalogFoldersLeft() const {
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(SystemTempFolder())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("spinfoliotemp_")) left.push_back(name);
  }
  return left;
}

}  // namespace spinfolio::test
