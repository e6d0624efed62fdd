// Start-up and shut-down of the main window, and the filling of its catalog lists.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>

#include "app/main_window.h"
#include "app/window_placement.h"
#include "browse/browse_page.h"
#include "catalog/archive_binding.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_messages.h"
#include "catalog/line_list_model.h"
#include "catalog/startup_rules.h"
#include "common/empty_folder.h"
#include "common/file_ops.h"
#include "options/options_page.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// Clears the flag that defers a close for as long as start-up runs.
class StartingScope {
 public:
  // The flag is set while the scope lives, and the destructor clears it on every way out of
  // start(), including its early returns and exceptions; copying is deleted because a copy would
  // clear the same flag a second time.
  explicit StartingScope(bool& starting) : starting_(starting) { starting_ = true; }
  StartingScope(const StartingScope&) = delete;
  StartingScope& operator=(const StartingScope&) = delete;
  ~StartingScope() { starting_ = false; }

 private:
  bool& starting_;
};

}  // namespace

// Steps run in a fixed order: instance lock, catalog folder name, settings and language, version
// check, archive, format check, then any close that came in meanwhile. Run is returned only when
// all of them pass.
MainWindow::StartResult MainWindow::start() {
  StartingScope starting(starting_);
  // Kept so that showTitle rebuilds the title from the base each time instead of appending to what
  // it showed before.
  titleBase_ = title_->text();

  // The lock lies in the settings folder, which every login of the same user sees.
  prefs_.settingsFolder = PrepareSettingsFolder(UserConfigFolder(), context_.programFolder);
  const std::string lockFile = prefs_.settingsFolder + InstanceLock::kFileName;
  const InstanceLock::Result lock = instanceLock_.tryAcquire(lockFile);
  // Shown before the settings are read, so this text is fixed English rather than taken from the
  // string table.
  if (lock.state == InstanceLock::State::Held) {
    context_.dialogs->showMessage(
        this, {QStringLiteral("Program already started"), QStringLiteral("Spinfolio"),
               MessageIcon::None, MessageButtons::Ok});
    closed_ = true;  // nothing was opened, so there is nothing to shut down
    return StartResult::End;
  }

  // The folder name comes from the current time, so each start gets a catalog folder of its own.
  catalog_.location().CatalogFolderName = CatalogFolderNameAt(context_.clock->now());
  const std::string systemTemp = SystemTempFolder();
  // A default only; applyStartupSettings replaces it with the temp root read from the settings.
  catalog_.location().TempRoot = systemTemp;

  IniFile ini(iniPath());
  const OptionalLibraries libraries{
      .backdrop = LibraryPresent(context_.programFolder, kBackdropLibrary),
      .versionCheck = LibraryPresent(context_.programFolder, kVersionCheckLibrary)};
  const SettingsContext settingsContext{systemTemp, prefs_.settingsFolder, libraries.backdrop};
  // Runs before the lock failure is reported, so that message can use the language just read.
  applyStartupSettings(ReadStartupSettings(ini, settingsContext, CodePage::System()), libraries);
  // Told once the language is known. Each copy still works in a catalog folder of its own.
  if (lock.state == InstanceLock::State::Unusable) {
    context_.dialogs->showMessage(this, InstanceLockFailure(lockFile, lock.error, prefs_.language));
  }

  // Runs only when the library is present and the option is on; a reported new version ends the
  // start before any archive is opened.
  if (libraries.versionCheck && optionsPage_->checksForNewVersion()) {
    const VersionCheck check = CallVersionCheck(context_.programFolder, prefs_.language);
    if (check.call == LibraryCall::LibraryMissing)
      archive_.warnMissingLibrary(kVersionCheckLibrary);
    if (check.newVersion) {
      closed_ = true;  // no catalog folder exists yet
      return StartResult::End;
    }
  }

  openChosenArchive(ini);

  optionsPage_->showArchivePath(catalog_.location().ArchivePath);
  showTitle();
  catalog_.setPhotoFolder(PhotoFolderFor(catalog_.location().ArchivePath));

  // Checked only when the catalog has discs: a missing first line or an older disc-list format
  // ends the run through shutDown, which still writes the settings and closes the archive.
  if (catalog_.discCount() > 0) {
    const auto firstLine = ReadFirstLine(catalog_.catalogFolder() + kDiscListFile);
    if (!firstLine || !IsCurrentDiscListFormat(*firstLine)) {
      context_.dialogs->showMessage(this, {LocalText(TextId::OldCatalogFormat, prefs_.language),
                                           LocalText(TextId::CaptionError, prefs_.language),
                                           MessageIcon::Error, MessageButtons::Ok});
      shutDown();
      return StartResult::End;
    }
  }

  // A close asked for while starting_ was set takes effect only here, once the archive is open and
  // can be closed properly.
  if (closeRequested_) {
    shutDown();
    return StartResult::End;
  }
  return StartResult::Run;
}

