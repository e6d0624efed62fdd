#pragma once

#include <QPoint>
#include <functional>
#include <initializer_list>

class QLabel;
class QPixmap;
class QWidget;

namespace spinfolio {

/// Lets the left button drag a frameless window by its handles: a press on a handle (or one that
/// a control on it does not take and passes on) starts a drag, and each move with the button
/// held puts the window where the pointer's travel since the press takes it. afterMove, when
/// given, runs after each move. The drag belongs to the window.
void DragBy(QWidget* window, std::initializer_list<QWidget*> handles,
            std::function<void()> afterMove = {});

/// Runs the action on a left click on any of the widgets: the button pressed on the widget and
/// released over it. Presses and releases that controls on a widget do not take count for it;
/// its left releases go no further up. The watch belongs to owner.
void OnClick(QWidget* owner, std::initializer_list<QWidget*> widgets, std::function<void()> action);

/// Puts the window's centre on the centre of the window its owner stands in; nothing without an
/// owner.
void CentreOn(QWidget* window, const QWidget* owner);

/// The label named name that holds a background picture: it fills parent behind parent's other
/// controls and stretches its picture over the whole of itself.
QLabel* AddBackground(QWidget* parent, const char* name);

/// Shows the picture in the background label; a null picture removes the label, so that the
/// window shows its plain colour, and empties the pointer.
void ShowBackground(QLabel*& background, const QPixmap& picture);

}  // namespace spinfolio
