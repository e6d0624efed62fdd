// Puts a content list of a million entries into the browse list of the main window and
// measures the time until its first screen is painted, then scrolls and counts the rows painted.
//
//   list_bench [--entries N]

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cstdio>
#include <string>

#include "app/main_window.h"
#include "catalog/line_list_model.h"
#include "platform/clock.h"
#include "platform/qt_dialogs.h"

namespace {

// Counts the rows the view asks to paint, and hands them to the list's own painter.
class CountingDelegate final : public QStyledItemDelegate {
 public:
  // Wraps the delegate the list already has, so rows look the same as without it while each paint
  // is counted.
  CountingDelegate(QAbstractItemDelegate* painter, QObject* parent)
      : QStyledItemDelegate(parent), painter_(painter) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    ++painted;
    painter_->paint(painter, option, index);
  }
  // Row heights come from the wrapped delegate, so the scroll range and the rows per screen stay
  // as in the window's own list.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return painter_->sizeHint(option, index);
  }
  // Mutable because paint is const; main reads it after the first screen and resets it before
  // scrolling.
  mutable long painted = 0;

 private:
  QAbstractItemDelegate* painter_;
};

// Builds one line per entry in the content-list tags; for i = 3 it gives
// <n>Folder3\Sub3\file_3.avi</n><r>3.50 KB</r>, since every third entry ends in .avi.
spinfolio::PackedLines ContentList(int entries) {
  spinfolio::PackedLines lines;
  for (int i = 0; i < entries; ++i) {
    lines.push_back("<n>Folder" + std::to_string(i % 97) + "\\Sub" + std::to_string(i % 13) +
                    "\\file_" + std::to_string(i) + (i % 3 == 0 ? ".avi" : ".mp3") + "</n><r>" +
                    std::to_string(i % 1000) + ".50 KB</r>");
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  int entries = 1000000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--entries") entries = std::stoi(argv[i + 1]);
  }
  QApplication application(argc, argv);
  spinfolio::QtDialogs dialogs;
  const spinfolio::SystemClock clock;
  spinfolio::StartContext context;
  context.programFolder = "/nonexistent/";
  context.clock = &clock;
  context.dialogs = &dialogs;
  spinfolio::MainWindow form(std::move(context));
  form.show();
  // Lets the shown window finish its pending events before the list is looked up and timed.
  QCoreApplication::processEvents();

  QListView* list = form.findChild<QListView*>(QStringLiteral("ListBox2"));
  auto* counting = new CountingDelegate(list->itemDelegate(), &form);
  list->setItemDelegate(counting);
  auto* model = qobject_cast<spinfolio::LineListModel*>(list->model());
  spinfolio::PackedLines lines = ContentList(entries);

  QElapsedTimer timer;
  timer.start();
  model->setLines(std::move(lines));
  list->doItemsLayout();
  // repaint paints at once instead of scheduling it, so the elapsed time includes painting the
  // first screen.
  list->viewport()->repaint();
  const qint64 firstScreen = timer.elapsed();
  const long firstRows = counting->painted;

  // Reset so that the scroll count leaves out the first screen's rows.
  counting->painted = 0;
  timer.restart();
  for (int step = 0; step < 20; ++step) {
    // Steps go from 0 to 19 twentieths of the maximum and never reach the end; with a maximum of
    // 1000, step 1 sets 50.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() * step / 20);
    QCoreApplication::processEvents();
  }
  const qint64 scrolling = timer.elapsed();
  std::printf("%d entries: first screen painted in %lld ms (%ld rows painted)\n", entries,
              static_cast<long long>(firstScreen), firstRows);
  // The visible figure is viewport height / 17 + 1; a 340-pixel viewport gives 21.
  std::printf("20 scroll steps: %lld ms, %ld rows painted (%ld a step; %d rows visible)\n",
              static_cast<long long>(scrolling), counting->painted, counting->painted / 20,
              list->viewport()->height() / 17 + 1);
  return 0;
}
