// The disc information window beside the main window.

#include <QComboBox>
#include <string_view>
#include <utility>

#include "browse/disc_info_window.h"
#include "catalog/line_list_model.h"
#include "shell/form1.h"

namespace spinfolio {

// Any open window goes first, so at most one is open; a disc outside ComboBox1 or empty disc
// information leaves none open. The item's raw bytes are passed as the disc entry.
void TForm1::ShowDiscInfo(int disc) {
  DestroyDiscInfo();
  if (disc < 0 || disc >= ComboBox1->count()) return;
  const QByteArray entry = ComboBox1->itemData(disc, LineListModel::RawLineRole).toByteArray();
  DiscInfoContent content = ReadDiscInfo(
      catalog_.catalogFolder(), catalog_.location().PhotoFolder, disc,
      std::string_view(entry.constData(), static_cast<size_t>(entry.size())), devicePixelRatioF());
  if (content.empty()) return;
  discInfo_ = new DiscInfoWindow(this, prefs_.language);
  discInfo_->Fill(std::move(content));
  discInfo_->show();
}

void TForm1::DestroyDiscInfo() {
  // Deleting a null pointer does nothing, so this is also called when no window is open.
  delete discInfo_;
  discInfo_ = nullptr;
}

void TForm1::placeDiscInfo() {
  // Does nothing while no window is open.
  if (discInfo_ != nullptr) discInfo_->PlaceBeside(this);
}

}  // namespace spinfolio
