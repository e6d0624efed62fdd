// The disc data editor and the add, change and clear commands of the management page.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "acquire/disc_data_editor.h"
#include "common/file_ops.h"
#include "shell/picture_button.h"
#include "tests/management/page_fixture.h"
#include "tests/support/ui_input.h"

namespace spinfolio::test {
namespace {

// Adds to the management page fixture a temporary folder that readDisc makes the drive root, so a
// test can put a disc's files in place before the disc is read.
class EditorTest : public ManagementPageFixture {
 protected:
  // Reads a disc holding the file into the pending list, which offers the file command.
  void readDisc(const std::string& file, std::string_view bytes) {
    WriteFile(drive / file, bytes);
    prefs.driveRoot = drive.path();
    // Image4 reads the drive; the disc's files then wait in the pending list until they are filed
    // with Image6 or cleared with Image10.
    Click(control<PictureButton>("Image4"));
    // In a helper returning void, a failed ASSERT returns from the helper only, so the test body
    // still runs after it.
    ASSERT_FALSE(control<PictureButton>("Image6").isHidden());
    // Messages from the read are dropped so that each test's checks on dialogs.messages see only
    // what the editor and filing report.
    dialogs.messages.clear();
  }
  // Image6 opens the editor modally and does not return until it closes, so withEditor must be
  // called before this.
  void fileTheDisc() { Click(control<PictureButton>("Image6")); }
  // Acts on the editor once it is shown modally; an editor still open afterwards is cancelled.
  static void withEditor(std::function<void(DiscDataEditor&)> act) {
    // The action is registered before the modal editor opens; once it opens, the action runs
    // against that editor.
    WhenShown<DiscDataEditor>(std::move(act));
  }

  TempDir drive;
};

TEST_F(EditorTest, AddingToAnEmptyCatalog) {
  open({{"plyty", ""}, {"kat", ""}});
  prefs.language = Language::English;
  readDisc("a.txt", std::string(1024, 'a'));
  WriteFile(scratch / "photo.JPG", "jpeg bytes");
  // The queued answer is the path that the photo chooser behind Button1 receives.
  dialogs.textAnswers.push_back(QString::fromStdString(scratch / "photo.JPG"));
  withEditor([](DiscDataEditor& editor) {
    EXPECT_EQ(Find<QPushButton>(editor, "BitBtn1")->text(), QStringLiteral("Add CD"));
    EXPECT_EQ(Find<QGroupBox>(editor, "GroupBox4")->title(), QStringLiteral("CD type : "));
    // The name given here is the one the information message quotes, and the line in plyty holds
    // it between <n> tags.
    QTest::keyClicks(Find(editor, "Edit1"), QStringLiteral("Koncert"));
    QWidget* description = Find(editor, "Memo1");
    // Return splits the description, so "one" and "two" become two lines of op0, each ended by CR
    // LF.
    QTest::keyClicks(description, QStringLiteral("one"));
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClicks(description, QStringLiteral("two"));
    Click(editor, "Button1");
    EXPECT_FALSE(Find(editor, "Image1")->isHidden());
    QTest::keyClick(Find(editor, "ComboBox1"), Qt::Key_End);  // music
    // Edit2 stays disabled until CheckBox1 is checked, and its text is written as <p><k>Jan</k>
    // after the name.
    Click(editor, "CheckBox1");
    EXPECT_TRUE(Find(editor, "Edit2")->isEnabled());
    QTest::keyClicks(Find(editor, "Edit2"), QStringLiteral("Jan"));
    Click(editor, "BitBtn1");
  });
  int changes = 0;
  // Connected only after the editor is set up, so the single expected signal comes from filing the
  // disc.
  QObject::connect(&catalog, &OpenCatalog::changed, [&changes] { ++changes; });
  fileTheDisc();
  // Files are numbered from 0 while the message counts positions from 1: the first disc is cd0 at
  // position 1.
  EXPECT_EQ(ReadFile(catalogFile("cd0")), "<n>a.txt</n><r>1.00 KB</r>\r\n");
  EXPECT_EQ(ReadFile(catalogFile("op0")), "one\r\ntwo\r\n");
  EXPECT_EQ(ReadFile(photoFile("cd0.jpg")), "jpeg bytes");
  // The <m> before the name comes from the last type chosen with Key_End;
  // ChangeModeFillsAndRewrites reads <m> back as ComboBox1 index 4.
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<m><n>Koncert</n><p><k>Jan</k>\r\n");
  EXPECT_EQ(catalog.discCount(), 1);
  EXPECT_EQ(changes, 1);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back().text,
            QStringLiteral("CD \"Koncert\" has been added to the catalogue at position 1"));
  EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral("Information"));
  // ComboBox4 lists the catalog's discs, so a single entry confirms the new disc was added to it.
  EXPECT_EQ(control<QComboBox>("ComboBox4").count(), 1);
  EXPECT_TRUE(pending().empty());
  EXPECT_TRUE(control<PictureButton>("Image6").isHidden());
  // Image7 is shown again only once the pending list is empty and Image6 is hidden.
  EXPECT_FALSE(control<QLabel>("Image7").isHidden());
}

