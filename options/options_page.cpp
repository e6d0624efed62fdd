// The options page: its controls, the choices stored as they are made, and its part of start-up
// and shut-down.

#include "options/options_page.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "catalog/open_catalog.h"
#include "catalog/settings.h"
#include "options/archive_association.h"
#include "options/drive_chooser.h"
#include "options/read_filter_dialog.h"
#include "outside/background_pictures.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "resources/pictures.h"
#include "shell/group_caption.h"
#include "shell/named.h"
#include "shell/page_controls.h"
#include "shell/preferences.h"
#include "shell/radio_group.h"

namespace spinfolio {
namespace {

// Picture numbers asked of BackgroundPicture for the page and of DialogBackground for the read
// filter dialog.
constexpr int kPageBackground = 1;
constexpr int kReadFilterBackground = 5;

}  // namespace

// The builders run in this order because the temp root group gives the open-archive button its
// icon, so it must follow the archive groups. Handlers connect last, once every control they reach
// exists.
OptionsPage::OptionsPage(Preferences& preferences, OpenCatalog& catalog, Dialogs& dialogs,
                         DriveSources driveSources, QWidget* parent)
    : QWidget(parent), preferences_(preferences), catalog_(catalog), dialogs_(dialogs) {
  DressAsPage(*this, "Panel18");
  background_ = PageBackground(*this, "Image8");
  buildDriveGroup(std::move(driveSources));
  buildArchiveGroups();
  buildTempRootGroup();
  buildOtherOptions();
  connectHandlers();
}

void OptionsPage::buildDriveGroup(DriveSources driveSources) {
  driveGroup_ = Group(this, "GroupBox1", {8, 6, 310, 84});
  driveCaption_ = CaptionTwin(this, "Label17", driveGroup_);
  driveRootCaption_ = Named(new QLabel(driveGroup_), "Label6");
  driveRootCaption_->setGeometry(10, 22, 160, 20);
  // The chooser builds its label, drop-down and menu inside the drive group and keeps the drive
  // root and drive kinds of preferences_ itself.
  driveChooser_ = new DriveChooser(*driveGroup_, preferences_, std::move(driveSources), this);
}

void OptionsPage::buildArchiveGroups() {
  archiveGroup_ = Group(this, "GroupBox12", {324, 6, 310, 84});
  archiveCaption_ = CaptionTwin(this, "Label14", archiveGroup_);
  archivePath_ = Named(new QLineEdit(archiveGroup_), "Edit2");
  archivePath_->setGeometry(10, 20, 290, 24);
  // Read-only: the path is set only through showArchivePath.
  archivePath_->setReadOnly(true);
  newArchive_ = Button(archiveGroup_, "BitBtn4", {10, 50, 92, 26});
  openArchive_ = Button(archiveGroup_, "BitBtn5", {108, 50, 92, 26});
  saveArchiveAs_ = Button(archiveGroup_, "BitBtn6", {206, 50, 94, 26});
  newArchive_->setIcon(QIcon(IconStripIcon(1)));

  archivingMoment_ = Named(new RadioGroup(this), "RadioGroup1");
  archivingMoment_->setGeometry(8, 94, 310, 78);
  compressionGroup_ = Group(this, "GroupBox13", {324, 94, 310, 78});
  compressionCaption_ = CaptionTwin(this, "Label27", compressionGroup_);
  compression_ = Named(new QComboBox(compressionGroup_), "ComboBox3");
  compression_->setGeometry(10, 32, 290, 26);
}

void OptionsPage::buildTempRootGroup() {
  tempRootGroup_ = Group(this, "GroupBox15", {8, 176, 626, 76});
  tempRootCaption_ = CaptionTwin(this, "Label15", tempRootGroup_);
  tempRoot_ = Named(new QLineEdit(tempRootGroup_), "Edit1");
  tempRoot_->setGeometry(10, 20, 606, 22);
  // Read-only: the root is set only through showTempRoot.
  tempRoot_->setReadOnly(true);
  chooseTempRoot_ = Button(tempRootGroup_, "BitBtn1", {10, 46, 130, 24});
  systemTempRoot_ = Button(tempRootGroup_, "BitBtn7", {146, 46, 240, 24});
  chooseTempRoot_->setIcon(QIcon(IconStripIcon(2)));
  // The open-archive button shares this icon, so the line must come after chooseTempRoot_ gets it.
  openArchive_->setIcon(chooseTempRoot_->icon());
}

void OptionsPage::buildOtherOptions() {
  photosInside_ = Check(this, "CheckBox8", {12, 256, 380, 20});
  keepWindowPosition_ = Check(this, "CheckBox5", {12, 276, 380, 20});
  reduceFonts_ = Check(this, "CheckBox7", {12, 296, 380, 20});
  checkNewVersion_ = Check(this, "CheckBox6", {12, 316, 380, 20});
  backgrounds_ = Check(this, "CheckBox4", {12, 336, 380, 20});
  // Ticked until showStartupSettings sets both from the stored settings.
  photosInside_->setChecked(true);
  checkNewVersion_->setChecked(true);
  ejectChoice_ = Named(new QComboBox(this), "ComboBox7");
  ejectChoice_->setGeometry(12, 358, 300, 24);

  languageGroup_ = Group(this, "GroupBox14", {400, 256, 234, 54});
  // The title names the option in both languages at once.
  languageGroup_->setTitle(QStringLiteral("Język / Language : "));
  language_ = Named(new QComboBox(languageGroup_), "ComboBox6");
  language_->setGeometry(10, 22, 214, 24);
  language_->addItems({QStringLiteral("English"), QStringLiteral("Polski")});
  readFilterSettings_ = Button(this, "BitBtn9", {400, 318, 234, 28});
  associateArchives_ = Button(this, "BitBtn10", {400, 354, 234, 28});
}

void OptionsPage::connectHandlers() {
  connect(archivingMoment_, &RadioGroup::clicked, this, &OptionsPage::chooseArchivingMoment);
  connect(compression_, &QComboBox::activated, this, &OptionsPage::chooseCompression);
  connect(language_, &QComboBox::activated, this, &OptionsPage::chooseLanguage);
  connect(reduceFonts_, &QCheckBox::clicked, this, &OptionsPage::chooseFontReduction);
  connect(chooseTempRoot_, &QPushButton::clicked, this, &OptionsPage::chooseTempRoot);
  connect(systemTempRoot_, &QPushButton::clicked, this, &OptionsPage::takeSystemTempRoot);
  connect(readFilterSettings_, &QPushButton::clicked, this, &OptionsPage::editReadFilter);
  connect(associateArchives_, &QPushButton::clicked, this, &OptionsPage::associateArchives);
  // The chooser has already put the root into the preferences; this handler writes it to the
  // settings file.
  connect(driveChooser_, &DriveChooser::driveChosen, this, &OptionsPage::storeDriveRoot);
  connect(newArchive_, &QPushButton::clicked, this, &OptionsPage::askNewArchive);
  connect(openArchive_, &QPushButton::clicked, this, &OptionsPage::askOpenArchive);
  connect(saveArchiveAs_, &QPushButton::clicked, this, &OptionsPage::askSaveArchiveAs);
  connect(photosInside_, &QCheckBox::clicked, this, &OptionsPage::choosePhotosInside);
  // The preferences follow these options whoever sets them.
  connect(ejectChoice_, &QComboBox::currentIndexChanged, this,
          [this](int item) { preferences_.ejectItem = item; });
  // Connected to toggled, not clicked, so setChecked runs it too; showStartupSettings blocks
  // signals for that reason.
  connect(backgrounds_, &QCheckBox::toggled, this, &OptionsPage::switchBackgrounds);
}

void OptionsPage::showStartupSettings(const StartupSettings& settings,
                                      const OptionalLibraries& libraries) {
  // The drive preferences are set first because showPreferences reads them.
  preferences_.driveKinds = settings.driveKinds;
  preferences_.driveRoot = settings.driveRoot;
  driveChooser_->showPreferences();
  showTempRoot(settings.tempRoot);
  photosInside_->setChecked(settings.photosInside);
  preferences_.photosInside = settings.photosInside;
  archivingMoment_->setItemIndex(settings.archivingMoment);
  // Read back from the group, so the preference holds the item the group actually took.
  preferences_.archivingMoment = archivingMoment_->itemIndex();
  compression_->setCurrentIndex(settings.compressionItem);
  // The currentIndexChanged handler copies the index into preferences_.ejectItem.
  ejectChoice_->setCurrentIndex(settings.ejectItem);
  keepWindowPosition_->setChecked(settings.windowPosition.has_value());
  checkNewVersion_->setChecked(settings.versionCheck);
  // Hidden without its library, yet its ticked state is still written back by fillExitSettings.
  checkNewVersion_->setVisible(libraries.versionCheck);
  language_->setCurrentIndex(IndexOf(settings.language));
  preferences_.language = settings.language;
  backgrounds_->setVisible(libraries.backdrop);
  {
    // Blocking the box's signals keeps toggled from running switchBackgrounds here; it runs just
    // below, and only when the library is there.
    const QSignalBlocker quiet(backgrounds_);
    backgrounds_->setChecked(settings.backgrounds);
  }
  // The option takes effect once at start-up, when its library is there.
  if (libraries.backdrop) switchBackgrounds();
  // Runs after setVisible, so a hidden box leaves backgroundsOn false.
  noteBackgrounds();
  preferences_.readFilter = settings.readFilter;
  reduceFonts_->setChecked(settings.reduceFonts);
  preferences_.reduceFonts = settings.reduceFonts;
  // Derived from the item the compression box now shows, after its index was set above.
  preferences_.compressionLevel = CompressionLevelFor(compression_->currentIndex());
}

bool OptionsPage::checksForNewVersion() const { return checkNewVersion_->isChecked(); }

void OptionsPage::fillExitSettings(ExitSettings& settings, const WindowPosition& windowAt) const {
  settings.backgrounds = backgrounds_->isChecked();
  settings.versionCheck = checkNewVersion_->isChecked();
  settings.reduceFonts = reduceFonts_->isChecked();
  settings.photosInside = photosInside_->isChecked();
  settings.ejectItem = ejectChoice_->currentIndex();
  // Unticked, settings.windowPosition keeps whatever the caller put in it.
  if (keepWindowPosition_->isChecked()) settings.windowPosition = windowAt;
  // The drive kinds come from the preferences, where the chooser keeps them, not from a control.
  settings.driveKinds = preferences_.driveKinds;
}

void OptionsPage::showArchivePath(const std::string& archivePath) {
  archivePath_->setText(NativeText(archivePath));
}

void OptionsPage::showTempRoot(const std::string& tempRoot) {
  tempRoot_->setText(NativeText(tempRoot));
}

void OptionsPage::showDrives() { driveChooser_->showDrives(); }

void OptionsPage::chooseArchivingMoment() {
  preferences_.archivingMoment = archivingMoment_->itemIndex();
  // store has already reported a failed write. The catalog is then not marked changed, though the
  // preference holds the new moment.
  if (!store([this](IniFile& ini) { WriteArchivingMoment(ini, preferences_.archivingMoment); })) {
    return;
  }
  catalog_.noteChanged();
}

void OptionsPage::chooseCompression() {
  const int item = compression_->currentIndex();
  // The index is -1 when the box has no item, and nothing changes.
  if (item < 0) return;
  preferences_.compressionLevel = CompressionLevelFor(item);
  store([item](IniFile& ini) { WriteCompressionItem(ini, item); });
}

void OptionsPage::chooseLanguage() {
  const int item = language_->currentIndex();
  if (item < 0) return;
  const Language language = LanguageOf(item);
  preferences_.language = language;
  // Emitted before storing, so the program speaks the new language for this run even when the
  // write fails.
  Q_EMIT languageChosen(language);
  store([language](IniFile& ini) { WriteLanguage(ini, language); });
}

void OptionsPage::chooseFontReduction() {
  preferences_.reduceFonts = reduceFonts_->isChecked();
  // The painters read the option as they paint: every list on screen paints again with it.
  for (QWidget* widget : QApplication::allWidgets()) {
    // Updating each view's viewport repaints it with the new option.
    if (auto* list = qobject_cast<QAbstractItemView*>(widget)) list->viewport()->update();
  }
}

void OptionsPage::editReadFilter() {
  ReadFilterDialog dialog(preferences_.language, preferences_.iniPath(), dialogs_, window());
  dialog.setBackground(DialogBackground(kReadFilterBackground, preferences_, dialogs_, this));
  // A dialog that is not accepted leaves the filter as it was.
  if (dialog.exec() == QDialog::Accepted) preferences_.readFilter = dialog.filter();
}

// Nothing is shown when every file was written.
void OptionsPage::associateArchives() {
  if (const auto failure = AssociateArchivesWithProgram()) {
    // Only the first file that could not be written is shown.
    dialogs_.showMessage(window(), AssociationFailureMessage(*failure, preferences_.language));
  }
}

// Reported when it cannot be stored; the drive is still used for this run.
void OptionsPage::storeDriveRoot(const std::string& root) {
  // The root is written in the system code page.
  store([&root](IniFile& ini) { WriteDriveRoot(ini, root, CodePage::System()); });
}

void OptionsPage::switchBackgrounds() {
  // Disabling the box makes noteBackgrounds clear backgroundsOn while the picture is fetched and
  // shown. Re-enabling it sets backgroundsOn again when the box is ticked.
  backgrounds_->setEnabled(false);
  noteBackgrounds();
  const QPixmap picture = backgrounds_->isChecked()
                              ? BackgroundPicture(kPageBackground, preferences_, dialogs_, this)
                              : QPixmap();
  // When unticked, the null pixmap takes the background away, here and on the pages that receive
  // the signal.
  ShowPageBackground(*background_, picture);
  Q_EMIT pageBackgroundChanged(picture);
  backgrounds_->setEnabled(true);
  noteBackgrounds();
}

// The windows ask for their background pictures while the option is shown, enabled and ticked.
void OptionsPage::noteBackgrounds() {
  preferences_.backgroundsOn =
      !backgrounds_->isHidden() && backgrounds_->isEnabled() && backgrounds_->isChecked();
}

bool OptionsPage::store(const std::function<void(IniFile&)>& write) {
  try {
    // The settings file at preferences_.iniPath() is opened afresh for each setting stored.
    IniFile ini(preferences_.iniPath());
    write(ini);
    return true;
  } catch (const IniWriteError& error) {
    dialogs_.showMessage(window(),
                         {QString::fromLocal8Bit(error.what()), QStringLiteral("Spinfolio"),
                          MessageIcon::Error, MessageButtons::Ok});
    return false;
  }
}

}  // namespace spinfolio
