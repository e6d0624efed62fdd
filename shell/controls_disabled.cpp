/*
 * Disables every widget below a window except the kept ones while the object lives, and restores
 * them when it is destroyed. The constructor drops null entries from the kept list. disableBelow
 * skips kept widgets, descends into widgets that contain a kept one, and disables and records the
 * rest. The destructor re-enables only the recorded widgets that still exist.
 */
#include "shell/controls_disabled.h"

#include <algorithm>

namespace spinfolio {

ControlsDisabled::ControlsDisabled(QWidget& window, std::initializer_list<const QWidget*> kept) {
  std::vector<const QWidget*> keptControls;
  std::copy_if(kept.begin(), kept.end(), std::back_inserter(keptControls),
               [](const QWidget* control) { return control != nullptr; });
  disableBelow(window, keptControls);
}

ControlsDisabled::~ControlsDisabled() {
  for (const QPointer<QWidget>& control : disabled_) {
    if (control) control->setEnabled(true);
  }
}

void ControlsDisabled::disableBelow(QWidget& parent, const std::vector<const QWidget*>& kept) {
  for (QObject* object : parent.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    // Children that are not widgets, and child widgets that are separate windows, are left alone.
    if (child == nullptr || child->isWindow()) continue;
    if (std::find(kept.begin(), kept.end(), child) != kept.end()) continue;
    const bool holdsKept = std::any_of(kept.begin(), kept.end(), [child](const QWidget* control) {
      return child->isAncestorOf(control);
    });
    if (holdsKept) {
      disableBelow(*child, kept);
    } else if (!child->testAttribute(Qt::WA_Disabled)) {
      child->setEnabled(false);
      disabled_.emplace_back(child);
    }
  }
}

}  // namespace spinfolio
