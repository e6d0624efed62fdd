/*
 * Picks where the main window first appears. StartupWindowPlace keeps a stored position only while
 * the title-bar strip at that point overlaps some screen's available area; otherwise it centres
 * the window on the primary screen, using HalfDown so that odd and negative differences round the
 * same way.
 */
#include "app/window_placement.h"

#include <algorithm>

namespace spinfolio {
namespace {

// Halves rounded down, also for a window larger than the screen.
int HalfDown(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

}  // namespace

QPoint StartupWindowPlace(const std::optional<WindowPosition>& stored, const QSize& window,
                          int titleBarHeight, const ScreenLayout& screens) {
  if (stored) {
    const QRect titleBar(stored->left, stored->top, window.width(), titleBarHeight);
    const bool onScreen =
        std::any_of(screens.availableAreas.begin(), screens.availableAreas.end(),
                    [&titleBar](const QRect& area) { return area.intersects(titleBar); });
    if (onScreen) return {stored->left, stored->top};
  }
  // For example, a 1920x1080 primary screen at 0,0 and an 800x600 window give (560, 240); a window
  // 2001 wide gives an x of HalfDown(-81) = -41.
  return {screens.primary.x() + HalfDown(screens.primary.width() - window.width()),
          screens.primary.y() + HalfDown(screens.primary.height() - window.height())};
}

}  // namespace spinfolio
