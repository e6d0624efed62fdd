// Every text of the options page in Polish or English.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "options/options_page.h"
#include "shell/group_caption.h"
#include "shell/radio_group.h"
#include "shell/string_table.h"

namespace spinfolio {

// Sets every caption, hint and item text in the given language. It also refreshes the two archive
// file-dialog filters that the ask functions read, so after a language change those dialogs follow
// the new language.
void OptionsPage::showTexts(Language language) {
  const auto text = [language](TextId id) { return LocalText(id, language); };
  // Replacing the items of a drop-down keeps its chosen item.
  const auto items = [&text](QComboBox* box, std::initializer_list<TextId> ids) {
    // The index is taken before clear(), because clearing drops the choice. For example, with
    // "fast" chosen at 2, the four new texts go in and index 2 is chosen again. A box that had no
    // choice (-1) ends with none, even though adding items picks the first.
    const int chosen = box->currentIndex();
    box->clear();
    for (const TextId id : ids) box->addItem(text(id));
    box->setCurrentIndex(chosen);
  };

  driveCaption_->setCaption(text(TextId::DriveCaption));
  driveRootCaption_->setText(text(TextId::DriveNowSet));
  archivingMoment_->setTitle(text(TextId::ArchivingMomentCaption));
  archivingMoment_->setToolTip(text(TextId::ArchivingMomentHint));
  archivingMoment_->setItems({text(TextId::ArchiveAtExit), text(TextId::ArchiveAfterEachChange)});
  compressionCaption_->setCaption(text(TextId::CompressionCaption));
  compressionGroup_->setToolTip(text(TextId::CompressionHint));
  // The kept index is the choice, so this order (normal, none, fast, best) must not change.
  // Otherwise an existing choice would land on another item.
  items(compression_, {TextId::CompressionNormal, TextId::CompressionNone, TextId::CompressionFast,
                       TextId::CompressionBest});
  tempRootCaption_->setCaption(text(TextId::TempRootCaption));
  tempRootGroup_->setToolTip(text(TextId::TempRootHint));
  chooseTempRoot_->setText(text(TextId::ChooseTempRoot));
  systemTempRoot_->setText(text(TextId::SystemTempRoot));
  backgrounds_->setText(text(TextId::Backgrounds));
  backgrounds_->setToolTip(text(TextId::BackgroundsHint));
  keepWindowPosition_->setText(text(TextId::KeepWindowPosition));
  readFilterSettings_->setText(text(TextId::ReadFilterSettings));
  checkNewVersion_->setText(text(TextId::CheckNewVersion));
  reduceFonts_->setText(text(TextId::ReduceFonts));
  reduceFonts_->setToolTip(text(TextId::ReduceFontsHint));
  // As with compression, the index carries the choice, so the three eject items keep this order.
  items(ejectChoice_, {TextId::EjectNever, TextId::EjectAfterReading, TextId::EjectAfterFiling});

  archiveCaption_->setCaption(text(TextId::ArchiveFileCaption));
  archiveGroup_->setToolTip(text(TextId::ArchiveFileHint));
  newArchive_->setText(text(TextId::NewArchive));
  openArchive_->setText(text(TextId::OpenArchive));
  saveArchiveAs_->setText(text(TextId::SaveArchiveAs));
  photosInside_->setText(text(TextId::PhotosInside));
  photosInside_->setToolTip(text(TextId::PhotosInsideHint));
  associateArchives_->setText(text(TextId::AssociateArchives));
  // These members are read by askNewArchive, askOpenArchive and askSaveArchiveAs whenever a file
  // dialog opens.
  archiveSaveFilter_ = text(TextId::ArchiveSaveFilter);
  archiveOpenFilter_ = text(TextId::ArchiveOpenFilter);
}

}  // namespace spinfolio
