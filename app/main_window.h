#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <array>
#include <string>

#include "acquire/drive_list.h"
#include "catalog/archive_binding.h"
#include "catalog/archive_session.h"
#include "catalog/catalog_location.h"
#include "catalog/open_catalog.h"
#include "catalog/settings.h"
#include "common/text_file.h"
#include "platform/instance_lock.h"
#include "shell/preferences.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPixmap;
class QPushButton;

namespace spinfolio {

struct HtmlExport;

class BrowsePage;
class CategoriesPage;
class CategoryEditor;
class ContentListMenu;
class Clock;
class Dialogs;
class LineListModel;
class ManagementPage;
class OptionsPage;
class PictureButton;
class SearchPage;
class TabLook;
struct OptionalLibraries;

/// What the main window needs from its surroundings; tests replace every part.
struct StartContext {
  std::string programFolder;  // where the libraries lie; ends in "/"
  QStringList arguments;      // the command-line arguments after the program's name
  const Clock* clock = nullptr;
  Dialogs* dialogs = nullptr;
  DriveSources driveSources;  // where the drive list finds the system's drives
};

/// The five pages of the main window.
enum class Page { Browse, Categories, Search, Management, Options };

/// The main window. Its handlers are defined in the folders of the subsystems they belong to.
class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(StartContext context, QWidget* parent = nullptr);
  ~MainWindow() override;

  enum class StartResult { Run, End };

  // Start-up and shut-down.
  /// Runs start-up; End when the program is to end at once (second copy, new version, damaged
  /// disc list), in which case whatever shut-down was due has run.
  StartResult start();
  /// Shut-down; runs once, whenever the window closes.
  void shutDown();

  // The archive.
  /// Something in the catalog changed: packed at once when the options say so.
  void saveAfterChange() { archive_.saveAfterChange(); }
  /// The catalog folder holds the whole of its archive (nothing failed while unpacking).
  bool catalogUnpackedWhole() const { return archive_.unpackedWhole(); }
  /// Something changed since the archive last received the catalog.
  bool changedSinceSave() const { return archive_.changedSinceSave(); }

  // Language.
  /// Speaks the language: every text of the main window and its pages.
  void applyLanguage(Language language);

  // Pages.
  void showPage(Page page);

  const CatalogLocation& location() const { return catalog_.location(); }
  const OpenCatalog& catalog() const { return catalog_; }
  const std::string& settingsFolder() const { return prefs_.settingsFolder; }
  Language language() const { return prefs_.language; }
  int compressionLevel() const { return prefs_.compressionLevel; }
  const std::string& driveRoot() const { return prefs_.driveRoot; }
  const DriveKinds& driveKinds() const { return prefs_.driveKinds; }
  const DisplayFlags& displayFlags() const { return prefs_.displayFlags; }
  const ReadFilter& readFilter() const { return prefs_.readFilter; }
  bool reduceFonts() const { return prefs_.reduceFonts; }
  bool browseCarryOver() const { return browseCarryOver_; }
  /// The background option is shown, enabled and ticked: the windows ask for their pictures.
  bool backgroundsOn() const;

 public Q_SLOTS:
  /// Opens the file information window of a content entry of the disc (-1: no disc block).
  void showFileInfo(const std::string& entry, int disc);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building the window.
  void buildTitleBar();
  void buildTabs();
  void buildPages();
  /// Lays the options page's background picture behind the other pages too (null: none).
  void showPageBackground(const QPixmap& picture);
  void dressWindow();
  void connectHandlers();
  void showTexts(Language language);
  void showAbout();

  // Start-up and shut-down helpers.
  void applyStartupSettings(const StartupSettings& settings, const OptionalLibraries& libraries);
  void openChosenArchive(IniFile& ini);
  /// An archive named on the command line becomes the archive path; one that cannot be opened
  /// is refused with a message.
  void takeArchiveArgument(IniFile& ini);
  void storeArchivePath(IniFile& ini);
  ExitSettings exitSettings() const;
  void writeExitSettings();
  void showTitle();
  void showError(const QString& text);

  // The archive file commands of the options page.
  void newArchive(const std::string& path);
  void openArchive(const std::string& path);
  void saveArchiveAs(const std::string& path);
  /// Packs the catalog again, with or without its photos as the option now says.
  void rewriteArchive();

  // Exports to HTML, each of its own menu item.
  void exportDisc();
  void exportSearchResults();
  void exportCategory();
  void exportCatalog();
  /// Hands the export to the HTML export library, with the catalog's places and the language.
  void exportToHtml(HtmlExport request);
  /// Closes the catalog before another archive opens; false, and the user told, when it could
  /// not be packed.
  bool closeCatalog();
  /// The archive path changed: the options page, the title and the settings show it.
  void showArchive();
  void showIniWriteError(const IniWriteError& error);
  std::string iniPath() const;

  StartContext context_;
  InstanceLock instanceLock_;
  OpenCatalog catalog_;
  Preferences prefs_;
  ArchiveSession archive_;  // the catalog folder of this run and its archive
  QString titleBase_;
  bool browseCarryOver_ = true;

  bool starting_ = false;        // start-up runs; a close waits for its end
  bool closeRequested_ = false;  // a close came while starting
  bool closeAfterRead_ = false;  // a close came while a disc was read
  bool closed_ = false;          // shut-down has run

  // Pages of their own, owned by Qt's parent-child ownership.
  BrowsePage* browsePage_;          // Panel14
  CategoriesPage* categoriesPage_;  // Panel15
  SearchPage* searchPage_;          // Panel16
  ManagementPage* managementPage_;  // Panel17
  OptionsPage* optionsPage_;        // Panel18
  CategoryEditor* categoryEditor_;  // Panel20, the category view of the management page
  ContentListMenu* contentMenu_;    // PopupMenu2, of the four content lists

  // The title bar (Panel1 with Image3 and Label2) and its buttons.
  QWidget* titleBar_;
  QLabel* titleStrip_;
  QLabel* title_;
  PictureButton* aboutButton_;     // Image2
  PictureButton* minimizeButton_;  // Image48
  PictureButton* closeButton_;     // Image1

  // The tabs, in page order: the active look (Panel4, 6, 8, 10, 12) and the inactive one
  // (Panel5, 7, 9, 11, 13), each with its caption.
  struct Tab {
    TabLook* active;
    TabLook* inactive;
  };
  std::array<Tab, 5> tabs_;
};

}  // namespace spinfolio
