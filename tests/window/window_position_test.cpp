// Where the main window starts, and the position kept between runs.

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

#include "app/window_placement.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;

// Centring uses the primary rectangle each case gives and rounds negative halves down. For "none
// kept", (800 - 644) / 2 = 78 and (600 - 434) / 2 = 83. For the smaller screen, (601 - 644) / 2 =
// -21.5 gives -22 and (401 - 434) / 2 = -16.5 gives -17. At x = -640 the window still covers
// screen columns 0 to 3. At x = -644 it ends at -1, touches nothing and is centred.
TEST(StartupWindowPlace, StoredWhileTheTitleBarMeetsAScreenElseCentredOnThePrimary) {
  struct Case {
    const char* what;
    std::optional<WindowPosition> stored;
    QRect primary;
    QPoint expected;
  };
  const QRect left(0, 0, 800, 600);
  const QRect right(800, 0, 1024, 768);
  const QSize window(644, 434);
  for (const Case& c : {
           Case{"none kept", std::nullopt, left, {78, 83}},
           Case{"on the second screen", WindowPosition{900, 700}, left, {900, 700}},
           Case{"title bar reaching into a screen", WindowPosition{-640, -21}, left, {-640, -21}},
           Case{"just below every screen", WindowPosition{100, 768}, left, {78, 83}},
           Case{"on an unplugged monitor", WindowPosition{3000, 100}, right, {990, 167}},
           Case{"left of every screen", WindowPosition{-644, 10}, left, {78, 83}},
           Case{
               "a screen smaller than the window", std::nullopt, QRect(0, 0, 601, 401), {-22, -17}},
       }) {
    SCOPED_TRACE(c.what);
    // The screen list stays fixed and only the primary varies. In "none kept", y is 83 from the
    // 600-high primary, not 73 from the 580-high first screen.
    const ScreenLayout screens{{QRect(0, 0, 800, 580), QRect(800, 0, 1024, 768)}, c.primary};
    EXPECT_EQ(StartupWindowPlace(c.stored, window, 22, screens), c.expected);
  }
}

// Reproduces the centring expected of the window, using the real primary screen and the window's
// current size.
QPoint CentredOnPrimary(const QWidget& window) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return {screen.x() + (screen.width() - window.width()) / 2,
          screen.y() + (screen.height() - window.height()) / 2};
}

// Runs share one fixture, so what each close stores is what the next start reads. For example, run
// one ticks the option on and moves to (40, 50), so run two starts ticked at (40, 50). Run four
// unticks, so the move to (60, 70) is expected only in run five.
TEST_F(StartupFixture, PositionIsKeptWhileTheOptionIsOnAndForgottenOnceItIsOff) {
  installPackhold();
  // Each run: the option as it starts, where the window starts, the tick and move of the run.
  struct Run {
    bool optionOn;
    std::optional<QPoint> startsAt;  // none: centred
    bool tick;
    std::optional<QPoint> moveTo;
  };
  for (const Run& run :
       {Run{false, std::nullopt, true, QPoint(40, 50)},
        Run{true, QPoint(40, 50), true, std::nullopt}, Run{false, std::nullopt, true, std::nullopt},
        Run{true, std::nullopt, false, QPoint(60, 70)},
        Run{true, QPoint(60, 70), false, std::nullopt}}) {
    auto form = makeForm();
    ASSERT_EQ(form->start(), StartResult::Run);
    QCheckBox& option = *Find<QCheckBox>(*form, "CheckBox5");
    EXPECT_EQ(option.isChecked(), run.optionOn);
    EXPECT_EQ(form->pos(), run.startsAt.value_or(CentredOnPrimary(*form)));
    form->show();
    form->showPage(Page::Options);
    if (run.tick) ClickIndicator(option);
    if (run.moveTo) form->move(*run.moveTo);
    form->close();
  }
  // A section with no usable place gives the default place; one without keys is no section.
  struct Stored {
    const char* ini;
    bool optionOn;
    std::optional<QPoint> startsAt;
  };
  // A section holding any key turns the option on, even when the value is not a number.
  for (const Stored& stored : {Stored{"[Polozenie]\r\nPoziomo=nic\r\n", true, QPoint(10, 10)},
                               Stored{"[Polozenie]\r\n", false, std::nullopt}}) {
    SCOPED_TRACE(stored.ini);
    writeIni(stored.ini);
    auto form = makeForm();
    ASSERT_EQ(form->start(), StartResult::Run);
    EXPECT_EQ(Find<QCheckBox>(*form, "CheckBox5")->isChecked(), stored.optionOn);
    EXPECT_EQ(form->pos(), stored.startsAt.value_or(CentredOnPrimary(*form)));
    form->close();
  }
}

// A stored place far off every screen is replaced by the centred place, while the option stays
// ticked.
TEST_F(StartupFixture, APositionOffEveryScreenIsCentredOnThePrimaryScreen) {
  installPackhold();
  writeIni("[Polozenie]\r\nPoziomo=5000\r\nPionowo=-3000\r\n");
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  EXPECT_EQ(form->pos(), CentredOnPrimary(*form));
  EXPECT_TRUE(Find<QCheckBox>(*form, "CheckBox5")->isChecked());
  form->close();
}

}  // namespace
}  // namespace spinfolio::test