TEST_F(EditorTest, TakenNameIsRefusedAndEditorStaysOpen) {
  open({{"plyty", "<n>Film 2</n>\r\n"}, {"kat", ""}});
  readDisc("a.txt", "a");
  bool stayedOpen = false;
  withEditor([&](DiscDataEditor& editor) {
    auto* name = Find<QLineEdit>(editor, "Edit1");
    QTest::keyClicks(name, QStringLiteral("Film 2"));
    Click(editor, "BitBtn1");
    // Checked straight after the click: a refused name leaves the editor open for another try.
    stayedOpen = editor.isVisible();
    name->clear();
    // The second name holds a tag; it is refused too, which gives the second message counted
    // below.
    QTest::keyClicks(name, QStringLiteral("bad<n>name"));
    // The editor is still open after this refusal, so withEditor cancels it and nothing is filed.
    Click(editor, "BitBtn1");
  });
  fileTheDisc();
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Błąd nazwy płyty"));
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("Nieprawidłowa nazwa płyty. Brak nazwy płyty lub\npodana nazwa już "
                           "istnieje przypisana do innej płyty"));
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<n>Film 2</n>\r\n");
  // The read disc is still there to be filed.
  EXPECT_EQ(pending().size(), 1u);
  EXPECT_FALSE(control<PictureButton>("Image6").isHidden());
}

