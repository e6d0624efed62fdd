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
  const bool polish = language == Language::Polish;
  const auto text = [language](int polishId) { return LocalText(polishId, language); };
  const auto pair = [polish](const char* polishText, const char* englishText) {
    return QString::fromUtf8(polish ? polishText : englishText);
  };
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

  archiveGroup_->setTitle(pair("Plik archiwum :", "Archive file :"));
  archiveCaption_->setText(archiveGroup_->title());
  archiveGroup_->setToolTip(
      pair("Plik z zawartością archiwum płyt", "File that contains the CD archive"));
  newArchive_->setText(pair("Nowy", "New"));
  openArchive_->setText(pair("Otwórz", "Open"));
  saveArchiveAs_->setText(pair("Zapisz jako", "Save As"));
  photosInside_->setText(
      pair("Zapisuj zdjęcia CD wewnątrz archiwum programu", "Save CD photos in archive file"));
  photosInside_->setToolTip(pair(
      "Włączona opcja powoduje zapisywanie zdjęć dołączonych do płyt w pliku atchiwum "
      "programu\nWyłaczona opcja powoduje zapisywanie zdjęć w katalogu zdjęć aktualnego archiwum",
      "When enabled CD photos will be saved in archive file\nWhen disabled CD photos will be "
      "saved in current archive photo directory"));
  associateArchives_->setText(
      pair("Powiąż pliki *.sfa z programem", "Associate *.sfa files with program"));
  archiveSaveFilter_ = pair("Archiwa programu (*.sfa)|*.sfa", "Program archive (*.sfa)|*.sfa");
  archiveOpenFilter_ = pair(
      "Archiwa programu (*.sfa)|*.sfa|Starsze pliki archiwum (*.sfz,data1.z,data2.z)|"
      "*.sfz;data1.z;data2.z",
      "Program archive (*.sfa)|*.sfa|Older program archive (*.sfz,data1.z,data2.z)|"
      "*.sfz;data1.z;data2.z");
}

}  // namespace spinfolio
