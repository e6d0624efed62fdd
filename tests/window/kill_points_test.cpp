// The catalog commands killed at every file operation: a run of the real window is killed with
// SIGKILL at the n-th file change under the catalog and photo folders, for every n the command
// makes; the next start takes over the folder it left and must find the catalog exactly as it was
// before the command or exactly as the command leaves it.

#include <signal.h>
#include <sys/wait.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "acquire/disc_data_editor.h"
#include "acquire/disc_order_dialog.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "platform/folders.h"
#include "tests/support/armed_fault.h"
#include "tests/support/child_scenario.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

namespace fs = std::filesystem;

using StartResult = MainWindow::StartResult;

// How the parent tells the child what to do, and where the child leaves what it counted.
constexpr char kCommandVariable[] = "SPINFOLIO_TEST_KILL_COMMAND";
constexpr char kKillAtVariable[] = "SPINFOLIO_TEST_KILL_AT";  // 0: count only; -1: skip
constexpr char kPointsVariable[] = "SPINFOLIO_TEST_KILL_POINTS";

// The child's exit codes when it was not killed where it should have been.
constexpr int kNotStarted = 10;
constexpr int kNotKilled = 13;

// A window command: what leads up to it (uncounted), and the command itself.
struct Command {
  const char* name;
  void (*prepare)(MainWindow& form, ScriptedDialogs& dialogs);
  void (*run)(MainWindow& form, ScriptedDialogs& dialogs);
};

void ShowDiscView(MainWindow& form, int disc) {
  form.showPage(Page::Management);
  QTest::keyClick(Find<QRadioButton>(form, "RadioButton4"), Qt::Key_Space);
  ChooseRow(*Find<QComboBox>(form, "ComboBox4"), disc);
}

void ShowCategoryView(MainWindow& form, int category) {
  form.showPage(Page::Management);
  Click(form, "ToolButton2");
  ClickRow(*Find<QListView>(form, "ListBox7"), category);
}

void Reorder(MainWindow& form, bool move) {
  WhenShown<DiscOrderDialog>([move](DiscOrderDialog& dialog) {
    if (move) Click(Find<QRadioButton>(dialog, "RadioButton2"));
    ChooseRow(*Find<QComboBox>(dialog, "ComboBox2"), 2);
    Click(Find<QPushButton>(dialog, "BitBtn1"));
  });
  Click(form, "Image49");
}

const Command kCommands[] = {
    {"FileADisc",
     [](MainWindow& form, ScriptedDialogs&) {
       form.showPage(Page::Management);
       Click(form, "Image4");  // reads the drive of the settings
     },
     [](MainWindow& form, ScriptedDialogs& dialogs) {
       dialogs.textAnswers.push_back(QString::fromStdString(std::getenv(kProgramFolderVariable)) +
                                     QStringLiteral("new.jpg"));
       WhenShown<DiscDataEditor>([](DiscDataEditor& editor) {
         QTest::keyClicks(Find(editor, "Edit1"), QStringLiteral("D"));
         QTest::keyClicks(Find(editor, "Memo1"), QStringLiteral("about D"));
         Click(editor, "Button1");
         Click(editor, "BitBtn1");
       });
       Click(form, "Image6");
     }},
    {"RemoveADisc", [](MainWindow& form, ScriptedDialogs&) { ShowDiscView(form, 0); },
     [](MainWindow& form, ScriptedDialogs& dialogs) {
       dialogs.messageAnswers.push_back(MessageAnswer::Yes);
       Click(form, "Image16");
     }},
    {"MoveADisc", [](MainWindow& form, ScriptedDialogs&) { ShowDiscView(form, 0); },
     [](MainWindow& form, ScriptedDialogs&) { Reorder(form, true); }},
    {"SwapTwoDiscs", [](MainWindow& form, ScriptedDialogs&) { ShowDiscView(form, 0); },
     [](MainWindow& form, ScriptedDialogs&) { Reorder(form, false); }},
    {"RemoveACategory", [](MainWindow& form, ScriptedDialogs&) { ShowCategoryView(form, 0); },
     [](MainWindow& form, ScriptedDialogs& dialogs) {
       dialogs.messageAnswers.push_back(MessageAnswer::Yes);
       Trigger(form, "Usutkategori1");
     }},
    {"MoveACategoryUp", [](MainWindow& form, ScriptedDialogs&) { ShowCategoryView(form, 2); },
     [](MainWindow& form, ScriptedDialogs&) { Trigger(form, "Przesukategoridogry1"); }},
};

