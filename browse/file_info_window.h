#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "common/language.h"

class QFrame;
class QLabel;

namespace spinfolio {

/// What the file information window of one entry is built from.
struct FileInfoRequest {
  std::string entry;          // the content entry, bytes in the catalog's code page
  int disc = -1;              // the disc of the entry, or -1 for no disc block
  std::string catalogFolder;  // ends in "/"
  std::string photoFolder;    // ends in "/"
  Language language = Language::Polish;
  QPixmap background;  // Image2's picture, stretched; null: the window shows its plain colour
  QRect mainWindow;    // the main window's frame on screen
  QPoint pointer;      // the mouse pointer on screen
};

/// The file information window of a content entry: its name, size and folder on the disc and,
/// when the disc is known, the disc's photo and description. Borderless and modal; a click
/// anywhere except on the photo and the description closes it.
class FileInfoWindow final : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 742;
  static constexpr int kClientHeight = 347;

  /// The window as designed, every control in place, its texts in the language.
  explicit FileInfoWindow(Language language, QWidget* parent = nullptr);

  /// Fills the window with the request's entry and disc, lays it out for what it shows and
  /// places it.
  void showEntry(const FileInfoRequest& request);

  /// Puts a background picture into Image2, stretched over the whole window; a null picture
  /// removes Image2, so that the window shows its plain colour.
  void setBackground(const QPixmap& picture);

  /// The photo file shown in Image1 (empty when there is none) and the description text shown
  /// in Label6 (its lines joined with CR LF), handed to the full-screen viewers.
  const std::string& photoFile() const { return photoFile_; }
  const QString& description() const { return descriptionText_; }

 private:
  void showEnglishTexts();
  void showDiscBlock(const FileInfoRequest& request);
  void setPhoto(const std::string& file, const QPixmap& picture);
  void setDescription(const QString& text);
  void showPhoto();
  void showDescription();

  std::string photoFile_;
  QString descriptionText_;

  // A removed control is destroyed and its pointer set to null.
  QWidget* surface_;       // Panel3, fills the window
  QLabel* background_;     // Image2
  QFrame* fileBlock_;      // Panel1
  QLabel* nameHeading_;    // Label1
  QLabel* name_;           // Label3
  QLabel* sizeHeading_;    // Label7
  QLabel* size_;           // Label8
  QLabel* folderHeading_;  // Label2
  QLabel* folder_;         // Label4
  QFrame* discBlock_;      // Panel4
  QLabel* photo_;          // Image1
  QLabel* discHeading_;    // Label5
  QLabel* description_;    // Label6
};

/// The name and the folder of a content entry's path: the split lies after the last "\" or ":";
/// the folder keeps that character and is empty when there is none.
struct EntryPathParts {
  std::string name;
  std::string folder;
};
EntryPathParts SplitEntryPath(std::string_view path);

/// Where the window goes: centred horizontally on the main window and vertically on the pointer
/// (halves rounded down), not kept inside the screen.
QPoint FileInfoPosition(const QRect& mainWindow, QPoint pointer, QSize window);

/// Builds, fills, lays out and places the window, ready to be shown modally.
std::unique_ptr<FileInfoWindow> BuildFileInfo(const FileInfoRequest& request,
                                              QWidget* parent = nullptr);

}  // namespace spinfolio
