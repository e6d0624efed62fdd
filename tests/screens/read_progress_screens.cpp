// Pictures of the progress line of a slowed read, taken of the whole screen with ImageMagick's
// import. Built with the tests, run by hand in a virtual display, never by CTest:
//
//     xvfb-run -s "-screen 0 1280x1024x24" build/bin/read_progress_screens OUT_DIR
//
// It saves read-progress.png (a read going on), read-waiting.png (a walk that has stalled for
// more than ten seconds) and read-cancelled.png (the line after Cancel).

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "acquire/management_page.h"
#include "shell/picture_button.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using namespace std::chrono_literals;

QString OutFolder() {
  const QStringList arguments = QApplication::arguments();
  return arguments.size() > 1 ? arguments.last() : QStringLiteral(".");
}

void TakeScreen(const char* name) {
  const int status = QProcess::execute(QStringLiteral("import"),
                                       {QStringLiteral("-window"), QStringLiteral("root"),
                                        OutFolder() + u'/' + QLatin1String(name)});
  EXPECT_EQ(status, 0) << name;
}

class ReadProgressScreens : public StartupFixture {};

TEST_F(ReadProgressScreens, ReadingWaitingAndCancelled) {
  installPackhold();
  TempDir drive;
  for (int i = 0; i < 300; ++i) {
    WriteFile(drive / ("Filmy/Sezon 1/odcinek " + std::to_string(i) + ".mkv"),
              std::string(static_cast<std::size_t>(i) * 37, 'x'));
  }
  writeIni("[Opcje]\r\nLitera CD-ROM=" + drive.path() + "\r\nJezyk=1\r\n");
  auto form = makeForm();
  ASSERT_EQ(form->start(), MainWindow::StartResult::Run);
  form->show();
  Click(*Find<QWidget>(*form, "Panel11"));  // the management page
  auto* page = Find<ManagementPage>(*form, "Panel17");
  std::atomic<int> entries = 0;
  // Every entry takes 10 ms; the 80th stalls for twelve seconds, as a scratched disc may.
  page->setEntryHook([&entries] { std::this_thread::sleep_for(++entries == 80 ? 12s : 10ms); });
  QTimer::singleShot(600ms, [] { TakeScreen("read-progress.png"); });
  QTimer::singleShot(12000ms, [&form] {
    TakeScreen("read-waiting.png");
    Click(*Find<QPushButton>(*form, "Button41"));
  });
  Click(*Find<PictureButton>(*form, "Image4"));
  QApplication::processEvents();
  TakeScreen("read-cancelled.png");
  form->close();
}

}  // namespace
}  // namespace spinfolio::test
