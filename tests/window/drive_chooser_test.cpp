// The drive chooser of the options page: which drives it offers, which one is the drive root,
// the drive kinds menu and what is stored.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/empty_folder.h"
#include "common/file_ops.h"
#include "platform/ini_file.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;
using Roots = std::vector<std::string>;

// Checks the options page's drive chooser against a mounts table and block-device folders written
// by the test. It covers which mounts each stored list of drive-kind ticks adds after the optical
// drives, how a stored drive root is matched, replaced or kept, when the root is written to the
// ini, and that the read-filter dialog changes the filter only on OK. The fixture marks sdb
// removable and sda fixed. The helpers read back the chooser, the root label and the ini.
// operator+ appends one root list to another so that cases can add kinds to the optical pair.
Roots operator+(Roots first, const Roots& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Two optical drives, a USB stick, the root disk, a network share, a RAM disk and the pseudo
// file systems every system has.
const char kMounts[] =
    "proc /proc proc rw 0 0\n"
    "/dev/sda1 / ext4 rw 0 0\n"
    "tmpfs /run tmpfs rw 0 0\n"
    "/dev/sdb /media/stick vfat rw 0 0\n"
    "server:/films /mnt/films nfs rw 0 0\n"
    "/dev/sr1 /media/cdrom iso9660 ro 0 0\n"
    "/dev/sda2 /home ext4 rw 0 0\n";

class DriveChooserTest : public StartupFixture {
 protected:
  DriveChooserTest() {
    // sr0 gets a device folder but no mount line, and must still be listed with sr1.
    WriteFile(drives.mountsTable, kMounts);
    for (const char* device : {"sr0", "sr1", "sda", "sdb"})
      MakeFolders(drives.blockClass + "/" + device);
    WriteFile(drives.blockClass + "/sdb/removable", "1\n");
    WriteFile(drives.blockClass + "/sda/removable", "0\n");
    installPackhold();
  }

  // A started window showing its options page.
  std::unique_ptr<MainWindow> start() {
    auto form = makeForm();
    EXPECT_EQ(form->start(), StartResult::Run);
    form->show();
    form->showPage(Page::Options);
    return form;
  }

  static QComboBox& chooser(const MainWindow& form) { return *Find<QComboBox>(form, "ComboBox5"); }
  static QString shownRoot(const MainWindow& form) { return Find<QLabel>(form, "Label1")->text(); }

  static Roots listed(const MainWindow& form) {
    Roots items;
    for (int i = 0; i < chooser(form).count(); ++i) {
      items.push_back(chooser(form).itemText(i).toStdString());
    }
    return items;
  }

  std::string storedRoot() const {
    // Gives "(none)" when the key is absent.
    return IniFile(iniPath()).readString("Opcje", "Litera CD-ROM", "(none)");
  }
};

TEST_F(DriveChooserTest, StoredKindsTickTheMenuAndListTheirDrives) {
  struct Case {
    const char* stored;
    std::array<bool, 5> ticks;
    Roots drives;
  };
  const Roots optical = {"/dev/sr0", "/dev/sr1"};
  // The five flags tick the kinds in menu order. 1,1,0,0,0 adds / and /home/ from sda and
  // /media/stick/ from sdb, in mount-table order. 0,0,1,1,0 adds /run/ from tmpfs and /mnt/films/
  // from nfs. proc is never listed.
  const Case cases[] = {
      {"1,1,0,0,0",
       {true, true, false, false, false},
       optical + Roots{"/", "/media/stick/", "/home/"}},
      {"0,0,1,1,0", {false, false, true, true, false}, optical + Roots{"/run/", "/mnt/films/"}},
      // The old six-item default and any other count tick nothing.
      {"1,0,0,0,0,0", {}, optical},
      {"1,1,0,0", {}, optical},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    writeIni(std::string("[Opcje]\r\nDrives=") + c.stored + "\r\n");
    auto form = start();
    const char* items[] = {"Napdywymienne1", "Dyski1", "Napdysieciowe1", "RAMdyski1", "Inne1"};
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(Find<QAction>(*form, items[i])->isChecked(), c.ticks[i]) << items[i];
    }
    const auto* opticalItem = Find<QAction>(*form, "NapdyCDDVD1");
    // The optical item is ticked and disabled whatever is stored.
    EXPECT_TRUE(opticalItem->isChecked());
    EXPECT_FALSE(opticalItem->isEnabled());
    EXPECT_EQ(listed(*form), c.drives);
    form->close();
  }
}

TEST_F(DriveChooserTest, TickingFixedDisksKeepsTheChosenDriveAndTheKindsAreStoredAtExit) {
  writeIni("[Opcje]\r\nLitera CD-ROM=/dev/sr1\r\n");
  auto form = start();
  EXPECT_EQ(listed(*form), (Roots{"/dev/sr0", "/dev/sr1"}));
  EXPECT_EQ(chooser(*form).currentText(), QStringLiteral("/dev/sr1"));

  Trigger(*form, "Dyski1");
  // Ticking fixed disks appends / and /home/ and leaves sr1 chosen.
  EXPECT_EQ(listed(*form), (Roots{"/dev/sr0", "/dev/sr1", "/", "/home/"}));
  EXPECT_EQ(chooser(*form).currentText(), QStringLiteral("/dev/sr1"));
  EXPECT_EQ(form->driveRoot(), "/dev/sr1");
  form->close();
  // At close the kinds are stored, with only the second flag ticked.
  EXPECT_NE(ReadFile(iniPath()).find("Drives=0,1,0,0,0\r\n"), std::string::npos);
}

