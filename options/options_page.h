#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "acquire/drive_list.h"
#include "catalog/catalog_folder.h"
#include "common/language.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPixmap;
class QLineEdit;
class QPushButton;

namespace spinfolio {

class Dialogs;
class GroupCaption;
class DriveChooser;
class IniFile;
class OpenCatalog;
class RadioGroup;
struct ExitSettings;
struct Preferences;
struct StartupSettings;
struct WindowPosition;

/// The run-time libraries whose options the page offers only when they are there.
struct OptionalLibraries {
  bool backdrop = false;      // background pictures: the backgrounds option
  bool versionCheck = false;  // the new-version check at start-up
};

/// The options page (Panel18): the drive discs are read from, the archive file, when and how
/// the archive is packed, the folder of the catalog folders, the language and the other options.
/// Keeps the preferences the other pages read and stores each choice in the settings file as it
/// is made.
class OptionsPage final : public QWidget {
  Q_OBJECT

 public:
  OptionsPage(Preferences& preferences, OpenCatalog& catalog, Dialogs& dialogs,
              DriveSources driveSources, QWidget* parent);

  /// Shows the options as start-up read them and takes them into the preferences; the options
  /// of a missing library are hidden.
  void showStartupSettings(const StartupSettings& settings, const OptionalLibraries& libraries);
  /// Start-up asks the version-check library whether a new version is out.
  bool checksForNewVersion() const;
  /// Fills in what shut-down writes of the options; the window position is kept when asked.
  void fillExitSettings(ExitSettings& settings, const WindowPosition& windowAt) const;

  /// Has the open catalog's folder moved under another temp root (the archive session does it),
  /// making that the temp root when it moved. Until one is given, the run holds no folder and
  /// only the temp root changes.
  using FolderMover = std::function<FolderMove(const std::string& tempRoot)>;
  void setFolderMover(FolderMover mover) { moveFolder_ = std::move(mover); }

  void showArchivePath(const std::string& archivePath);
  void showTempRoot(const std::string& tempRoot);
  /// Lists the system's drives afresh, as whenever the page shows.
  void showDrives();
  void showTexts(Language language);
  /// Ticks the photos-inside option as the user does, when it is not ticked yet.
  void keepPhotosInside();

  /// The filters of the archive file dialogs ("description|patterns" pairs), in the language
  /// the page speaks.
  const QString& archiveSaveFilter() const { return archiveSaveFilter_; }
  const QString& archiveOpenFilter() const { return archiveOpenFilter_; }

 Q_SIGNALS:
  /// The user chose the language the program speaks.
  void languageChosen(Language language);
  /// The user chose the file of a new archive (asked before it is replaced), an archive to open
  /// or the file to save the archive as; paths are native.
  void newArchiveChosen(const std::string& path);
  void openArchiveChosen(const std::string& path);
  void saveArchiveAsChosen(const std::string& path);
  /// The photos-inside option changed: the archive is to be packed again.
  void photosInsideChanged();
  /// The background option laid this picture behind the page (null: took it away); the other
  /// pages are to show it too.
  void pageBackgroundChanged(const QPixmap& picture);

 private:
  void buildDriveGroup(DriveSources driveSources);
  void buildArchiveGroups();
  void buildTempRootGroup();
  void buildOtherOptions();
  void connectHandlers();

  void chooseArchivingMoment();
  void chooseCompression();
  void chooseLanguage();
  void chooseFontReduction();
  void chooseTempRoot();
  void takeSystemTempRoot();
  /// Moves the catalog folder under the temp root and stores it; the same root moves nothing.
  void changeTempRoot(const std::string& tempRoot);
  void editReadFilter();
  void associateArchives();
  void storeDriveRoot(const std::string& root);
  /// Lays the background picture behind the pages while the option is ticked, else takes it
  /// away; the box is disabled while it works.
  void switchBackgrounds();
  void noteBackgrounds();
  void askNewArchive();
  void askOpenArchive();
  void askSaveArchiveAs();
  void choosePhotosInside();
  /// Writes a setting into the settings file; a write that fails is reported. False when it
  /// failed.
  bool store(const std::function<void(IniFile&)>& write);

  Preferences& preferences_;
  OpenCatalog& catalog_;
  Dialogs& dialogs_;
  FolderMover moveFolder_;
  QString archiveSaveFilter_;
  QString archiveOpenFilter_;

  // The controls, each named (objectName) as the program knows it.
  QLabel* background_;                // Image8
  QGroupBox* driveGroup_;             // GroupBox1
  GroupCaption* driveCaption_;        // Label17
  QLabel* driveRootCaption_;          // Label6
  DriveChooser* driveChooser_;        // Label1, ComboBox5, PopupMenu3
  QGroupBox* archiveGroup_;           // GroupBox12
  GroupCaption* archiveCaption_;      // Label14
  QLineEdit* archivePath_;            // Edit2
  QPushButton* newArchive_;           // BitBtn4
  QPushButton* openArchive_;          // BitBtn5
  QPushButton* saveArchiveAs_;        // BitBtn6
  RadioGroup* archivingMoment_;       // RadioGroup1
  QGroupBox* compressionGroup_;       // GroupBox13
  GroupCaption* compressionCaption_;  // Label27
  QComboBox* compression_;            // ComboBox3
  QGroupBox* tempRootGroup_;          // GroupBox15
  GroupCaption* tempRootCaption_;     // Label15
  QLineEdit* tempRoot_;               // Edit1
  QPushButton* chooseTempRoot_;       // BitBtn1
  QPushButton* systemTempRoot_;       // BitBtn7
  QCheckBox* photosInside_;           // CheckBox8
  QCheckBox* keepWindowPosition_;     // CheckBox5
  QCheckBox* reduceFonts_;            // CheckBox7
  QCheckBox* checkNewVersion_;        // CheckBox6
  QCheckBox* backgrounds_;            // CheckBox4
  QComboBox* ejectChoice_;            // ComboBox7
  QGroupBox* languageGroup_;          // GroupBox14
  QComboBox* language_;               // ComboBox6
  QPushButton* readFilterSettings_;   // BitBtn9
  QPushButton* associateArchives_;    // BitBtn10
};

}  // namespace spinfolio
