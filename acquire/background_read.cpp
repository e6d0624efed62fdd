// Walking a disc's tree off the window's thread.

#include "acquire/background_read.h"

#include <QEventLoop>

namespace spinfolio {

BackgroundRead::BackgroundRead(std::string folder, DiscScan scan, CodePage codePage)
    : folder_(std::move(folder)), scan_(std::move(scan)), codePage_(std::move(codePage)) {
  scan_.progress = &progress_;
  // The window's events go on in the event loop, not from the walk.
  scan_.processEvents = nullptr;
}

BackgroundRead::~BackgroundRead() {
  progress_.cancel();
  join();
}

void BackgroundRead::run() {
  QEventLoop loop;
  connect(this, &BackgroundRead::walked, &loop, &QEventLoop::quit, Qt::QueuedConnection);
  worker_ = std::thread([this] { walk(); });
  loop.exec();
  // The loop also ends when the application quits; the walk is then not wanted any more.
  if (!walked_.load()) progress_.cancel();
  join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void BackgroundRead::walk() noexcept {
  try {
    report_ = ReadDiscTree(folder_, scan_, codePage_, entries_);
  } catch (...) {
    failure_ = std::current_exception();
  }
  walked_.store(true);
  // Queued for the window's thread; the object outlives the thread, which is joined before it
  // goes.
  Q_EMIT walked();
}

void BackgroundRead::join() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace spinfolio
