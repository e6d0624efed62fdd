// Dragging, clicking, centring and background pictures of the borderless windows.

#include "shell/frameless_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <vector>

namespace spinfolio::test {
namespace {

// A borderless window with a title bar that carries a caption, and a button below.
struct Window {
  // The geometry here fixes the numbers the tests check. The window starts at (100, 100), the bar
  // fills its top 20 pixels, the caption sits inside the bar, and the button lies below the bar
  // between x 10 and 90.
  Window() {
    window.setGeometry(100, 100, 200, 100);
    bar->setGeometry(0, 0, 200, 20);
    caption->setGeometry(4, 2, 60, 16);
    button->setGeometry(10, 50, 80, 30);
  }

  // Members are built in declaration order, so the window exists before the children that are
  // parented to it. Being Qt children, they are deleted with the window.
  QWidget window{nullptr, Qt::FramelessWindowHint};
  QWidget* bar = new QWidget(&window);
  QLabel* caption = new QLabel(QStringLiteral("Title"), bar);
  QPushButton* button = new QPushButton(QStringLiteral("OK"), &window);
};

// The press, move and release all go to the same widget in its own coordinates, starting from (5,
// 5) and ending at (5, 5) plus travel.
void Drag(QWidget* from, Qt::MouseButton button, QPoint travel) {
  const QPoint start(5, 5);
  QTest::mousePress(from, button, Qt::NoModifier, start);
  QTest::mouseMove(from, start + travel);
  QTest::mouseRelease(from, button, Qt::NoModifier, start + travel);
}

// Each case builds a fresh window, so a move left by one case cannot shift the start of the next.
// The caption is a child of the bar, so a press on it counts as a press on the handle.
TEST(DragBy, TheWindowFollowsThePointerOnlyFromAHandleWithTheLeftButton) {
  struct Case {
    const char* what;
    QWidget* (*from)(const Window&);
    Qt::MouseButton button;
    bool moves;
  };
  const Case cases[] = {
      {"handle", [](const Window& w) -> QWidget* { return w.bar; }, Qt::LeftButton, true},
      {"label on the handle", [](const Window& w) -> QWidget* { return w.caption; }, Qt::LeftButton,
       true},
      {"right button", [](const Window& w) -> QWidget* { return w.bar; }, Qt::RightButton, false},
      {"button, no handle", [](const Window& w) -> QWidget* { return w.button; }, Qt::LeftButton,
       false},
  };
  for (const Case& drag : cases) {
    Window shown;
    int moves = 0;
    DragBy(&shown.window, {shown.bar}, [&] { ++moves; });
    Drag(drag.from(shown), drag.button, {30, 20});
    // A drag of (30, 20) from (100, 100) should leave the window at (130, 120).
    EXPECT_EQ(shown.window.pos(), drag.moves ? QPoint(130, 120) : QPoint(100, 100)) << drag.what;
    EXPECT_EQ(moves, drag.moves ? 1 : 0) << drag.what;
  }
}

// The callback must see the window's position after each move. After the first move of (10, 0) it
// reads (110, 100). The second move, 20 pixels down from where the pointer now rests in bar
// coordinates, gives (110, 120).
TEST(DragBy, RunsTheCallbackAfterEachMoveWithTheWindowInPlace) {
  Window shown;
  std::vector<QPoint> seen;
  DragBy(&shown.window, {shown.bar}, [&] { seen.push_back(shown.window.pos()); });
  QTest::mousePress(shown.bar, Qt::LeftButton, Qt::NoModifier, {5, 5});
  QTest::mouseMove(shown.bar, {15, 5});  // the window follows: the pointer stays at (5, 5)
  QTest::mouseMove(shown.bar, {5, 25});
  QTest::mouseRelease(shown.bar, Qt::LeftButton, Qt::NoModifier, {5, 25});
  EXPECT_EQ(seen, (std::vector<QPoint>{{110, 100}, {110, 120}}));
  // Without a press on a handle, a move does nothing.
  QTest::mousePress(shown.button, Qt::LeftButton, Qt::NoModifier, {5, 5});
  QTest::mouseMove(shown.bar, {50, 50});
  QTest::mouseRelease(shown.button, Qt::LeftButton, Qt::NoModifier, {5, 5});
  EXPECT_EQ(shown.window.pos(), QPoint(110, 120));
}

// For the "released beside it" case, caption-local (5, 40) is bar-local (9, 42), below the bar's
// 20-pixel height, so the release falls outside the watched bar.
TEST(OnClick, ALeftPressAndReleaseOverTheWidgetIsAClick) {
  struct Case {
    const char* what;
    bool press;
    Qt::MouseButton button;
    QPoint release;
    bool click;
  };
  const Case cases[] = {
      {"click", true, Qt::LeftButton, {5, 5}, true},
      {"released beside it", true, Qt::LeftButton, {5, 40}, false},
      {"release without a press", false, Qt::LeftButton, {5, 5}, false},
      {"right button", true, Qt::RightButton, {5, 5}, false},
  };
  for (const Case& click : cases) {
    Window shown;
    int clicks = 0;
    OnClick(&shown.window, {shown.bar}, [&] { ++clicks; });
    if (click.press) QTest::mousePress(shown.caption, click.button, Qt::NoModifier, {5, 5});
    QTest::mouseRelease(shown.caption, click.button, Qt::NoModifier, click.release);
    EXPECT_EQ(clicks, click.click ? 1 : 0) << click.what;
  }
}

// Two watchers sit on one window, one for the bar and one for the window itself. A click on the
// caption is taken by the bar's watcher only. The point (100, 90) lies outside both the bar and
// the button, so only the window's watcher counts it.
TEST(OnClick, AClickOnAWatchedControlDoesNotReachTheWindow) {
  Window shown;
  int onBar = 0;
  int onWindow = 0;
  OnClick(&shown.window, {shown.bar}, [&] { ++onBar; });
  OnClick(&shown.window, {&shown.window}, [&] { ++onWindow; });
  QTest::mouseClick(shown.caption, Qt::LeftButton);
  EXPECT_EQ(onBar, 1);
  EXPECT_EQ(onWindow, 0);
  QTest::mouseClick(&shown.window, Qt::LeftButton, Qt::NoModifier, {100, 90});
  EXPECT_EQ(onBar, 1);
  EXPECT_EQ(onWindow, 1);
}

// The owner is found through the control's window. A null control leaves the window where it is.
TEST(CentreOn, PutsTheCentreOnTheOwnersWindow) {
  QWidget owner;
  owner.setGeometry(50, 60, 800, 600);
  auto* control = new QWidget(&owner);
  control->setGeometry(10, 10, 20, 20);
  QWidget window;
  window.resize(400, 310);
  CentreOn(&window, control);
  EXPECT_EQ(window.geometry().center(), owner.geometry().center());
  window.move(7, 8);
  CentreOn(&window, nullptr);
  EXPECT_EQ(window.pos(), QPoint(7, 8));
}

// The background is created after the control yet must be the first child, so it is drawn beneath
// the controls.
TEST(Background, FillsItsParentBehindTheControlsUntilAPictureIsNull) {
  QWidget window;
  window.resize(300, 200);
  auto* control = new QLabel(&window);
  QLabel* background = AddBackground(&window, "Image1");
  EXPECT_EQ(background->objectName(), QStringLiteral("Image1"));
  EXPECT_EQ(background->geometry(), window.rect());
  EXPECT_TRUE(background->hasScaledContents());
  EXPECT_EQ(window.children().indexOf(background), 0);  // drawn first, under the others
  EXPECT_EQ(window.children().indexOf(control), 1);
  QPixmap picture(20, 10);
  picture.fill(Qt::green);
  ShowBackground(background, picture);
  EXPECT_EQ(background->pixmap().size(), QSize(20, 10));
  // A null picture removes the label and clears the pointer passed in, so the caller's variable
  // becomes null.
  ShowBackground(background, QPixmap());
  EXPECT_EQ(background, nullptr);
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Image1")), nullptr);
  ShowBackground(background, picture);  // nothing left to show it in
  EXPECT_EQ(background, nullptr);
}

}  // namespace
}  // namespace spinfolio::test
