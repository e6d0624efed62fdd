// Closing the program while a disc is read: the read is cancelled, then shut-down runs.

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "acquire/management_page.h"
#include "platform/termination_signals.h"
#include "shell/picture_button.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using namespace std::chrono_literals;

class ReadShutdownTest : public StartupFixture {
 protected:
  // Runs the event loop until the window has shut down, at most a few seconds.
  static void waitForShutDown(const MainWindow& form) {
    QElapsedTimer waited;
    waited.start();
    while (form.isVisible() && waited.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
  }

  TempDir drive;
};

TEST_F(ReadShutdownTest, ATerminationSignalCancelsTheReadThenPacksTheCatalog) {
  installPackhold();
  for (int i = 0; i < 300; ++i) WriteFile(drive / ("f" + std::to_string(i)), "x");
  writeIni("[Opcje]\r\nLitera CD-ROM=" + drive.path() + "\r\nJezyk=1\r\n");
  auto form = makeForm();
  ASSERT_EQ(form->start(), MainWindow::StartResult::Run);
  form->show();
  auto* page = Find<ManagementPage>(*form, "Panel17");
  ASSERT_NE(page, nullptr);
  std::atomic<int> entries = 0;
  page->setEntryHook([&entries] {
    ++entries;
    std::this_thread::sleep_for(5ms);
  });
  // As the program does: the signal closes the window.
  const TerminationSignals signals;
  QObject::connect(&signals, &TerminationSignals::terminationRequested, form.get(),
                   [&form] { form->close(); });
  bool signalled = false;
  QTimer::singleShot(200ms, [&signalled] {
    signalled = true;
    ::kill(::getpid(), SIGTERM);
  });

  Click(*Find<PictureButton>(*page, "Image4"));
  ASSERT_TRUE(signalled);
  EXPECT_LT(entries.load(), 300);  // the walk stopped part-way
  EXPECT_TRUE(dialogs.messages.empty());
  waitForShutDown(*form);
  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(callsOf("_SaveArch").size(), 1u);
  EXPECT_EQ(callsOf("_SaveArch")[0][1], "1");  // closing the catalog
  EXPECT_TRUE(catalogFoldersLeft().empty());
}

TEST_F(ReadShutdownTest, AReadThatEndsBeforeTheCloseLeavesShutDownAsItIs) {
  installPackhold();
  WriteFile(drive / "a.txt", "x");
  writeIni("[Opcje]\r\nLitera CD-ROM=" + drive.path() + "\r\nJezyk=1\r\n");
  auto form = makeForm();
  ASSERT_EQ(form->start(), MainWindow::StartResult::Run);
  Click(*Find<PictureButton>(*form, "Image4"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(callsOf("_SaveArch").empty());
  QCoreApplication::processEvents();
  EXPECT_TRUE(callsOf("_SaveArch").empty());  // no close was asked for
  form->close();
  EXPECT_EQ(callsOf("_SaveArch").size(), 1u);
}

}  // namespace
}  // namespace spinfolio::test
