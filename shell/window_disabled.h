#pragma once

#include <QWidget>

namespace spinfolio {

/// Disables a window for the life of the object, so that no command starts while a long one runs.
class WindowDisabled {
 public:
  explicit WindowDisabled(QWidget& window) : window_(window) { window_.setEnabled(false); }
  ~WindowDisabled() { window_.setEnabled(true); }
  WindowDisabled(const WindowDisabled&) = delete;
  WindowDisabled& operator=(const WindowDisabled&) = delete;

 private:
  QWidget& window_;
};

}  // namespace spinfolio
