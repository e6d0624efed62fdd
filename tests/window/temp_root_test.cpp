// Moving the catalog folder of the running program to another temp root.

#include <QLineEdit>

#include "catalog/catalog_folder.h"
#include "common/file_ops.h"
#include "platform/folders.h"
#include "tests/support/system_limits.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;

TEST_F(StartupFixture, TheCatalogFolderMovesToTheNewTempRootWithEveryFileAndStaysHeld) {
  installPackhold();
  provideCatalog({{"plyty", "<n>Jedna</n>\r\n"}, {"cd0", "<n>\\a.txt</n>\r\n"}});
  MakeFolders(scratch / "other");
  const std::optional<std::string> noMount = MountSmallTmpfs(scratch / "other", 4 << 20);
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->show();
  form->showPage(Page::Options);

  // A folder on the same file system, a tmpfs when the test may mount one, the system's temp
  // folder again; the last choice repeats the current root and moves nothing.
  struct Step {
    const char* button;
    std::string chosen;  // answered to the folder browser
    std::string tempRoot;
  };
  const std::vector<Step> steps = {
      {"BitBtn1", scratch / "new", scratch / "new/"},
      {"BitBtn1", scratch / "other", scratch / "other/"},
      {"BitBtn7", "", SystemTempFolder()},
      {"BitBtn7", "", SystemTempFolder()},
  };
  std::string oldFolder = form->location().catalogFolder();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(step.tempRoot);
    if (!step.chosen.empty()) dialogs.textAnswers.push_back(QString::fromStdString(step.chosen));
    Click(*form, step.button);
    const std::string folder = form->location().catalogFolder();
    EXPECT_EQ(form->location().TempRoot, step.tempRoot);
    EXPECT_EQ(Find<QLineEdit>(*form, "Edit1")->text().toStdString(), step.tempRoot);
    EXPECT_EQ(ReadFile(folder + "plyty"), "<n>Jedna</n>\r\n");
    EXPECT_EQ(ReadFile(folder + "cd0"), "<n>\\a.txt</n>\r\n");
    if (folder != oldFolder) {
      EXPECT_FALSE(PathExists(oldFolder));
    }
    CatalogFolder other;
    EXPECT_FALSE(other.adopt(form->location().TempRoot, form->location().CatalogFolderName));
    EXPECT_NE(ReadFile(iniPath()).find("\r\nTemp=" + step.tempRoot + "\r\n"), std::string::npos);
    EXPECT_TRUE(form->isEnabled());
    const std::size_t expectedMessages = i < 3 ? i + 1 : 3;
    ASSERT_EQ(dialogs.messages.size(), expectedMessages);
    EXPECT_EQ(dialogs.messages.back().text,
              QStringLiteral("Temporary files directory has been changed"));
    oldFolder = folder;
  }

  // The closing save packs the folder where it now lies, and it goes.
  const std::string folder = form->location().catalogFolder();
  form->close();
  const auto saves = callsOf("_SaveArch");
  ASSERT_FALSE(saves.empty());
  EXPECT_EQ(saves.back()[5], SystemTempFolder());
  EXPECT_FALSE(PathExists(folder));
  if (noMount) GTEST_SKIP() << "moved within one file system only: " << *noMount;
}

}  // namespace
}  // namespace spinfolio::test
