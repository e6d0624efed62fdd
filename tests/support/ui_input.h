#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace spinfolio::test {

// Driving a window as a user does: controls are found by their objectName and answered through
// real mouse and keyboard input, so a control that is not wired to its handler fails the test.

/// The control of the window that bears the name as its objectName, or null (the test then
/// fails) when there is none.
template <typename Control = QWidget>
Control* Find(const QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

/// The window holds no control of that name.
inline bool Lacks(const QWidget& window, const char* name) {
  return window.findChild<QWidget*>(QString::fromLatin1(name)) == nullptr;
}

/// A left click with the mouse: on a radio button or a check box on its mark, elsewhere at the
/// point given, else in the middle.
void Click(QWidget* control, QPoint at = {});
inline void Click(QWidget& control) { Click(&control); }
/// Clicks the window's control of that name.
inline void Click(const QWidget& window, const char* name) { Click(Find(window, name)); }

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

/// A dialog's background label "Image1" covers the dialog with the picture setBackground gives,
/// and goes when it is given an empty picture.
void ExpectBackgroundFollows(const QWidget& dialog,
                             const std::function<void(const QPixmap&)>& setBackground);

/// Acts in the dialog of that class as soon as the next modal one shows (call it before the click
/// that opens it); a dialog the act leaves open is cancelled, so the test never hangs.
template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> act) {
  QTimer::singleShot(0, [act = std::move(act)] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<Dialog*>(widget);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      act(*dialog);
      if (dialog->isVisible()) dialog->reject();
      return;
    }
  });
}

}  // namespace spinfolio::test
