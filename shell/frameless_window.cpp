// Dragging, centring, background pictures and click handling for the borderless windows.

#include "shell/frameless_window.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <utility>

#include "shell/named.h"

namespace spinfolio {
namespace {

bool IsLeftPress(const QEvent* event) {
  return event->type() == QEvent::MouseButtonPress &&
         static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

bool IsLeftRelease(const QEvent* event) {
  return event->type() == QEvent::MouseButtonRelease &&
         static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// Watches the handles of one window. The pointer's screen position is used, so a press or move
// that reaches several handles on its way up moves the window once.
class WindowDrag final : public QObject {
 public:
  WindowDrag(QWidget* window, std::function<void()> afterMove)
      : QObject(window), window_(window), afterMove_(std::move(afterMove)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (IsLeftPress(event)) {
      grip_ = Pointer(event) - window_->pos();
      dragging_ = true;
    } else if (IsLeftRelease(event)) {
      dragging_ = false;
    } else if (event->type() == QEvent::MouseMove && dragging_ &&
               (static_cast<const QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
      const QPoint place = Pointer(event) - grip_;
      if (place != window_->pos()) {
        window_->move(place);
        if (afterMove_) afterMove_();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static QPoint Pointer(const QEvent* event) {
    return static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
  }

  QWidget* window_;
  std::function<void()> afterMove_;
  QPoint grip_;  // the pointer's place relative to the window's position when the drag began
  bool dragging_ = false;
};

// A click is a left press and a left release on the same widget, the release over it. Presses
// are left to go on up, so that a handle below can still start a drag.
class ClickWatch final : public QObject {
 public:
  ClickWatch(QWidget* owner, std::function<void()> action)
      : QObject(owner), action_(std::move(action)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (IsLeftPress(event)) {
      pressedOn_ = watched;
    } else if (IsLeftRelease(event)) {
      const auto* widget = static_cast<const QWidget*>(watched);
      const bool click =
          pressedOn_ == watched &&
          widget->rect().contains(static_cast<const QMouseEvent*>(event)->position().toPoint());
      pressedOn_ = nullptr;
      if (click) {
        // The action may destroy the owner and this watch with it: it runs from a copy and
        // nothing here is touched afterwards.
        const std::function<void()> action = action_;
        action();
      }
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> action_;
  const QObject* pressedOn_ = nullptr;  // the widget the left button went down on
};

}  // namespace

void DragBy(QWidget* window, std::initializer_list<QWidget*> handles,
            std::function<void()> afterMove) {
  auto* drag = new WindowDrag(window, std::move(afterMove));
  for (QWidget* handle : handles) handle->installEventFilter(drag);
}

void OnClick(QWidget* owner, std::initializer_list<QWidget*> widgets,
             std::function<void()> action) {
  auto* watch = new ClickWatch(owner, std::move(action));
  for (QWidget* widget : widgets) widget->installEventFilter(watch);
}

void CentreOn(QWidget* window, const QWidget* owner) {
  if (owner == nullptr) return;
  window->move(owner->window()->geometry().center() - window->rect().center());
}

QLabel* AddBackground(QWidget* parent, const char* name) {
  auto* background = Named(new QLabel(parent), name);
  background->setGeometry(parent->rect());
  background->setScaledContents(true);
  background->lower();
  return background;
}

void ShowBackground(QLabel*& background, const QPixmap& picture) {
  if (background == nullptr) return;
  if (picture.isNull()) {
    delete background;
    background = nullptr;
    return;
  }
  background->setPixmap(picture);
}

}  // namespace spinfolio
