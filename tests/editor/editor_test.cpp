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

namespace spinfolio::test {
namespace {

class EditorTest : public ManagementPageFixture {
 protected:
  // Reads a disc holding the file into the pending list, which offers the file command.
  void readDisc(const std::string& file, std::string_view bytes) {
    WriteFile(drive / file, bytes);
    prefs.driveRoot = drive.path();
    Click(control<PictureButton>("Image4"));
    ASSERT_FALSE(control<PictureButton>("Image6").isHidden());
    dialogs.messages.clear();
  }
  void fileTheDisc() { Click(control<PictureButton>("Image6")); }
  // Acts on the editor once it is shown modally; an editor still open afterwards is cancelled.
  static void withEditor(std::function<void(TForm4&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* editor = qobject_cast<TForm4*>(widget);
        if (editor == nullptr || !editor->isVisible()) continue;
        act(*editor);
        if (editor->isVisible()) editor->reject();
        return;
      }
    });
  }

  TempDir drive;
};

TEST_F(EditorTest, AddingToAnEmptyCatalog) {
  open({{"plyty", ""}, {"kat", ""}});
  prefs.language = Language::English;
  readDisc("a.txt", std::string(1024, 'a'));
  WriteFile(scratch / "photo.JPG", "jpeg bytes");
  dialogs.textAnswers.push_back(QString::fromStdString(scratch / "photo.JPG"));
  withEditor([](TForm4& editor) {
    EXPECT_EQ(editor.BitBtn1->text(), QStringLiteral("Add CD"));  // in the page's language
    editor.Edit1->setText(QStringLiteral("Koncert"));
    editor.Memo1->setPlainText(QStringLiteral("one\ntwo"));
    editor.Button1Click();
    EXPECT_FALSE(editor.Image1->isHidden());
    editor.ComboBox1->setCurrentIndex(4);
    editor.CheckBox1->click();
    EXPECT_TRUE(editor.Edit2->isEnabled());
    editor.Edit2->setText(QStringLiteral("Jan"));
    editor.Button4Click();
  });
  int changes = 0;
  QObject::connect(&catalog, &OpenCatalog::changed, [&changes] { ++changes; });
  fileTheDisc();
  EXPECT_EQ(ReadFile(catalogFile("cd0")), "<n>a.txt</n><r>1.00 KB</r>\r\n");
  EXPECT_EQ(ReadFile(catalogFile("op0")), "one\r\ntwo\r\n");
  EXPECT_EQ(ReadFile(photoFile("cd0.jpg")), "jpeg bytes");
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<m><n>Koncert</n><p><k>Jan</k>\r\n");
  EXPECT_EQ(catalog.discCount(), 1);
  EXPECT_EQ(changes, 1);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back().text,
            QStringLiteral("Płyta \"Koncert\" została dodana do katalogu na pozycji 1"));
  EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral("Informacja"));
  EXPECT_EQ(control<QComboBox>("ComboBox4").count(), 1);
  EXPECT_TRUE(pending().empty());
  EXPECT_TRUE(control<PictureButton>("Image6").isHidden());
  EXPECT_FALSE(control<QLabel>("Image7").isHidden());
}

