#include "shell/group_caption.h"

#include <QGroupBox>

namespace spinfolio {

GroupCaption::GroupCaption(QGroupBox& group, QWidget* parent) : QLabel(parent), group_(group) {
  setStyleSheet(
      QStringLiteral("QLabel { background-color: rgba(255, 255, 255, 170); border-radius: 3px; "
                     "padding: 1px 4px; }"));
  move(group.x() + 4, group.y());
  hide();
}

void GroupCaption::setCaption(const QString& text) {
  setText(text);
  adjustSize();
  showInGroup();
}

void GroupCaption::setOverPicture(bool over) {
  overPicture_ = over;
  showInGroup();
  setVisible(over);
  if (over) raise();
}

// Over a picture the group keeps a blank title, so that its frame stays where it is on the plain
// page, just below the label.
void GroupCaption::showInGroup() {
  group_.setTitle(overPicture_ ? QStringLiteral(" ") : text());
}

}  // namespace spinfolio
