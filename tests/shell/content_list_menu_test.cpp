// The context menu of the content lists: its display options belong to the list it opened on.

#include "shell/content_list_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListView>
#include <QWidget>

#include "shell/preferences.h"

namespace spinfolio::test {
namespace {

// Right-clicks the list, which opens the menu over it.
void OpenOn(QListView& list, const ContentListMenu& menu) {
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                            list.viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(list.viewport(), &request);
  EXPECT_TRUE(menu.isVisible());
}

TEST(ContentListMenu, DisplayOptionsBelongToTheListItOpensOn) {
  Preferences preferences;
  QWidget window;
  auto* browse = new QListView(&window);
  auto* search = new QListView(&window);
  ContentListMenu menu(preferences, &window);
  menu.attach(browse, 0);
  menu.attach(search, 2);
  window.show();
  auto* sizes = window.findChild<QAction*>(QStringLiteral("Wywietlrozmiaryplikw1"));
  auto* paths = window.findChild<QAction*>(QStringLiteral("Tylkonazwapliku1"));
  ASSERT_NE(sizes, nullptr);
  ASSERT_NE(paths, nullptr);

  // Unticking the paths over the browse list hides them there only.
  OpenOn(*browse, menu);
  EXPECT_TRUE(paths->isChecked());
  EXPECT_TRUE(sizes->isChecked());
  paths->trigger();
  menu.hide();
  EXPECT_EQ(preferences.displayFlags, (DisplayFlags{2, 0, 0, 0}));

  OpenOn(*search, menu);
  EXPECT_TRUE(paths->isChecked());
  sizes->trigger();
  menu.hide();
  EXPECT_EQ(preferences.displayFlags, (DisplayFlags{2, 0, 1, 0}));

  OpenOn(*browse, menu);
  EXPECT_FALSE(paths->isChecked());
  EXPECT_TRUE(sizes->isChecked());
  paths->trigger();
  menu.hide();
  EXPECT_EQ(preferences.displayFlags, (DisplayFlags{0, 0, 1, 0}));
}

}  // namespace
}  // namespace spinfolio::test
