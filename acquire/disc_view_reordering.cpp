// The remove and reorder commands of the disc view: the chosen disc leaves the catalog or takes
// another position, and every disc's files and category memberships follow it.

#include <QComboBox>

#include "acquire/disc_order_dialog.h"
#include "acquire/disc_view.h"
#include "catalog/disc_order.h"
#include "catalog/line_list_model.h"
#include "catalog/open_catalog.h"
#include "catalog/reading_rules.h"
#include "outside/background_pictures.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "shell/busy_cursor.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

constexpr int kReorderBackground = 4;

}  // namespace

void DiscView::removeChosenDisc() {
  const int disc = discChooser_->currentIndex();
  // Nothing happens without a chosen disc inside the catalog.
  if (disc < 0 || disc >= catalog_.discCount()) return;
  const QString name =
      CodePage::System().decode(DiscName(catalog_.discLines()[static_cast<std::size_t>(disc)]));
  const MessageAnswer answer = dialogs_.showMessage(
      window(), {LocalText(TextId::RemoveDiscQuestion, prefs_.language).arg(name),
                 LocalText(TextId::CaptionQuestion, prefs_.language), MessageIcon::Question,
                 MessageButtons::YesNo});
  if (answer == MessageAnswer::Yes) {
    // On Yes the pending list is emptied and the discs renumbered; the chooser moves to the index
    // chosenAfter gives only when renumbering worked.
    const BusyCursor busy;
    pendingContent_->clear();
    const DiscRenumbering removal = DiscRenumbering::Removal(disc, catalog_.discCount());
    if (renumber(removal)) discChooser_->setCurrentIndex(removal.chosenAfter(disc));
  }
  // Runs whatever the answer, so the shown disc matches the chooser.
  showChosenDisc();
}

void DiscView::reorderChosenDisc() {
  const int disc = discChooser_->currentIndex();
  if (disc < 0) return;
  DiscOrderDialog dialog(catalog_, prefs_, disc, window());
  dialog.setBackground(DialogBackground(kReorderBackground, prefs_, dialogs_, this));
  dialog.exec();
  const std::optional<DiscOrderDialog::Request> request = dialog.request();
  // Without a request nothing is done and nothing redrawn.
  if (!request) return;
  // A request to the same place renumbers nothing but still redraws the chosen disc.
  if (request->disc != request->target) {
    const BusyCursor busy;
    const int count = catalog_.discCount();
    // The dialog's change picks a Swap or a Move renumbering over the current count; on success
    // the chooser goes to the target index.
    const DiscRenumbering renumbering =
        request->change == DiscOrderDialog::Change::Swap
            ? DiscRenumbering::Swap(request->disc, request->target, count)
            : DiscRenumbering::Move(request->disc, request->target, count);
    if (renumber(renumbering)) discChooser_->setCurrentIndex(request->target);
  }
  showChosenDisc();
}

bool DiscView::renumber(const DiscRenumbering& renumbering) {
  // RenumberDiscs gets the catalog location and the category count; a disc list in its result
  // means the renumbering went through, and the open catalog then takes it with the same
  // renumbering.
  DiscListChange change = RenumberDiscs(catalog_.location(), renumbering, catalog_.categoryCount());
  const bool done = change.discList.has_value();
  if (done) {
    catalog_.renumberDiscs(std::move(*change.discList), renumbering);
    catalog_.noteChanged();
  }
  // A failure can come with or without a disc list, so it is told after the catalog has taken any
  // new list.
  if (change.failure) {
    // Without a disc list every file is as it was; with one only a parked file was left behind.
    const TextId text = done ? TextId::FileNotDeleted : TextId::DiscOrderFailure;
    dialogs_.showMessage(
        window(),
        {LocalText(text, prefs_.language)
             .arg(NativeText(change.failure->file),
                  QString::fromLocal8Bit(change.failure->reason.message())),
         LocalText(TextId::CaptionError, prefs_.language), MessageIcon::Error, MessageButtons::Ok});
  }
  // Callers move the chooser only when this is true.
  return done;
}

}  // namespace spinfolio