TEST_F(EditorTest, EnterInTheNameFieldConfirms) {
  open({{"plyty", "<n>Film 2</n>\r\n"}, {"kat", ""}});
  readDisc("a.txt", "a");
  withEditor([](DiscDataEditor& editor) {
    QWidget* name = Find(editor, "Edit1");
    // "Film" is a prefix of the existing "Film 2", yet it is accepted, so a name counts as taken
    // only when it matches a whole name.
    QTest::keyClicks(name, QStringLiteral("Film"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  fileTheDisc();
  // A new disc's line is appended after the existing lines.
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<n>Film 2</n>\r\n<n>Film</n>\r\n");
}

TEST_F(EditorTest, ChangeModeFillsAndRewrites) {
  open({{"plyty", "<n>A</n>\r\n<m><n>B</n><p><k>Ewa</k>\r\n"}, {"kat", ""}});
  // Index 1 stands for B, the second line of plyty, which is the disc chosen below.
  WriteFile(catalogFile("op1"), "old text\r\n");
  WriteFile(catalogFile("cd1"), "<n>x</n>\r\n");
  WriteFile(photoFile("cd1.jpg"), "old photo");
  prefs.language = Language::English;
  // RadioButton4 switches the page to change mode, in which chooseDisc picks the disc that the
  // editor is filled from.
  select("RadioButton4");
  page.chooseDisc(1);
  withEditor([](DiscDataEditor& editor) {
    EXPECT_EQ(Find<QPushButton>(editor, "BitBtn1")->text(), QStringLiteral("Apply"));
    EXPECT_EQ(Find<QLineEdit>(editor, "Edit1")->text(), QStringLiteral("B"));
    EXPECT_TRUE(Find<QCheckBox>(editor, "CheckBox1")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(editor, "Edit2")->text(), QStringLiteral("Ewa"));
    EXPECT_EQ(Find<QComboBox>(editor, "ComboBox1")->currentIndex(), 4);
    EXPECT_EQ(Find<QPlainTextEdit>(editor, "Memo1")->toPlainText(), QStringLiteral("old text"));
    EXPECT_FALSE(Find(editor, "Image1")->isHidden());
    // Button2 drops the photo and Button3 clears the description; applying the change then removes
    // cd1.jpg and op1 instead of leaving empty files.
    Click(editor, "Button2");
    EXPECT_TRUE(Find(editor, "Image1")->isHidden());
    Click(editor, "Button3");
    EXPECT_TRUE(Find<QPlainTextEdit>(editor, "Memo1")->toPlainText().isEmpty());
    Click(editor, "BitBtn1");  // its own name is accepted
  });
  int changes = 0;
  QObject::connect(&catalog, &OpenCatalog::changed, [&changes] { ++changes; });
  // The change mode does not offer its commands yet: the hidden command is clicked.
  Click(control<PictureButton>("Image12"));
  EXPECT_FALSE(PathExists(photoFile("cd1.jpg")));
  EXPECT_FALSE(PathExists(catalogFile("op1")));
  // The data are unchanged, so the disc's line is rewritten with the same bytes.
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<n>A</n>\r\n<m><n>B</n><p><k>Ewa</k>\r\n");
  // A change never touches the content list, which is checked here together with the pending list
  // showing it.
  EXPECT_EQ(ReadFile(catalogFile("cd1")), "<n>x</n>\r\n");
  EXPECT_EQ(changes, 1);
  // The disc stays chosen, its content list shown.
  EXPECT_EQ(control<QComboBox>("ComboBox4").currentIndex(), 1);
  EXPECT_EQ(pending(), Lines{"<n>x</n>"});
  // Unlike adding, a change reports no information message.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditorTest, ChangeWithoutADiscChosenDoesNothing) {
  open({{"plyty", ""}, {"kat", ""}});  // change mode chooses a disc whenever there is one
  select("RadioButton4");
  // No disc is chosen, so index -1 shows there is nothing to change.
  ASSERT_EQ(control<QComboBox>("ComboBox4").currentIndex(), -1);
  bool opened = false;
  withEditor([&](DiscDataEditor&) { opened = true; });
  Click(control<PictureButton>("Image12"));
  // Lets a deferred modal show up before checking that the editor never opened.
  QApplication::processEvents();
  EXPECT_FALSE(opened);
}

TEST_F(EditorTest, PngIsWrittenAsJpeg) {
  open({{"plyty", ""}, {"kat", ""}});
  readDisc("a.txt", "a");
  // A PNG file is chosen as the photo; the catalog stores photos only under .jpg names.
  QImage png(8, 6, QImage::Format_RGB32);
  png.fill(Qt::red);
  ASSERT_TRUE(png.save(QString::fromStdString(scratch / "pic.png"), "PNG"));
  dialogs.textAnswers.push_back(QString::fromStdString(scratch / "pic.png"));
  withEditor([](DiscDataEditor& editor) {
    QTest::keyClicks(Find(editor, "Edit1"), QStringLiteral("P"));
    Click(editor, "Button1");
    Click(editor, "BitBtn1");
  });
  fileTheDisc();
  const std::string written = ReadFile(photoFile("cd0.jpg"));
  ASSERT_GE(written.size(), 3u);
  // Only the first bytes are compared, so the check does not depend on the exact output of the
  // image encoder.
  EXPECT_EQ(written.substr(0, 3), "\xFF\xD8\xFF");
}

TEST_F(EditorTest, UnwritableContentListShowsAnErrorNamingIt) {
  open({{"plyty", "<n>A</n>\r\n"}, {"kat", ""}});
  readDisc("a.txt", "a");
  // With one disc present, the new disc becomes index 1; a folder already at cd1's path makes
  // writing its content list fail.
  MakeFolders(catalogFile("cd1"));
  withEditor([](DiscDataEditor& editor) {
    QTest::keyClicks(Find(editor, "Edit1"), QStringLiteral("B"));
    Click(editor, "BitBtn1");
  });
  fileTheDisc();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromStdString(catalogFile("cd1"))));
  // The disc list and the disc count stay unchanged, so a failed content list files nothing.
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<n>A</n>\r\n");
  EXPECT_EQ(catalog.discCount(), 1);
}

TEST_F(EditorTest, ClearThrowsAwayTheRead) {
  open({{"plyty", ""}, {"kat", ""}});
  readDisc("a.txt", "a");
  // Image10 discards the read without opening the editor.
  Click(control<PictureButton>("Image10"));
  EXPECT_TRUE(pending().empty());
  EXPECT_TRUE(control<PictureButton>("Image6").isHidden());
  EXPECT_FALSE(control<QLabel>("Image7").isHidden());
}

TEST_F(EditorTest, PolishTexts) {
  Dialogs& owned = dialogs;
  // The editor is built directly, without the page, so only its texts and layout are checked.
  DiscDataEditor editor(DiscDataEditor::Mode::Add, Language::Polish, owned, scratch.path(), {}, {});
  EXPECT_EQ(Find<QPushButton>(editor, "BitBtn1")->text(), QStringLiteral("Dodaj"));
  EXPECT_EQ(Find<QGroupBox>(editor, "GroupBox1")->title(), QStringLiteral("Zdjęcie : "));
  EXPECT_EQ(Find<QComboBox>(editor, "ComboBox1")->itemText(3), QStringLiteral("Programy"));
  EXPECT_FALSE(Find(editor, "Edit2")->isEnabled());
  // The editor has a fixed size, checked in pixels.
  EXPECT_EQ(editor.size(), QSize(571, 387));
  DiscDataEditor english(DiscDataEditor::Mode::Add, Language::English, owned, scratch.path(), {},
                         {});
  EXPECT_EQ(Find<QGroupBox>(english, "GroupBox3")->title(),
            QStringLiteral("Name for CD to catalogue :"));
  EXPECT_EQ(Find<QComboBox>(english, "ComboBox1")->itemText(3), QStringLiteral("Applications"));
  EXPECT_EQ(Find<QPushButton>(english, "BitBtn2")->text(), QStringLiteral("Cancel"));
  // Screenshots are saved only when the variable names a folder, so a normal run writes no files.
  if (const char* shots = std::getenv("SPINFOLIO_EDITOR_SHOTS")) {
    editor.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/editor-pl.png"));
    english.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/editor-en.png"));
  }
}

TEST_F(EditorTest, DraggedByTheSurfacesThatTakeNoClick) {
  DiscDataEditor editor(DiscDataEditor::Mode::Add, Language::Polish, dialogs, scratch.path(), {},
                        {});
  editor.move(100, 100);
  struct Case {
    const char* control;
    bool drags;
  };
  // Each case says whether dragging from that control moves the window: surfaces that take no
  // click drag it, while an edit box and a button keep the press.
  for (const Case& drag : {Case{"Panel1", true}, Case{"GroupBox4", true}, Case{"Label1", true},
                           Case{"Edit1", false}, Case{"BitBtn2", false}}) {
    const QPoint start = editor.pos();
    QWidget* control = Find(editor, drag.control);
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, {4, 4});
    // The press is at (4, 4) and the move goes to (34, 24), so a drag shifts the window by (30,
    // 20).
    QTest::mouseMove(control, {34, 24});
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, {4, 4});
    EXPECT_EQ(editor.pos(), drag.drags ? start + QPoint(30, 20) : start) << drag.control;
  }
}

TEST_F(EditorTest, ClickOnThePhotoShowsItFullSize) {
  QImage png(8, 6, QImage::Format_RGB32);
  png.fill(Qt::red);
  ASSERT_TRUE(png.save(QString::fromStdString(scratch / "pic.png"), "PNG"));
  dialogs.textAnswers.push_back(QString::fromStdString(scratch / "pic.png"));
  DiscDataEditor editor(DiscDataEditor::Mode::Add, Language::Polish, dialogs, scratch.path(), {},
                        {});
  Click(editor, "Button1");
  QString opened;
  // Queued before the click so that it runs inside the viewer's modal loop; it names the viewer
  // and rejects it, which lets Click return.
  QTimer::singleShot(0, [&opened] {
    if (auto* viewer = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = viewer->objectName();
      viewer->reject();
    }
  });
  Click(editor, "Image1");
  QCoreApplication::processEvents();  // the timer fires here when nothing opened
  EXPECT_EQ(opened, QStringLiteral("Form6"));
}

}  // namespace
}  // namespace spinfolio::test
