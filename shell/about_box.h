#pragma once

#include <QDialog>

#include "common/language.h"

class QLabel;

namespace spinfolio {

/// The about box: a borderless, translucent box centred on the main window. A click on the
/// mail address writes a message, one on the web address opens the page, any other click closes
/// the box.
class AboutBox final : public QDialog {
  Q_OBJECT

 public:
  AboutBox(Language language, QWidget* mainWindow);

  /// The address the mail link writes to, and the web page for a language.
  static QString MailAddress();
  static QString WebPage(Language language);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void writeMail() const;
  void openWebPage() const;

  Language language_;
  QLabel* mailLink_;  // Label4
  QLabel* webLink_;   // Label5
};

}  // namespace spinfolio
