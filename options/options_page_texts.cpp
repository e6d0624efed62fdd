// Every text of the options page in Polish or English.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "options/options_page.h"
#include "shell/radio_group.h"
#include "shell/string_table.h"

namespace spinfolio {

void OptionsPage::showTexts(Language language) {
  const auto text = [language](int polishId) { return LocalText(polishId, language); };
  // A group's caption and the label that stands for it over a background picture.
  const auto group = [&text](QGroupBox* box, QLabel* twin, int polishId) {
    box->setTitle(text(polishId));
    twin->setText(text(polishId));
  };
  // Replacing the items of a drop-down keeps its chosen item.
  const auto items = [&text](QComboBox* box, std::initializer_list<int> ids) {
    const int chosen = box->currentIndex();
    box->clear();
    for (const int id : ids) box->addItem(text(id));
    box->setCurrentIndex(chosen);
  };

  group(driveGroup_, driveCaption_, 134);
  driveRootCaption_->setText(text(135));
  archivingMoment_->setTitle(text(137));
  archivingMoment_->setToolTip(text(138));
  archivingMoment_->setItems({text(139), text(140)});
  group(compressionGroup_, compressionCaption_, 141);
  compressionGroup_->setToolTip(text(142));
  items(compression_, {143, 144, 145, 146});
  group(tempRootGroup_, tempRootCaption_, 148);
  tempRootGroup_->setToolTip(text(149));
  chooseTempRoot_->setText(text(150));
  systemTempRoot_->setText(text(153));
  backgrounds_->setText(text(159));
  backgrounds_->setToolTip(text(160));
  keepWindowPosition_->setText(text(161));
  readFilterSettings_->setText(text(315));
  checkNewVersion_->setText(text(328));
  reduceFonts_->setText(text(329));
  reduceFonts_->setToolTip(text(330));
  items(ejectChoice_, {333, 334, 335});

  archiveGroup_->setTitle(text(kArchiveFileCaption));
  archiveCaption_->setText(archiveGroup_->title());
  archiveGroup_->setToolTip(text(kArchiveFileHint));
  newArchive_->setText(text(kNewArchive));
  openArchive_->setText(text(kOpenArchive));
  saveArchiveAs_->setText(text(kSaveArchiveAs));
  photosInside_->setText(text(kPhotosInside));
  photosInside_->setToolTip(text(kPhotosInsideHint));
  associateArchives_->setText(text(kAssociateArchives));
  archiveSaveFilter_ = text(kArchiveSaveFilter);
  archiveOpenFilter_ = text(kArchiveOpenFilter);
}

}  // namespace spinfolio
