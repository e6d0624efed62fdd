/*
 * Builds the about box: a fixed-size, frameless, partly transparent dialog whose labels speak
 * English or Polish, two of them acting as links. The constructor makes every label through
 * AboutLabel and installs the dialog as the event filter of the two link labels. eventFilter
 * underlines a link while the pointer is over it and turns a release on it into writeMail or
 * openWebPage. Releases that reach the dialog itself close it through mouseReleaseEvent.
 */
#include "shell/about_box.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QUrlQuery>

#include "shell/frameless_window.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// Each label is a child of the dialog, which owns it, with its text centred in the given geometry.
// The font is Arial at a pixel size rather than a point size, and the colour is set through the
// palette's WindowText role.
QLabel* AboutLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   int pixelSize, bool bold, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignCenter);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

void SetUnderlined(QLabel* label, bool underlined) {
  QFont font = label->font();
  font.setUnderline(underlined);
  label->setFont(font);
}

}  // namespace

QString AboutBox::MailAddress() { return QStringLiteral("spinfolio@spinfolio.org"); }

QString AboutBox::WebPage(Language language) {
  return language == Language::English ? QStringLiteral("https://spinfolio.org/en/")
                                       : QStringLiteral("https://spinfolio.org/pl/");
}

AboutBox::AboutBox(Language language, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), language_(language) {
  setObjectName(QStringLiteral("Form2"));
  setFixedSize(361, 211);
  // 180 / 255 gives an opacity of about 0.71.
  setWindowOpacity(180 / 255.0);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(251, 253, 255));
  setPalette(palette);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  // The panel takes rect() after setFixedSize, so it covers the whole 361 × 211 box.
  panel->setGeometry(rect());
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The sunken frame only draws. Letting mouse events pass through it means a release over the box
  // reaches the dialog's mouseReleaseEvent and closes it.
  panel->setAttribute(Qt::WA_TransparentForMouseEvents);

  const bool english = language == Language::English;
  const QColor navy(0, 0, 128);
  AboutLabel(this, "Label1", QStringLiteral("Spinfolio v3.9.2"), {8, 10, 345, 34}, 24, true, navy);
  AboutLabel(this, "Label2",
             english ? Text(TextId::EnglishAuthor) : QStringLiteral("Autorem programu jest:"),
             {8, 54, 345, 18}, 12, false, Qt::black);
  AboutLabel(this, "Label3", QStringLiteral("Zespół programu Spinfolio"), {8, 72, 345, 20}, 14,
             true, Qt::black);
  // Only the mail and web labels are kept as members, because eventFilter tells the two links
  // apart by comparing against them.
  mailLink_ = AboutLabel(this, "Label4", MailAddress(), {8, 94, 345, 18}, 12, false, Qt::blue);
  AboutLabel(this, "Label7",
             english ? Text(TextId::EnglishProgramDescription) : QStringLiteral("Opis programu :"),
             {8, 122, 345, 18}, 12, false, Qt::black);
  webLink_ = AboutLabel(this, "Label5", WebPage(language), {8, 140, 345, 18}, 12, false, Qt::blue);
  AboutLabel(this, "Label6", LocalText(TextId::ProgramPurpose, language), {8, 170, 345, 18}, 12,
             false, Qt::black);
  for (QLabel* link : {mailLink_, webLink_}) {
    link->setCursor(Qt::PointingHandCursor);
    // The dialog filters the links' events, so their hovers and clicks are handled in eventFilter
    // rather than by the labels.
    link->installEventFilter(this);
  }
  // Centring comes last, after the size is fixed.
  CentreOn(this, mainWindow);
}

void AboutBox::writeMail() const {
  // The mailto URL carries the program's name and version as the message subject in its query.
  QUrl mail(QStringLiteral("mailto:") + MailAddress());
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Spinfolio v3.9.2"));
  mail.setQuery(query);
  QDesktopServices::openUrl(mail);
}

void AboutBox::openWebPage() const { QDesktopServices::openUrl(QUrl(WebPage(language_))); }

// The links underline while the pointer is over them and take their own clicks.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  auto* link = qobject_cast<QLabel*>(watched);
  // Objects other than labels pass straight to the base filter.
  if (link == nullptr) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::Enter) SetUnderlined(link, true);
  if (event->type() == QEvent::Leave) SetUnderlined(link, false);
  // Enter and Leave are not consumed, so the label still receives them after its font changes.
  if (event->type() == QEvent::MouseButtonRelease) {
    if (link == mailLink_) {
      writeMail();
    } else {
      openWebPage();
    }
    // Returning true filters the release out, so a link click opens the mail or the page without
    // being handled any further.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Any button closes the box, wherever it is released.
void AboutBox::mouseReleaseEvent(QMouseEvent* event) {
  // The base handler runs first; accept() then hides the box with an Accepted result.
  QDialog::mouseReleaseEvent(event);
  accept();
}

}  // namespace spinfolio
