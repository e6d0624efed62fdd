#pragma once

#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace spinfolio {

/// Disables every control of a window but the kept ones (and the widgets that hold them) for
/// the life of the object, so that no other command starts while a long one runs and the kept
/// controls still answer. Controls that were disabled already stay so afterwards.
class ControlsDisabled {
 public:
  ControlsDisabled(QWidget& window, std::initializer_list<const QWidget*> kept);
  ~ControlsDisabled();
  ControlsDisabled(const ControlsDisabled&) = delete;
  ControlsDisabled& operator=(const ControlsDisabled&) = delete;

 private:
  void disableBelow(QWidget& parent, const std::vector<const QWidget*>& kept);

  std::vector<QPointer<QWidget>> disabled_;
};

}  // namespace spinfolio
