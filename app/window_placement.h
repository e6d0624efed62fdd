#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "catalog/settings.h"

namespace spinfolio {

/// The screens the main window can be placed on.
struct ScreenLayout {
  QList<QRect> availableAreas;  // of every screen, without panels and docks
  QRect primary;                // the whole primary screen
};

/// Where the main window starts: at the stored position while its title bar (the top
/// titleBarHeight pixels) meets some screen's available area. Without a stored position, or
/// when it lies off every screen (a monitor was unplugged), the window is centred on the primary
/// screen, halves rounded down.
QPoint StartupWindowPlace(const std::optional<WindowPosition>& stored, const QSize& window,
                          int titleBarHeight, const ScreenLayout& screens);

}  // namespace spinfolio
