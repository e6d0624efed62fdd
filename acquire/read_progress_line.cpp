// The progress line and Cancel button of a running read.

#include "acquire/read_progress_line.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "acquire/scan_progress.h"
#include "platform/code_page.h"
#include "shell/named.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

constexpr std::chrono::milliseconds kRefreshInterval{100};
constexpr int kButtonWidth = 82;
constexpr int kGap = 6;

}  // namespace

// Starts hidden. The timer is set up here but runs only between follow() and stop() or
// showCancelled().
ReadProgressLine::ReadProgressLine(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel41"));
  text_ = Named(new QLabel(this), "Label41");
  cancel_ = Named(new QPushButton(this), "Button41");
  timer_.setInterval(kRefreshInterval);
  connect(&timer_, &QTimer::timeout, this, &ReadProgressLine::refresh);
  connect(cancel_, &QPushButton::clicked, this, &ReadProgressLine::cancelRequested);
  hide();
}

// progress is kept by address and must outlive the following. The stall watch and start time are
// reset so that each read counts from zero. The button and text are laid out from the width at
// this moment, with the text leaving 6 px before the 82 px button.
void ReadProgressLine::follow(const ScanProgress& progress, Language language) {
  progress_ = &progress;
  language_ = language;
  started_ = StallWatch::Clock::now();
  stallWatch_.emplace(started_);
  cancel_->setText(LocalText(TextId::CancelRead, language));
  cancel_->setGeometry(width() - kButtonWidth, 0, kButtonWidth, height());
  cancel_->show();
  text_->setGeometry(0, 0, width() - kButtonWidth - kGap, height());
  // Shows the first counts at once rather than after the first 100 ms tick.
  refresh();
  timer_.start();
  show();
}

void ReadProgressLine::stop() {
  timer_.stop();
  progress_ = nullptr;
  hide();
}

void ReadProgressLine::showCancelled(Language language) {
  timer_.stop();
  progress_ = nullptr;
  cancel_->hide();
  // With the button hidden, the message takes the full width; follow() shows the button again.
  text_->setGeometry(0, 0, width(), height());
  text_->setText(LocalText(TextId::ReadCancelled, language));
  show();
}

void ReadProgressLine::refresh() {
  // stallWatch_ is set whenever progress_ is, since both are set only in follow().
  if (progress_ == nullptr) return;
  const ScanProgress::Snapshot counts = progress_->snapshot();
  const auto now = StallWatch::Clock::now();
  const auto stalled = stallWatch_->stalledFor(counts.files + counts.folders, now);
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - started_);
  const CodePage& codePage = CodePage::System();
  // The system locale's decimal point, encoded in the system code page, is the separator SizeText
  // takes.
  const std::string separator = codePage.encode(QLocale::system().decimalPoint());
  // The folder gets the room the rest of the line leaves, shortened in its middle.
  const QString rest = ReadProgressText(counts, elapsed, stalled, QString(), language_, separator);
  const QString folder = codePage.decode(ProgressFolder(counts.folder));
  // Example: if the label is 400 px wide and the line without a folder takes 250 px, the folder is
  // elided to fit 150 px.
  const int room = text_->width() - text_->fontMetrics().horizontalAdvance(rest);
  const QString line = ReadProgressText(
      counts, elapsed, stalled, text_->fontMetrics().elidedText(folder, Qt::ElideMiddle, room),
      language_, separator);
  // Counts that outgrow the line lose its end rather than be cut off.
  text_->setText(text_->fontMetrics().elidedText(line, Qt::ElideRight, text_->width()));
}

}  // namespace spinfolio
