#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>

#include "acquire/read_progress_text.h"
#include "common/language.h"

class QLabel;
class QPushButton;

namespace spinfolio {

class ScanProgress;

/// The line under the pending list while a disc is read: how far the read has come, refreshed
/// every 100 ms, and a Cancel button.
class ReadProgressLine final : public QWidget {
  Q_OBJECT

 public:
  explicit ReadProgressLine(QWidget* parent);

  /// Shows the line and follows the progress of a read that starts now, until stop().
  void follow(const ScanProgress& progress, Language language);
  /// Stops following and hides the line.
  void stop();
  /// Stops following and says in the line that the read was cancelled.
  void showCancelled(Language language);

 Q_SIGNALS:
  void cancelRequested();

 private:
  void refresh();

  QLabel* text_;         // Label41
  QPushButton* cancel_;  // Button41
  QTimer timer_;
  const ScanProgress* progress_ = nullptr;
  Language language_ = Language::Polish;
  StallWatch::Clock::time_point started_;
  std::optional<StallWatch> stallWatch_;
};

}  // namespace spinfolio