// Named after the command in test listings rather than printed as bytes.
void PrintTo(const Command& command, std::ostream* out) { *out << command.name; }

const Command* CommandNamed(const std::string& name) {
  for (const Command& command : kCommands) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

// The child: starts the window, leads up to the command, runs it with the fault library armed to
// kill at the chosen operation, and dies. A count-only run writes the operations it counted.
int RunCommandAndDie() {
  ScriptedDialogs dialogs;
  const FixedClock clock;
  MainWindow form(ChildStartContext(clock, dialogs));
  const Command* command = CommandNamed(std::getenv(kCommandVariable));
  if (command == nullptr || form.start() != StartResult::Run) return kNotStarted;
  form.show();
  command->prepare(form, dialogs);
  const long at = std::atol(std::getenv(kKillAtVariable));
  if (at >= 0) {
    const ArmedFault fault({form.location().catalogFolder(), form.location().PhotoFolder}, at,
                           at == 0 ? FaultAction::CountOnly : FaultAction::Kill);
    command->run(form, dialogs);
    if (at > 0) return kNotKilled;
    std::ofstream points(std::getenv(kPointsVariable));
    for (const FaultPoint& point : fault.points()) points << Describe(point) << '\n';
  }
  ::raise(SIGKILL);
  return kNotKilled;
}
const bool kRegistered = RegisterChildScenario("run-a-command-and-die", RunCommandAndDie);

// Every file of a folder tree by its relative name, with its bytes.
using Files = std::map<std::string, std::string>;

Files FilesIn(const std::string& folder) {
  Files files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    files[fs::relative(entry.path(), folder).string()] =
        entry.is_regular_file() ? ReadFile(entry.path().string()) : "<not a file>";
  }
  return files;
}

// Both folders of a catalog: its catalog folder and its photo folder.
struct CatalogFiles {
  Files catalog;
  Files photos;
  bool operator==(const CatalogFiles&) const = default;
};

std::string Listed(const CatalogFiles& files) {
  std::string text;
  for (const auto& [name, bytes] : files.catalog) text += " " + name + "=" + bytes;
  for (const auto& [name, bytes] : files.photos) text += " photos/" + name + "=" + bytes;
  return text;
}

class KillPoints : public StartupFixture, public ::testing::WithParamInterface<Command> {
 protected:
  KillPoints() {
    installPackhold();
    provideCatalog({{"plyty", "<n>A</n>\r\n<n>B</n>\r\n<n>C</n>\r\n"},
                    {"cd0", "<n>a.txt</n>\r\n"},
                    {"cd1", "<n>b.txt</n>\r\n"},
                    {"cd2", "<n>c.txt</n>\r\n"},
                    {"op1", "about B\r\n"},
                    {"kat", "<n>X</n>\r\n<n>Y</n>\r\n<n>Z</n>\r\n"},
                    {"k0", "0\r\n2\r\n"},
                    {"k1", "1\r\n"},
                    {"k2", "0\r\n1\r\n2\r\n"}});
    WriteFile(drive / "track.mp3", std::string(1536, 'x'));
    WriteFile(env.programFolder() + "new.jpg", "photo of D");
    writeIni("[Opcje]\r\nLitera CD-ROM=" + drive.path() + "\r\n");
    ::setenv(kProgramFolderVariable, env.programFolder().c_str(), 1);
    ::setenv(kCommandVariable, GetParam().name, 1);
    ::setenv(kPointsVariable, (scratch / "points").c_str(), 1);
  }
  ~KillPoints() override {
    for (const char* name :
         {kProgramFolderVariable, kCommandVariable, kPointsVariable, kKillAtVariable}) {
      ::unsetenv(name);
    }
  }