TEST_F(DriveChooserTest, UntickingTheKindOfTheDriveRootTakesTheFirstDriveWithoutStoringIt) {
  writeIni("[Opcje]\r\nDrives=1,0,0,0,0\r\nLitera CD-ROM=/media/stick/\r\n");
  auto form = start();
  EXPECT_EQ(chooser(*form).currentText(), QStringLiteral("/media/stick/"));

  Trigger(*form, "Napdywymienne1");
  EXPECT_FALSE(Find<QAction>(*form, "Napdywymienne1")->isChecked());
  // The stick's kind is unticked, so the root falls to the first item, index 0. The ini keeps the
  // stick.
  EXPECT_EQ(form->driveRoot(), "/dev/sr0");
  EXPECT_EQ(shownRoot(*form), QStringLiteral("/dev/sr0"));
  EXPECT_EQ(chooser(*form).currentIndex(), 0);
  EXPECT_EQ(storedRoot(), "/media/stick/");
  form->close();
}

TEST_F(DriveChooserTest, AStoredRootIsFoundWithoutRegardToCaseAndAGoneOneIsReplaced) {
  struct Case {
    const char* stored;
    const char* root;
  };
  const Case cases[] = {
      {"/dev/sr1", "/dev/sr1"},
      // Found without regard to case, and then named as the system names it.
      {"/DEV/SR1", "/dev/sr1"},
      {"/dev/sr7", "/dev/sr0"},
      // A bare letter from older settings names no drive here.
      {"E", "/dev/sr0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    writeIni(std::string("[Opcje]\r\nLitera CD-ROM=") + c.stored + "\r\n");
    auto form = start();
    EXPECT_EQ(form->driveRoot(), c.root);
    EXPECT_EQ(chooser(*form).currentText(), QString::fromLatin1(c.root));
    EXPECT_EQ(shownRoot(*form), QString::fromLatin1(c.root));
    // The ini keeps what it held even when the root was matched in another case or replaced.
    EXPECT_EQ(storedRoot(), c.stored);
    form->close();
  }
}

TEST_F(DriveChooserTest, WithoutAnyDriveTheChooserIsEmptyAndTheRootStays) {
  // Only proc and / are mounted and no block devices exist, so no optical drive is found.
  WriteFile(drives.mountsTable, "proc /proc proc rw 0 0\n/dev/sda1 / ext4 rw 0 0\n");
  RemoveFolderTree(drives.blockClass);
  writeIni("[Opcje]\r\nLitera CD-ROM=/srv/discs/\r\n");
  auto form = start();
  EXPECT_EQ(chooser(*form).count(), 0);
  // With nothing to choose, the stored root is kept as it is.
  EXPECT_EQ(form->driveRoot(), "/srv/discs/");
  EXPECT_EQ(shownRoot(*form), QStringLiteral("/srv/discs/"));
  form->close();
}

TEST_F(DriveChooserTest, ChoosingADriveStoresItAtOnce) {
  auto form = start();
  // Row 1 is /dev/sr1, and it is written to the ini at once, without closing.
  ChooseRow(chooser(*form), 1);
  EXPECT_EQ(form->driveRoot(), "/dev/sr1");
  EXPECT_EQ(shownRoot(*form), QStringLiteral("/dev/sr1"));
  EXPECT_EQ(storedRoot(), "/dev/sr1");
  form->close();
}

TEST_F(DriveChooserTest, ShowingTheOptionsPageListsTheDrivesAfresh) {
  auto form = start();
  EXPECT_EQ(chooser(*form).count(), 2);
  WriteFile(drives.mountsTable, std::string(kMounts) + "/dev/loop0 /mnt/image iso9660 ro 0 0\n");
  form->showPage(Page::Browse);
  // Showing another page does not read the mounts again.
  EXPECT_EQ(chooser(*form).count(), 2);
  Click(*Find<QWidget>(*form, "Panel13"));
  // Clicking Panel13 reads them again. The new loop0 mount is listed first, before sr0 and sr1.
  EXPECT_EQ(listed(*form), (Roots{"/dev/loop0", "/dev/sr0", "/dev/sr1"}));
  form->close();
}

// Answers the read-filter dialog once it shows: ticks the filter on, adds "avi" to the read list
// and presses OK or Cancel.
void AnswerFilterDialog(bool ok) {
  // A zero-delay timer runs once the event loop turns, which includes the loop of the modal dialog
  // opened by the next Click. The dialog must be Form10.
  QTimer::singleShot(0, [ok] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->objectName(), QStringLiteral("Form10"));
    ClickIndicator(*Find<QRadioButton>(*dialog, "RadioButton2"));
    QTest::keyClicks(Find(*dialog, "Edit1"), QStringLiteral("avi"));
    // BitBtn1 adds the typed extension to the list, then BitBtn5 (OK) or BitBtn6 (Cancel) closes
    // the dialog.
    Click(*Find(*dialog, "BitBtn1"));
    Click(*Find(*dialog, ok ? "BitBtn5" : "BitBtn6"));
  });
}

TEST_F(DriveChooserTest, TheReadFilterDialogChangesTheFilterOnlyOnOk) {
  auto form = start();
  QWidget& settings = *Find(*form, "BitBtn9");
  AnswerFilterDialog(false);
  Click(settings);
  // Cancel leaves the filter off despite the changes made in the dialog.
  EXPECT_FALSE(form->readFilter().enabled);

  AnswerFilterDialog(true);
  Click(settings);
  // OK turns the filter on, reading only listed extensions, with avi as the one extension.
  EXPECT_TRUE(form->readFilter().enabled);
  EXPECT_TRUE(form->readFilter().readOnlyListed);
  EXPECT_EQ(form->readFilter().extensions, (std::vector<std::string>{"avi"}));
  form->close();
}

}  // namespace
}  // namespace spinfolio::test
