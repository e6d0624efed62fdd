#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <string>

#include "acquire/disc_filing.h"
#include "common/language.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace spinfolio {

class Dialogs;

/// The disc data editor: a disc's name in the catalog, photo, description, lent note and type,
/// for adding a read disc or changing a filed one. Created for each use and shown modally.
class DiscDataEditor final : public QDialog {
  Q_OBJECT

 public:
  enum class Mode { Add, Change };

  /// What the editor starts from in change mode. Texts are in the catalog's code page.
  struct Filed {
    int index = -1;
    std::string entry;        // the disc entry
    std::string photoFile;    // photo folder + "cd<N>.jpg"
    std::string description;  // catalog folder + "op<N>"
  };

  /// Runs the filing once the name has passed its check; true when the editor is to close.
  using Confirm = std::function<bool(DiscDataEditor& editor)>;

  DiscDataEditor(Mode mode, Language language, Dialogs& dialogs, std::string catalogFolder,
                 Filed filed, Confirm confirm, QWidget* parent = nullptr);

  /// Shows the background picture, or drops the background image when the picture is null.
  void setBackground(const QPixmap& picture);

  Mode mode() const { return mode_; }
  /// The editor's data in the catalog's code page, with the picture ready for writing.
  DiscData discData() const;
  RgbPicture picture() const;
  const QString& photoSource() const { return photoSource_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void showStartingData();
  void loadPhoto(const QString& file);
  void confirm();  // the add or change button, or Enter in the name field
  void choosePhoto();
  void removePhoto();
  void showBorrowerField();
  void viewPhoto();

  Mode mode_;
  Language language_;
  Dialogs& dialogs_;
  std::string catalogFolder_;
  Filed filed_;
  Confirm filing_;
  QString photoSource_;  // the file the photo box shows; empty without a photo
  QImage photo_;         // the picture held by the photo box

  QLabel* background_;                   // Image2
  QGroupBox* nameGroup_;                 // GroupBox3
  QLineEdit* nameField_;                 // Edit1
  QGroupBox* photoGroup_;                // GroupBox1
  QLabel* photoBox_;                     // Image1
  QPushButton* choosePhotoButton_;       // Button1
  QPushButton* removePhotoButton_;       // Button2
  QGroupBox* descriptionGroup_;          // GroupBox2
  QPlainTextEdit* descriptionField_;     // Memo1
  QPushButton* clearDescriptionButton_;  // Button3
  QCheckBox* lentBox_;                   // CheckBox1
  QLabel* borrowerLabel_;                // Label1
  QLineEdit* borrowerField_;             // Edit2
  QGroupBox* typeGroup_;
  QComboBox* typeList_;         // ComboBox1
  QPushButton* confirmButton_;  // BitBtn1
  QPushButton* cancelButton_;   // BitBtn2
};

}  // namespace spinfolio
