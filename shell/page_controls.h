#pragma once

#include <QColor>
#include <QRect>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QPixmap;
class QPushButton;
class QString;
class QWidget;

namespace spinfolio {

class GroupCaption;
class PictureButton;

// Builders of the controls the pages of the main window are made of, each named as the program
// knows it (its objectName) and placed at its designed geometry.

/// Gives a page widget its name and the page colour.
void DressAsPage(QWidget& page, const char* name);
/// The label of a page's (or a management view's) background picture, hidden until a picture
/// is shown in it.
QLabel* PageBackground(QWidget& view, const char* name);
/// Shows the background picture at its natural size from the view's top-left corner, the group
/// captions of the view over it; a null picture releases the picture and hides it.
void ShowPageBackground(QLabel& image, const QPixmap& picture);
QGroupBox* Group(QWidget* parent, const char* name, const QRect& geometry);
/// The label that carries a group's caption while a background picture lies behind the view.
GroupCaption* CaptionTwin(QWidget* parent, const char* name, QGroupBox* group);
/// A list of catalog lines, 17-pixel rows, opening its context menu on request.
QListView* List(QWidget* parent, const char* name, QAbstractItemModel* model, const QRect& geometry,
                bool multiSelect, const QColor& background, const QColor& text, const char* face);
/// A drop-down of catalog lines whose closed box is painted like its rows.
QComboBox* Chooser(QWidget* parent, const char* name, QAbstractItemModel* model,
                   const QRect& geometry, const QColor& background, const QColor& text,
                   const char* face);
QPushButton* Button(QWidget* parent, const char* name, const QRect& geometry);
QCheckBox* Check(QWidget* parent, const char* name, const QRect& geometry);
/// A picture button of the management page, 48 by 48 pixels at the left.
PictureButton* Command(QWidget* parent, const char* name, int left, const char* picture);
/// The greyed picture that stands in a command's place while it cannot be used.
QLabel* Greyed(QWidget* parent, const char* name, int left, const char* picture);

}  // namespace spinfolio
