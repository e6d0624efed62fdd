#pragma once

#include <QLabel>

class QGroupBox;

namespace spinfolio {

/// A group's caption. On the plain page the group draws it in its frame; over a background
/// picture this label carries it instead, on a light plate of its own, so that it reads the
/// same on any picture.
class GroupCaption final : public QLabel {
  Q_OBJECT

 public:
  GroupCaption(QGroupBox& group, QWidget* parent);

  /// Gives the group and the label the caption.
  void setCaption(const QString& text);
  /// Whether a background picture lies behind the group: the label shows the caption.
  void setOverPicture(bool over);

 private:
  void showInGroup();

  QGroupBox& group_;
  bool overPicture_ = false;
};

}  // namespace spinfolio
