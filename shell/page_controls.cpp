// Builders of the controls the pages of the main window are made of.

#include "shell/page_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include "resources/pictures.h"
#include "shell/group_caption.h"
#include "shell/named.h"
#include "shell/owner_drawn_combo_box.h"
#include "shell/picture_button.h"

namespace spinfolio {
namespace {

// Pixel height of every list row, set through the style sheet in List.
constexpr int kRowHeight = 17;
const QColor kPageColour(142, 171, 229);

// Gives one background colour to the Base, Window and Button roles and one text colour to Text and
// ButtonText, so a list and a drop-down built with it look the same whichever role a part is drawn
// with. The font is the named face at 8 points.
void Colour(QWidget* list, const QColor& background, const QColor& text, const char* face) {
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Button, background);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  list->setPalette(palette);
  QFont font(QString::fromLatin1(face));
  font.setPointSize(8);
  list->setFont(font);
}

}  // namespace

void DressAsPage(QWidget& page, const char* name) {
  page.setObjectName(QString::fromLatin1(name));
  // Without auto-fill the page would not paint its palette's Window colour behind its children.
  page.setAutoFillBackground(true);
  QPalette palette = page.palette();
  palette.setColor(QPalette::Window, kPageColour);
  page.setPalette(palette);
}

QLabel* PageBackground(QWidget& view, const char* name) {
  auto* image = Named(new QLabel(&view), name);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Stays hidden until ShowPageBackground is given a picture that is not null.
  image->hide();
  return image;
}

QGroupBox* Group(QWidget* parent, const char* name, const QRect& geometry) {
  auto* group = Named(new QGroupBox(parent), name);
  group->setGeometry(geometry);
  return group;
}

GroupCaption* CaptionTwin(QWidget* parent, const char* name, QGroupBox* group) {
  return Named(new GroupCaption(*group, parent), name);
}

void ShowPageBackground(QLabel& image, const QPixmap& picture) {
  QWidget& view = *image.parentWidget();
  const bool shown = !picture.isNull();
  image.setPixmap(picture);  // a null picture releases the one shown before
  // The label covers the whole view. With top-left alignment and no scaling, a picture smaller
  // than the view leaves the rest of the label unpainted.
  image.setGeometry(view.rect());
  // Lowered so that the picture lies behind every other child of the view.
  image.lower();
  image.setVisible(shown);
  // Only direct children of the view are searched, so a caption follows the picture only if the
  // view is its parent.
  for (auto* caption : view.findChildren<GroupCaption*>(Qt::FindDirectChildrenOnly)) {
    caption->setOverPicture(shown);
  }
}

QListView* List(QWidget* parent, const char* name, QAbstractItemModel* model, const QRect& geometry,
                bool multiSelect, const QColor& background, const QColor& text, const char* face) {
  auto* list = Named(new QListView(parent), name);
  list->setModel(model);
  // Rows of one height keep lists of a million lines cheap to lay out and scroll.
  list->setUniformItemSizes(true);
  // ExtendedSelection lets Shift and Ctrl pick ranges and several rows. Otherwise only one row can
  // be picked.
  list->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
  list->setGeometry(geometry);
  // The list then emits customContextMenuRequested instead of showing a built-in menu, and the
  // caller connects that signal.
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  Colour(list, background, text, face);
  // With kRowHeight at 17 this becomes "QListView::item { height: 17px; }".
  list->setStyleSheet(QStringLiteral("QListView::item { height: %1px; }").arg(kRowHeight));
  return list;
}

QComboBox* Chooser(QWidget* parent, const char* name, QAbstractItemModel* model,
                   const QRect& geometry, const QColor& background, const QColor& text,
                   const char* face) {
  auto* box = Named(new OwnerDrawnComboBox(parent), name);
  box->setModel(model);
  box->setGeometry(geometry);
  // The open list shows at most 20 rows before it scrolls.
  box->setMaxVisibleItems(20);
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  Colour(box, background, text, face);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QRect& geometry) {
  auto* button = Named(new QPushButton(parent), name);
  button->setGeometry(geometry);
  return button;
}

QCheckBox* Check(QWidget* parent, const char* name, const QRect& geometry) {
  auto* box = Named(new QCheckBox(parent), name);
  box->setGeometry(geometry);
  return box;
}

// A picture button of the management page with the greyed picture that stands in its place.
PictureButton* Command(QWidget* parent, const char* name, int left, const char* picture) {
  auto* button = Named(new PictureButton(parent), name);
  // Top edge and size are fixed at 84 and 48 by 48; only the left edge varies from command to
  // command.
  button->setGeometry(left, 84, 48, 48);
  // The names come from the given picture name plus a digit. For example, "OPEN" gives "OPEN2" as
  // the first argument and "OPEN1" as the second.
  button->setPictures(QString::fromLatin1(picture) + QLatin1Char('2'),
                      QString::fromLatin1(picture) + QLatin1Char('1'));
  return button;
}

QLabel* Greyed(QWidget* parent, const char* name, int left, const char* picture) {
  auto* image = Named(new QLabel(parent), name);
  image->setGeometry(left, 84, 48, 48);
  // Same place and size as Command, so the greyed picture covers the button's spot exactly. For
  // example, "OPEN" loads "OPEN_GREY".
  image->setPixmap(GreyedBitmap(QString::fromLatin1(picture) + QStringLiteral("_GREY")));
  return image;
}

}  // namespace spinfolio
