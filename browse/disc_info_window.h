#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "common/language.h"

class QFrame;
class QLabel;

namespace spinfolio {

/// What the disc information window shows of one disc. A part that is missing is left out.
struct DiscInfoContent {
  std::string photoFile;               // the photo's file, handed to the photo viewer
  QImage photo;                        // fitted into the photo block; null: no photo block
  std::optional<QString> description;  // the description's lines joined with CR LF
  bool lent = false;
  QString borrower;  // empty: no borrower lines

  /// Nothing to show: the disc gets no window.
  bool empty() const { return photo.isNull() && !description && !lent; }
};

/// Reads what the window shows of a disc: the description "op<N>" from the catalog folder, the
/// photo "cd<N>.jpg" from the photo folder and the lent mark and borrower of the disc entry. A
/// photo that is not a readable JPEG counts as no photo. The photo is decoded for a screen of the
/// given pixel ratio.
DiscInfoContent ReadDiscInfo(const std::string& catalogFolder, const std::string& photoFolder,
                             int disc, std::string_view entry, qreal pixelRatio = 1.0);

/// The disc information window: a small borderless window standing just right of the main
/// window, with the disc's photo, its description and its lent status. A click on the photo or
/// the description opens the full-screen viewer; a click anywhere else hides the window.
class DiscInfoWindow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 186;
  static constexpr int kBlockLeft = 8;
  static constexpr int kBlockWidth = 169;
  static constexpr int kPhotoSize = 169;
  static constexpr int kLineHeight = 16;
  static constexpr int kFirstBlockTop = 32;

  /// Creates the window for the main window, placed beside it, its texts in the language. The
  /// main window owns it.
  DiscInfoWindow(QWidget* mainWindow, Language language);

  /// Keeps the window's top on the main window's top and its left 2 pixels right of it.
  void PlaceBeside(const QWidget* mainWindow);

  /// Stacks the blocks of the content from the top, removes the others and sets the height.
  void Fill(DiscInfoContent content);

  /// The photo file and the description text handed to the full-screen viewers.
  const std::string& photoFile() const { return photoFile_; }
  const QString& description() const { return descriptionText_; }

 private:
  void showPhoto();
  void showDescription();

  std::string photoFile_;
  QString descriptionText_;

  // A removed control is destroyed and its pointer set to null.
  QFrame* panel_;            // Panel1, fills the window
  QLabel* photo_;            // Image1
  QLabel* description_;      // Label2
  QLabel* lentHeading_;      // Label3
  QLabel* borrowerHeading_;  // Label4
  QLabel* borrower_;         // Label5
};

}  // namespace spinfolio
