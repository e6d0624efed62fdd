/*
 * Sets a management page up over a catalog folder and photo folder inside the scratch folder, and
 * gives the tests helpers to write catalog files and reopen the catalog, to pick radio buttons
 * with the keyboard, and to read back the raw lines of the pending list.
 */
#include "tests/management/page_fixture.h"

#include <QListView>
#include <QRadioButton>

#include "catalog/line_list_model.h"
#include "common/file_ops.h"

namespace spinfolio::test {

// The catalog folder is made before anything is opened, and the page is sized 642 by 389, the area
// its panels are expected to fill at 0,22 with size 642 by 367.
ManagementPageFixture::ManagementPageFixture() {
  CatalogLocation& location = catalog.location();
  location.TempRoot = scratch.path();
  location.CatalogFolderName = "catalog/";
  location.PhotoFolder = scratch / "photos/";
  MakeFolders(catalog.catalogFolder());
  page.resize(642, 389);
  page.showTexts(prefs.language);
  page.show();
}

void ManagementPageFixture::open(const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& [name, bytes] : files) WriteFile(catalogFile(name), bytes);
  // The catalog is reloaded only after every file is written, so it sees them all together.
  catalog.reload();
}

void ManagementPageFixture::select(const char* radioButton) {
  QTest::keyClick(&control<QRadioButton>(radioButton), Qt::Key_Space);
}

Lines ManagementPageFixture::pending() {
  Lines lines;
  const QAbstractItemModel& model = *control<QListView>("ListBox1").model();
  for (int row = 0; row < model.rowCount(); ++row) {
    // RawLineRole gives the stored line, such as "<n>b.txt</n><r>1 KB</r>", rather than the text
    // the list displays.
    lines.push_back(
        model.index(row, 0).data(LineListModel::RawLineRole).toByteArray().toStdString());
  }
  return lines;
}

}  // namespace spinfolio::test
