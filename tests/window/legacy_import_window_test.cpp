// The program on an older catalog with the real archive library: the catalog is imported, saved
// as "spinfolio.sfa" in its folder, and its discs are shown.

#include <QComboBox>

#include "common/file_ops.h"
#include "tests/archive/older_catalogs.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;

// Each test lays an older-format catalog in one folder and checks that the window imports it.
class LegacyImportWindowTest : public StartupFixture {
 protected:
  // The trailing slash lets file names be appended directly.
  std::string folder() const { return scratch / "old/"; }

  // The example catalog has two discs and one category. The disc chooser shows each name with its
  // raw markup. The archive path must now point at spinfolio.sfa in the same folder, and no box
  // may have been shown.
  void expectImported(MainWindow& form) {
    EXPECT_EQ(form.catalog().discCount(), 2);
    EXPECT_EQ(form.catalog().categoryCount(), 1);
    const auto& discs = *Find<QComboBox>(form, "ComboBox1");
    ASSERT_EQ(discs.count(), 2);
    EXPECT_EQ(discs.itemText(0), QStringLiteral("<n>Muzyka</n><p><k>Ola</k>"));
    EXPECT_EQ(discs.itemText(1), QStringLiteral("<n>Gry</n>"));
    EXPECT_EQ(form.location().ArchivePath, folder() + "spinfolio.sfa");
    EXPECT_TRUE(FileExists(folder() + "spinfolio.sfa"));
    EXPECT_TRUE(dialogs.messages.empty());
  }
};

TEST_F(LegacyImportWindowTest, StartingOnAFolderWithASingleFileCatalogShowsItsDiscs) {
  install(PACKHOLD_LIBRARY, "libpackhold.so");
  WriteFile(folder() + "spinfolio.sfz",
            archive::test::SingleFile(archive::test::OlderCatalogExample()));
  // The ini's archive path points start-up at the folder holding only the .sfz file.
  writeIni("[Sciezki]\r\nArchiwa=" + folder() + "\r\n");
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  expectImported(*form);
  // The old file is kept as a .bak beside the new archive.
  EXPECT_TRUE(FileExists(folder() + "spinfolio.sfz.bak"));
  form->close();
}

// Here the old catalog is opened from the options page instead of found at start.
TEST_F(LegacyImportWindowTest, OpeningATwoFileCatalogShowsItsDiscs) {
  install(PACKHOLD_LIBRARY, "libpackhold.so");
  WriteFile(folder() + "data1.z",
            archive::test::TwoFileIndex(archive::test::OlderCatalogExample(), true));
  WriteFile(folder() + "data2.z", archive::test::TwoFileData(archive::test::OlderCatalogExample()));
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->show();
  form->showPage(Page::Options);
  // The open dialog is answered with the index file, data1.z.
  dialogs.textAnswers = {QString::fromStdString(folder() + "data1.z")};
  // BitBtn5 is the options page's Open button.
  Click(*form, "BitBtn5");
  expectImported(*form);
  // The data file of the pair is kept as a .bak as well.
  EXPECT_TRUE(FileExists(folder() + "data2.z.bak"));
  form->close();
}

}  // namespace
}  // namespace spinfolio::test