TEST_F(EditorTest, TakenNameIsRefusedAndEditorStaysOpen) {
  open({{"plyty", "<n>Film 2</n>\r\n"}, {"kat", ""}});
  readDisc("a.txt", "a");
  bool stayedOpen = false;
  withEditor([&](TForm4& editor) {
    editor.Edit1->setText(QStringLiteral("Film 2"));
    editor.Button4Click();
    stayedOpen = editor.isVisible();
    editor.Edit1->setText(QStringLiteral("bad<n>name"));
    editor.Button4Click();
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
  withEditor([](TForm4& editor) {
    editor.Edit1->setText(QStringLiteral("Film"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(editor.Edit1, &enter);
  });
  fileTheDisc();
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<n>Film 2</n>\r\n<n>Film</n>\r\n");
}

TEST_F(EditorTest, ChangeModeFillsAndRewrites) {
  open({{"plyty", "<n>A</n>\r\n<m><n>B</n><p><k>Ewa</k>\r\n"}, {"kat", ""}});
  WriteFile(catalogFile("op1"), "old text\r\n");
  WriteFile(catalogFile("cd1"), "<n>x</n>\r\n");
  WriteFile(photoFile("cd1.jpg"), "old photo");
  prefs.language = Language::English;
  select("RadioButton4");
  page.chooseDisc(1);
  withEditor([](TForm4& editor) {
    EXPECT_EQ(editor.BitBtn1->text(), QStringLiteral("Apply"));
    EXPECT_EQ(editor.Edit1->text(), QStringLiteral("B"));
    EXPECT_TRUE(editor.CheckBox1->isChecked());
    EXPECT_EQ(editor.Edit2->text(), QStringLiteral("Ewa"));
    EXPECT_EQ(editor.ComboBox1->currentIndex(), 4);
    EXPECT_EQ(editor.Memo1->toPlainText(), QStringLiteral("old text"));
    EXPECT_FALSE(editor.Image1->isHidden());
    editor.Button2Click();
    editor.Button3Click();
    editor.Button4Click();  // its own name is accepted
  });
  int changes = 0;
  QObject::connect(&catalog, &OpenCatalog::changed, [&changes] { ++changes; });
  // The change mode does not offer its commands yet: the hidden command is clicked.
  Click(control<PictureButton>("Image12"));
  EXPECT_FALSE(PathExists(photoFile("cd1.jpg")));
  EXPECT_FALSE(PathExists(catalogFile("op1")));
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<n>A</n>\r\n<m><n>B</n><p><k>Ewa</k>\r\n");
  EXPECT_EQ(ReadFile(catalogFile("cd1")), "<n>x</n>\r\n");
  EXPECT_EQ(changes, 1);
  // The disc stays chosen, its content list shown.
  EXPECT_EQ(control<QComboBox>("ComboBox4").currentIndex(), 1);
  EXPECT_EQ(pending(), Lines{"<n>x</n>"});
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditorTest, ChangeWithoutADiscChosenDoesNothing) {
  open({{"plyty", "<n>A</n>\r\n"}, {"kat", ""}});
  select("RadioButton4");
  ASSERT_EQ(control<QComboBox>("ComboBox4").currentIndex(), -1);
  bool opened = false;
  withEditor([&](TForm4&) { opened = true; });
  Click(control<PictureButton>("Image12"));
  QApplication::processEvents();
  EXPECT_FALSE(opened);
}

TEST_F(EditorTest, PngIsWrittenAsJpeg) {
  open({{"plyty", ""}, {"kat", ""}});
  readDisc("a.txt", "a");
  QImage png(8, 6, QImage::Format_RGB32);
  png.fill(Qt::red);
  ASSERT_TRUE(png.save(QString::fromStdString(scratch / "pic.png"), "PNG"));
  dialogs.textAnswers.push_back(QString::fromStdString(scratch / "pic.png"));
  withEditor([](TForm4& editor) {
    editor.Edit1->setText(QStringLiteral("P"));
    editor.Button1Click();
    editor.Button4Click();
  });
  fileTheDisc();
  const std::string written = ReadFile(photoFile("cd0.jpg"));
  ASSERT_GE(written.size(), 3u);
  EXPECT_EQ(written.substr(0, 3), "\xFF\xD8\xFF");
}

TEST_F(EditorTest, UnwritableContentListShowsAnErrorNamingIt) {
  open({{"plyty", "<n>A</n>\r\n"}, {"kat", ""}});
  readDisc("a.txt", "a");
  MakeFolders(catalogFile("cd1"));
  withEditor([](TForm4& editor) {
    editor.Edit1->setText(QStringLiteral("B"));
    editor.Button4Click();
  });
  fileTheDisc();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromStdString(catalogFile("cd1"))));
  EXPECT_EQ(ReadFile(catalogFile("plyty")), "<n>A</n>\r\n");
  EXPECT_EQ(catalog.discCount(), 1);
}

TEST_F(EditorTest, ClearThrowsAwayTheRead) {
  open({{"plyty", ""}, {"kat", ""}});
  readDisc("a.txt", "a");
  Click(control<PictureButton>("Image10"));
  EXPECT_TRUE(pending().empty());
  EXPECT_TRUE(control<PictureButton>("Image6").isHidden());
  EXPECT_FALSE(control<QLabel>("Image7").isHidden());
}

TEST_F(EditorTest, PolishTexts) {
  Dialogs& owned = dialogs;
  TForm4 editor(TForm4::Mode::Add, 1, owned, scratch.path(), {}, {});
  EXPECT_EQ(editor.BitBtn1->text(), QStringLiteral("Dodaj"));
  EXPECT_EQ(editor.GroupBox1->title(), QStringLiteral("Zdjęcie : "));
  EXPECT_EQ(editor.ComboBox1->itemText(3), QStringLiteral("Programy"));
  EXPECT_FALSE(editor.Edit2->isEnabled());
  EXPECT_EQ(editor.size(), QSize(571, 387));
  TForm4 english(TForm4::Mode::Add, 0, owned, scratch.path(), {}, {});
  EXPECT_EQ(english.GroupBox3->title(), QStringLiteral("Name for CD to catalogue :"));
  EXPECT_EQ(english.ComboBox1->itemText(3), QStringLiteral("Applications"));
  EXPECT_EQ(english.BitBtn2->text(), QStringLiteral("Cancel"));
  if (const char* shots = std::getenv("SPINFOLIO_EDITOR_SHOTS")) {
    editor.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/editor-pl.png"));
    english.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/editor-en.png"));
  }
}

}  // namespace
}  // namespace spinfolio::test
