/*
 * Drives Qt widgets through QTest with mouse clicks aimed where a user would click. A button's
 * indicator is placed by its style, and a list row is first scrolled into view and then clicked at
 * its visual rectangle. Helpers that cannot find their target fail the test through gtest. An
 * ASSERT returns early from these void helpers, so the click does not happen.
 */
#include "tests/support/ui_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace spinfolio::test {

void Click(QWidget* control, QPoint at) {
  ASSERT_NE(control, nullptr);
  // Only the default point sends radio buttons and check boxes to their indicator; a point that is
  // given is clicked as it is.
  if (at.isNull() && (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control))) {
    ClickIndicator(*static_cast<QAbstractButton*>(control));
    return;
  }
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

void ClickIndicator(QAbstractButton& box) {
  // initFrom copies the button's state, font and rectangle, which the style needs to place the
  // indicator where it paints it.
  QStyleOptionButton option;
  option.initFrom(&box);
  const QStyle::SubElement indicator = qobject_cast<QRadioButton*>(&box) != nullptr
                                           ? QStyle::SE_RadioButtonIndicator
                                           : QStyle::SE_CheckBoxIndicator;
  QTest::mouseClick(&box, Qt::LeftButton, {},
                    box.style()->subElementRect(indicator, &option, &box).center());
}

void ClickRow(QAbstractItemView& list, int row) {
  const QModelIndex index = list.model()->index(row, 0);
  // Scrolling first keeps the row's rectangle inside the viewport, so the click lands on the row.
  list.scrollTo(index);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
}

void DoubleClickRow(QAbstractItemView& list, int row) {
  const QModelIndex index = list.model()->index(row, 0);
  list.scrollTo(index);
  const QPoint at = list.visualRect(index).center();
  // A double click is a press and release followed by a second press that Qt reports as
  // a double click.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

void ChooseRow(QComboBox& box, int row) {
  box.showPopup();
  QAbstractItemView* view = box.view();
  const QModelIndex index = view->model()->index(row, box.modelColumn(), box.rootModelIndex());
  view->scrollTo(index);
  const QPoint at = view->visualRect(index).center();
  // The popup takes the click on release, as it does for a user's click.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  // If the click left the popup open, it is hidden so that it does not stay over the window during
  // the next step.
  if (view->isVisible()) box.hidePopup();
}

void Trigger(const QWidget& window, const char* actionName) {
  auto* action = window.findChild<QAction*>(QString::fromLatin1(actionName));
  ASSERT_NE(action, nullptr) << actionName;
  ASSERT_TRUE(action->isEnabled()) << actionName;
  action->trigger();
}

void ExpectBackgroundFollows(const QWidget& dialog,
                             const std::function<void(const QPixmap&)>& setBackground) {
  // The picture is much smaller than any dialog, so a label geometry equal to the dialog's
  // rectangle shows that the label was stretched, not sized to the picture.
  QPixmap picture(20, 10);
  picture.fill(Qt::green);
  setBackground(picture);
  const auto* background = Find<QLabel>(dialog, "Image1");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->geometry(), dialog.rect());
  EXPECT_TRUE(background->hasScaledContents());
  EXPECT_EQ(background->pixmap().size(), QSize(20, 10));
  setBackground(QPixmap());
  EXPECT_TRUE(Lacks(dialog, "Image1"));
}

}  // namespace spinfolio::test
