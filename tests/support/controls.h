#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

namespace spinfolio::test {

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
inline void Click(QWidget* control, QPoint at = {}) {
  ASSERT_NE(control, nullptr);
  if (at.isNull() && (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control))) {
    at = QPoint(6, control->height() / 2);
  }
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

/// Clicks the window's control of that name.
inline void Click(const QWidget& window, const char* name) { Click(Find(window, name)); }

}  // namespace spinfolio::test