  std::string photoFolder() const { return PhotoFolderFor(settingsFolder() + "spinfolio.sfa"); }
  std::string leftover() const { return SystemTempFolder() + kCatalogFolderName; }

  // Puts the photos back as they were before any command, and removes what runs left.
  void reset() {
    fs::remove_all(photoFolder());
    WriteFile(photoFolder() + "cd0.jpg", "photo of A");
    WriteFile(photoFolder() + "cd2.jpg", "photo of C");
    for (const std::string& name : catalogFoldersLeft()) {
      fs::remove_all(SystemTempFolder() + name);
    }
  }

  // A child run killed at operation `at` (0: after the command; -1: before it); its wait status.
  int runChild(long at) {
    reset();
    ::setenv(kKillAtVariable, std::to_string(at).c_str(), 1);
    return RunChildScenario("run-a-command-and-die");
  }

  CatalogFiles filesLeft() const { return {FilesIn(leftover()), FilesIn(photoFolder())}; }

  // The next start, taking over the folder the child left.
  std::unique_ptr<MainWindow> restart() {
    dialogs.messages.clear();
    dialogs.messageAnswers = {MessageAnswer::Yes};
    auto form = makeForm();
    EXPECT_EQ(form->start(), StartResult::Run);
    return form;
  }

  TempDir drive;
};

TEST_P(KillPoints, EveryPointLeavesTheOldCatalogOrTheNewOne) {
  ASSERT_TRUE(kRegistered);
  ASSERT_TRUE(FileFaultsLoaded());
  int status = runChild(-1);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  const CatalogFiles before = filesLeft();
  status = runChild(0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  const CatalogFiles after = filesLeft();
  ASSERT_NE(before, after);
  const Lines points = ReadLinesOrEmpty(scratch / "points");
  ASSERT_FALSE(points.empty());
  RecordProperty("killPoints", static_cast<int>(points.size()));
  for (const bool holds : {false, true}) {
    for (const auto& [name, bytes] : (holds ? after : before).catalog) {
      EXPECT_EQ(name.find("~"), std::string::npos) << name;
      EXPECT_EQ(name.find(".undo"), std::string::npos) << name;
      EXPECT_EQ(name.find(".change"), std::string::npos) << name;
    }
  }

  std::size_t oldOnes = 0;
  for (std::size_t at = 1; at <= points.size(); ++at) {
    SCOPED_TRACE("killed at " + std::to_string(at) + ": " + points[at - 1]);
    status = runChild(static_cast<long>(at));
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    {
      auto form = restart();
      // Only the question of the leftover folder: no format check, no other failure.
      ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.messages.back().text.toStdString();
      EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Question);
      EXPECT_EQ(form->location().CatalogFolderName, kCatalogFolderName);
      const CatalogFiles found = filesLeft();
      EXPECT_TRUE(found == before || found == after) << Listed(found);
      if (found == before) ++oldOnes;
      const Lines discs = ReadLinesOrEmpty(leftover() + kDiscListFile);
      const Lines categories = ReadLinesOrEmpty(leftover() + kCategoryListFile);
      EXPECT_EQ(form->catalog().discCount(), static_cast<int>(discs.size()));
      EXPECT_EQ(form->catalog().categoryCount(), static_cast<int>(categories.size()));
    }
  }
  // The command's early points leave the old catalog, its last ones the new.
  EXPECT_GT(oldOnes, 0u);
  EXPECT_LT(oldOnes, points.size());
  reset();
}

INSTANTIATE_TEST_SUITE_P(Commands, KillPoints, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace spinfolio::test
