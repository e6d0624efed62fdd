// The disc view's filing of a read disc and changing of a filed disc's data, through the disc
// data editor.

#include <QComboBox>

#include "acquire/disc_data_editor.h"
#include "acquire/disc_filing.h"
#include "acquire/disc_view.h"
#include "acquire/drive_tray.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "common/catalog_names.h"
#include "outside/background_pictures.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "shell/busy_cursor.h"
#include "shell/failure_messages.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// The prefs_.ejectItem value at which the tray is opened after a disc is filed.
constexpr int kEjectAfterFiling = 2;
constexpr int kEditorBackground = 3;

}  // namespace

void DiscView::fileReadDisc() {
  // The confirm lambda returns false on failure, leaving the editor shown with its data; on
  // success it hides the editor itself and returns true.
  auto confirm = [this](DiscDataEditor& editor) {
    BusyCursor busy;
    const DiscData disc = editor.discData();
    Lines discList;
    // FileNewDisc gets the current disc count, the editor's data and picture and the pending
    // content, and fills discList; the catalog's list is replaced only when no failure comes back.
    const auto failure = FileNewDisc(catalog_.location(), catalog_.discCount(), disc,
                                     editor.picture(), pendingContent_->lines(), discList);
    // The busy cursor ends before any message box is shown.
    busy.end();
    if (failure) {
      // The disc is not filed; the editor stays open with its data so the user can try again.
      dialogs_.showMessage(&editor, FileWriteFailure(*failure, prefs_.language));
      return false;
    }
    // The disc list is replaced before the message, so discCount() there already counts the new
    // disc: filing into a catalog of 4 discs reports 5.
    catalog_.replaceDiscs(std::move(discList));
    offerFiling(false);
    pendingContent_->clear();
    editor.hide();
    catalog_.noteChanged();
    const QString added =
        LocalText(TextId::DiscAdded, prefs_.language)
            .arg(CodePage::System().decode(disc.name), QString::number(catalog_.discCount()));
    dialogs_.showMessage(&editor, {added, LocalText(TextId::CaptionInformation, prefs_.language),
                                   MessageIcon::Information, MessageButtons::Ok});
    if (prefs_.ejectItem == kEjectAfterFiling) DriveTray(true, prefs_.driveRoot);
    raiseWindow();
    return true;
  };
  DiscDataEditor editor(DiscDataEditor::Mode::Add, prefs_.language, dialogs_,
                        catalog_.catalogFolder(), {}, confirm, this);
  editor.setBackground(DialogBackground(kEditorBackground, prefs_, dialogs_, this));
  editor.exec();
}

void DiscView::changeChosenDisc() {
  const int disc = discChooser_->currentIndex();
  // Only an index inside the catalog's disc list can be changed.
  if (disc < 0 || disc >= catalog_.discCount()) return;
  DiscDataEditor::Filed filed;
  filed.index = disc;
  // The editor gets the disc's catalog line and the paths of its photo and description files, all
  // found by the disc index.
  filed.entry = catalog_.discLines()[static_cast<std::size_t>(disc)];
  filed.photoFile = catalog_.location().PhotoFolder + PhotoFileName(disc);
  filed.description = catalog_.catalogFolder() + DescriptionFileName(disc);

  auto confirm = [this, disc](DiscDataEditor& editor) {
    Lines discList;
    const auto failure =
        ChangeDisc(catalog_.location(), disc, editor.discData(), editor.picture(), discList);
    if (failure) {
      dialogs_.showMessage(&editor, FileWriteFailure(*failure, prefs_.language));
      return false;
    }
    catalog_.replaceDiscs(std::move(discList));
    // After the new disc list is in place the chooser is set back to the same index and the disc
    // is shown again.
    discChooser_->setCurrentIndex(disc);
    showChosenDisc();
    editor.hide();
    catalog_.noteChanged();
    raiseWindow();
    return true;
  };
  DiscDataEditor editor(DiscDataEditor::Mode::Change, prefs_.language, dialogs_,
                        catalog_.catalogFolder(), std::move(filed), confirm, this);
  editor.setBackground(DialogBackground(kEditorBackground, prefs_, dialogs_, this));
  editor.exec();
}

}  // namespace spinfolio