// Screen areas are read fresh at each start; with no primary screen, screens.primary stays a
// default QRect.
void MainWindow::applyStartupSettings(const StartupSettings& settings,
                                      const OptionalLibraries& libraries) {
  prefs_.displayFlags = settings.displayFlags;
  catalog_.location().TempRoot = settings.tempRoot;
  optionsPage_->showStartupSettings(settings, libraries);
  ScreenLayout screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    screens.availableAreas.push_back(screen->availableGeometry());
  }
  if (const QScreen* primary = QGuiApplication::primaryScreen())
    screens.primary = primary->geometry();
  move(StartupWindowPlace(settings.windowPosition, size(), titleBar_->height(), screens));
  // Last, so every text is shown in the stored language.
  applyLanguage(settings.language);
}

// The path from the settings can be replaced by a command-line argument and then by ChooseArchive,
// which settles both the path to load and the path kept afterwards.
void MainWindow::openChosenArchive(IniFile& ini) {
  catalog_.location().ArchivePath =
      ReadArchivePathSetting(ini, prefs_.settingsFolder, CodePage::System());
  takeArchiveArgument(ini);
  const ArchiveChoice choice =
      ChooseArchive(catalog_.location().ArchivePath, prefs_.settingsFolder);
  catalog_.location().ArchivePath = choice.archivePath;
  if (archive_.reopenLeftover()) {
    // The leftover is saved into its own archive, which then stays the archive path.
    if (choice.storeArchivePath || catalog_.location().ArchivePath != choice.archivePath) {
      storeArchivePath(ini);
    }
  } else {
    // The catalog is loaded from pathToOpen, but archivePath is restored right after, so later
    // saves and the title use it.
    catalog_.location().ArchivePath = choice.pathToOpen;
    archive_.load();
    catalog_.location().ArchivePath = choice.archivePath;
    archive_.noteArchive(catalog_.location().ArchivePath);
    if (choice.storeArchivePath) storeArchivePath(ini);
  }
  // Runs in both branches, whether a leftover was reopened or an archive was loaded.
  archive_.rememberArchive();
}

// Only the first argument is used, encoded for the file system. An accepted archive is stored, so
// later starts open it too; a refused one leaves the path from the settings in place.
void MainWindow::takeArchiveArgument(IniFile& ini) {
  if (context_.arguments.isEmpty()) return;
  const std::string argument = QFile::encodeName(context_.arguments.constFirst()).toStdString();
  switch (ClassifyArchiveArgument(argument)) {
    case ArgumentKind::Archive:
      catalog_.location().ArchivePath = AbsolutePath(argument);
      storeArchivePath(ini);
      break;
    case ArgumentKind::Missing:
      context_.dialogs->showMessage(
          this, ArchiveArgumentRefusal(argument, RefusedArgument::Missing, prefs_.language));
      break;
    case ArgumentKind::NotAFile:
      context_.dialogs->showMessage(
          this, ArchiveArgumentRefusal(argument, RefusedArgument::NotAFile, prefs_.language));
      break;
    case ArgumentKind::Ignored:
      break;
  }
}

// Write errors are reported and not passed on, so start-up continues.
void MainWindow::storeArchivePath(IniFile& ini) {
  try {
    WriteArchivePathSetting(ini, catalog_.location().ArchivePath, CodePage::System());
  } catch (const IniWriteError& error) {
    // Reported; the catalog still opens.
    showIniWriteError(error);
  }
}

void MainWindow::showTitle() {
  title_->setText(titleBase_ + QStringLiteral("    [") +
                  NativeText(FileNamePart(catalog_.location().ArchivePath)) + QLatin1Char(']'));
}

// The options page fills its own fields and the window position; the display flags come from
// prefs_ afterwards.
ExitSettings MainWindow::exitSettings() const {
  ExitSettings settings;
  optionsPage_->fillExitSettings(settings, WindowPosition{x(), y()});
  settings.displayFlags = prefs_.displayFlags;
  return settings;
}

void MainWindow::writeExitSettings() {
  IniFile ini(iniPath());
  try {
    WriteExitSettings(ini, exitSettings());
  } catch (const IniWriteError& error) {
    // Reported, and the shut-down goes on: the catalog must still be packed.
    showIniWriteError(error);
  }
}

// closed_ makes a second call do nothing. The settings are written before the window hides and the
// archive closes.
void MainWindow::shutDown() {
  if (closed_) return;
  closed_ = true;
  writeExitSettings();
  browsePage_->closeDiscInfo();
  hide();
  // When the catalog cannot be packed, its folders hold the only copy of the user's changes and
  // are kept, to be offered back at the next start.
  archive_.close();
}

void MainWindow::showError(const QString& text) {
  context_.dialogs->showMessage(
      this, {text, QStringLiteral("Spinfolio"), MessageIcon::Error, MessageButtons::Ok});
}

// The exception text is read as local 8-bit encoding.
void MainWindow::showIniWriteError(const IniWriteError& error) {
  showError(QString::fromLocal8Bit(error.what()));
}

std::string MainWindow::iniPath() const { return prefs_.settingsFolder + kSettingsFileName; }

}  // namespace spinfolio
