// Filing a read disc and changing a filed disc's data.

#include <QCheckBox>
#include <QComboBox>

#include "acquire/disc_data_editor.h"
#include "acquire/disc_filing.h"
#include "acquire/drive_tray.h"
#include "catalog/line_list_model.h"
#include "common/catalog_names.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "shell/background_pictures.h"
#include "shell/busy_cursor.h"
#include "shell/failure_messages.h"
#include "shell/form1.h"
#include "shell/picture_button.h"
#include "shell/string_table.h"

namespace spinfolio {

// The views of catalog data are emptied, since the disc list changes under them.
void TForm1::forgetShownDiscData() {}

// Files the disc read into the pending list as a new catalog entry. The work is done in confirm,
// which is handed to a modal DiscDataEditor in add mode. Returning false keeps the editor open;
// returning true means the disc was filed and the editor is already hidden.
void TForm1::Image6Click() {
  auto confirm = [this](DiscDataEditor& editor) {
    forgetShownDiscData();

    BusyCursor busy;
    const DiscData disc = editor.discData();
    Lines discList;
    // FileNewDisc gets the current disc count, the editor's data and picture and the pending
    // lines, and fills discList. Only on success does that list replace the catalog's.
    const auto failure = FileNewDisc(catalog_.location(), catalog_.discCount(), disc,
                                     editor.picture(), pendingContent_->lines(), discList);
    // The busy cursor ends before any message box, so no message is shown under it.
    busy.end();
    if (failure) {
      // The disc is not filed; the editor stays open with its data so the user can try again.
      context_.dialogs->showMessage(&editor, FileWriteFailure(*failure, prefs_.language));
      return false;
    }
    catalog_.replaceDiscs(std::move(discList));
    Image6->hide();
    Image7->show();
    // The pending lines are now filed, so the list is emptied, as Image10Click also does.
    pendingContent_->clear();
    editor.hide();
    SaveAfterChange();
    // The position in the message is the disc count after replaceDiscs.
    context_.dialogs->showMessage(
        &editor, {QStringLiteral("Płyta \"%1\" została dodana do katalogu na pozycji %2")
                      .arg(CodePage::System().decode(disc.name))
                      .arg(catalog_.discCount()),
                  QStringLiteral("Informacja"), MessageIcon::Information, MessageButtons::Ok});
    // When ejectItem is 2, the drive's tray is opened after filing; any other value leaves the
    // tray as it is.
    if (prefs_.ejectItem == 2) DriveTray(true, prefs_.driveRoot);
    raise();
    activateWindow();
    return true;
  };
  DiscDataEditor editor(DiscDataEditor::Mode::Add, prefs_.language, *context_.dialogs,
                        catalog_.catalogFolder(), {}, confirm, this);
  editor.setBackground(backgroundsOn() ? BackgroundPicture(3) : QPixmap());
  editor.exec();
}

// Opens the editor in change mode for the disc chosen in ComboBox4. An index that lies outside
// either the chooser or the catalog's disc list does nothing.
void TForm1::Image12Click() {
  const int disc = ComboBox4->currentIndex();
  if (disc < 0 || disc >= catalog_.discCount()) return;
  DiscDataEditor::Filed filed;
  filed.index = disc;
  filed.entry = catalog_.discs().lines()[static_cast<std::size_t>(disc)];
  filed.photoFile = catalog_.location().PhotoFolder + PhotoFileName(disc);
  filed.description = catalog_.catalogFolder() + DescriptionFileName(disc);

  auto confirm = [this, disc](DiscDataEditor& editor) {
    forgetShownDiscData();

    Lines discList;
    const auto failure =
        ChangeDisc(catalog_.location(), disc, editor.discData(), editor.picture(), discList);
    if (failure) {
      context_.dialogs->showMessage(&editor, FileWriteFailure(*failure, prefs_.language));
      return false;
    }
    catalog_.replaceDiscs(std::move(discList));
    ComboBox4->setCurrentIndex(disc);
    // Called directly so that the changed disc's content list, when its file exists, is read again
    // into the pending list.
    ComboBox4Change();
    editor.hide();
    SaveAfterChange();
    raise();
    activateWindow();
    return true;
  };
  DiscDataEditor editor(DiscDataEditor::Mode::Change, prefs_.language, *context_.dialogs,
                        catalog_.catalogFolder(), std::move(filed), confirm, this);
  editor.setBackground(backgroundsOn() ? BackgroundPicture(3) : QPixmap());
  editor.exec();
}

// Drops the pending list without filing it and puts Image6 and Image7 back as they are after a
// filing.
void TForm1::Image10Click() {
  const BusyCursor busy;
  pendingContent_->clear();
  Image6->hide();
  Image7->show();
}

}  // namespace spinfolio
