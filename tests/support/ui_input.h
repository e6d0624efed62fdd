#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace spinfolio::test {

// Driving a window as a user does: controls are found by their objectName and answered through
// real mouse and keyboard input, so a control that is not wired to its handler fails the test.

/// The control of the window with the name; null when there is none.
template <typename Control = QWidget>
Control* Find(const QWidget& window, const char* name) {
  return window.findChild<Control*>(QString::fromLatin1(name));
}

/// A left click in the middle of the widget.
void Click(QWidget& widget);
/// A left click on the indicator of a check box or radio button, where the user ticks it: the
/// middle of a box wider than its text is no part of it.
void ClickIndicator(QAbstractButton& box);
/// A left click on the row of a list (making it the current row, as the user does).
void ClickRow(QAbstractItemView& list, int row);
void DoubleClickRow(QAbstractItemView& list, int row);
/// Chooses the row of a drop-down as the user does: opens its list and clicks the row. The
/// drop-down's activated signal fires once.
void ChooseRow(QComboBox& box, int row);
/// Triggers the menu item of the window with the name (as choosing it in its menu does).
void Trigger(const QWidget& window, const char* actionName);

}  // namespace spinfolio::test
