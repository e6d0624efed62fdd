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
#include "catalog/line_list_model.h"
#include "common/file_ops.h"
#include "shell/picture_button.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = TForm1::StartResult;

class EditorTest : public StartupFixture {
 protected:
  std::unique_ptr<TForm1> start(const std::string& discList) {
    installPackhold();
    provideCatalog({{"plyty", discList}, {"kat", ""}});
    auto form = makeForm();
    EXPECT_EQ(form->FormCreate(), StartResult::Run);
    form->show();
    return form;
  }
  std::string catalog(const TForm1& form, const std::string& name) const {
    return form.location().catalogFolder() + name;
  }
  // Acts on the editor once it is shown modally; an editor still open afterwards is cancelled.
  static void withEditor(std::function<void(DiscDataEditor&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* editor = qobject_cast<DiscDataEditor*>(widget);
        if (editor == nullptr || !editor->isVisible()) continue;
        act(*editor);
        if (editor->isVisible()) editor->reject();
        return;
      }
    });
  }
  static void setPending(TForm1& form, Lines lines) {
    auto* model = qobject_cast<LineListModel*>(form.ListBox1->model());
    ASSERT_NE(model, nullptr);
    model->setLines(std::move(lines));
  }
};

TEST_F(EditorTest, AddingToAnEmptyCatalog) {
  auto form = start("");
  setPending(*form, {"<n>a.txt</n><r>1.00 KB</r>"});
  WriteFile(scratch / "photo.JPG", "jpeg bytes");
  dialogs.textAnswers.push_back(QString::fromStdString(scratch / "photo.JPG"));
  withEditor([](DiscDataEditor& editor) {
    // English by default.
    EXPECT_EQ(Find<QPushButton>(editor, "BitBtn1")->text(), QStringLiteral("Add CD"));
    QTest::keyClicks(Find(editor, "Edit1"), QStringLiteral("Koncert"));
    QWidget* description = Find(editor, "Memo1");
    QTest::keyClicks(description, QStringLiteral("one"));
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClicks(description, QStringLiteral("two"));
    Click(editor, "Button1");
    EXPECT_FALSE(Find(editor, "Image1")->isHidden());
    QTest::keyClick(Find(editor, "ComboBox1"), Qt::Key_End);  // music
    Click(editor, "CheckBox1");
    EXPECT_TRUE(Find(editor, "Edit2")->isEnabled());
    QTest::keyClicks(Find(editor, "Edit2"), QStringLiteral("Jan"));
    Click(editor, "BitBtn1");
  });
  form->Image6Click();
  EXPECT_EQ(ReadFile(catalog(*form, "cd0")), "<n>a.txt</n><r>1.00 KB</r>\r\n");
  EXPECT_EQ(ReadFile(catalog(*form, "op0")), "one\r\ntwo\r\n");
  EXPECT_EQ(ReadFile(form->location().PhotoFolder + "cd0.jpg"), "jpeg bytes");
  EXPECT_EQ(ReadFile(catalog(*form, "plyty")), "<m><n>Koncert</n><p><k>Jan</k>\r\n");
  EXPECT_EQ(form->catalog().discCount(), 1);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back().text,
            QStringLiteral("Płyta \"Koncert\" została dodana do katalogu na pozycji 1"));
  EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral("Informacja"));
  EXPECT_EQ(form->ComboBox4->count(), 1);
  EXPECT_EQ(Find<QComboBox>(*form, "ComboBox1")->count(), 1);
  EXPECT_EQ(form->ListBox1->model()->rowCount(), 0);
  EXPECT_TRUE(form->Image6->isHidden());
  EXPECT_FALSE(form->Image7->isHidden());
  form->close();
}

TEST_F(EditorTest, TakenNameIsRefusedAndEditorStaysOpen) {
  auto form = start("<n>Film 2</n>\r\n");
  bool stayedOpen = false;
  withEditor([&](DiscDataEditor& editor) {
    auto* name = Find<QLineEdit>(editor, "Edit1");
    QTest::keyClicks(name, QStringLiteral("Film 2"));
    Click(editor, "BitBtn1");
    stayedOpen = editor.isVisible();
    name->clear();
    QTest::keyClicks(name, QStringLiteral("bad<n>name"));
    Click(editor, "BitBtn1");
  });
  form->Image6Click();
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Błąd nazwy płyty"));
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("Nieprawidłowa nazwa płyty. Brak nazwy płyty lub\npodana nazwa już "
                           "istnieje przypisana do innej płyty"));
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(ReadFile(catalog(*form, "plyty")), "<n>Film 2</n>\r\n");
  form->close();
}

TEST_F(EditorTest, EnterInTheNameFieldConfirms) {
  auto form = start("<n>Film 2</n>\r\n");
  withEditor([](DiscDataEditor& editor) {
    QWidget* name = Find(editor, "Edit1");
    QTest::keyClicks(name, QStringLiteral("Film"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  form->Image6Click();
  EXPECT_EQ(ReadFile(catalog(*form, "plyty")), "<n>Film 2</n>\r\n<n>Film</n>\r\n");
  form->close();
}

TEST_F(EditorTest, ChangeModeFillsAndRewrites) {
  auto form = start("<n>A</n>\r\n<m><n>B</n><p><k>Ewa</k>\r\n");
  WriteFile(catalog(*form, "op1"), "old text\r\n");
  WriteFile(catalog(*form, "cd1"), "<n>x</n>\r\n");
  WriteFile(form->location().PhotoFolder + "cd1.jpg", "old photo");
  form->RadioButton4->setChecked(true);
  form->ComboBox4->setCurrentIndex(1);
  withEditor([](DiscDataEditor& editor) {
    EXPECT_EQ(Find<QPushButton>(editor, "BitBtn1")->text(), QStringLiteral("Apply"));
    EXPECT_EQ(Find<QLineEdit>(editor, "Edit1")->text(), QStringLiteral("B"));
    EXPECT_TRUE(Find<QCheckBox>(editor, "CheckBox1")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(editor, "Edit2")->text(), QStringLiteral("Ewa"));
    EXPECT_EQ(Find<QComboBox>(editor, "ComboBox1")->currentIndex(), 4);
    EXPECT_EQ(Find<QPlainTextEdit>(editor, "Memo1")->toPlainText(), QStringLiteral("old text"));
    EXPECT_FALSE(Find(editor, "Image1")->isHidden());
    Click(editor, "Button2");
    EXPECT_TRUE(Find(editor, "Image1")->isHidden());
    Click(editor, "Button3");
    EXPECT_TRUE(Find<QPlainTextEdit>(editor, "Memo1")->toPlainText().isEmpty());
    Click(editor, "BitBtn1");  // its own name is accepted
  });
  form->Image12Click();
  EXPECT_FALSE(PathExists(form->location().PhotoFolder + "cd1.jpg"));
  EXPECT_FALSE(PathExists(catalog(*form, "op1")));
  EXPECT_EQ(ReadFile(catalog(*form, "plyty")), "<n>A</n>\r\n<m><n>B</n><p><k>Ewa</k>\r\n");
  EXPECT_EQ(ReadFile(catalog(*form, "cd1")), "<n>x</n>\r\n");
  EXPECT_EQ(form->ComboBox4->currentIndex(), 1);
  EXPECT_EQ(form->ListBox1->model()->rowCount(), 1);
  EXPECT_TRUE(dialogs.messages.empty());
  form->close();
}

TEST_F(EditorTest, ChangeWithoutADiscChosenDoesNothing) {
  auto form = start("<n>A</n>\r\n");
  form->ComboBox4->setCurrentIndex(-1);
  bool opened = false;
  withEditor([&](DiscDataEditor&) { opened = true; });
  form->Image12Click();
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  form->close();
}

TEST_F(EditorTest, PngIsWrittenAsJpeg) {
  auto form = start("");
  QImage png(8, 6, QImage::Format_RGB32);
  png.fill(Qt::red);
  ASSERT_TRUE(png.save(QString::fromStdString(scratch / "pic.png"), "PNG"));
  dialogs.textAnswers.push_back(QString::fromStdString(scratch / "pic.png"));
  withEditor([](DiscDataEditor& editor) {
    QTest::keyClicks(Find(editor, "Edit1"), QStringLiteral("P"));
    Click(editor, "Button1");
    Click(editor, "BitBtn1");
  });
  form->Image6Click();
  const std::string written = ReadFile(form->location().PhotoFolder + "cd0.jpg");
  ASSERT_GE(written.size(), 3u);
  EXPECT_EQ(written.substr(0, 3), "\xFF\xD8\xFF");
  form->close();
}

TEST_F(EditorTest, UnwritableContentListShowsAnErrorNamingIt) {
  auto form = start("<n>A</n>\r\n");
  MakeFolders(catalog(*form, "cd1"));
  withEditor([](DiscDataEditor& editor) {
    QTest::keyClicks(Find(editor, "Edit1"), QStringLiteral("B"));
    Click(editor, "BitBtn1");
  });
  form->Image6Click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromStdString(catalog(*form, "cd1"))));
  EXPECT_EQ(ReadFile(catalog(*form, "plyty")), "<n>A</n>\r\n");
  EXPECT_EQ(form->catalog().discCount(), 1);
  form->close();
}

TEST_F(EditorTest, ClearThrowsAwayTheRead) {
  auto form = start("");
  setPending(*form, {"<n>a</n>"});
  form->Image6->show();
  form->Image7->hide();
  form->Image10Click();
  EXPECT_EQ(form->ListBox1->model()->rowCount(), 0);
  EXPECT_TRUE(form->Image6->isHidden());
  EXPECT_FALSE(form->Image7->isHidden());
  form->close();
}

TEST_F(EditorTest, PolishTexts) {
  Dialogs& owned = dialogs;
  DiscDataEditor editor(DiscDataEditor::Mode::Add, Language::Polish, owned, scratch.path(), {}, {});
  EXPECT_EQ(Find<QPushButton>(editor, "BitBtn1")->text(), QStringLiteral("Dodaj"));
  EXPECT_EQ(Find<QGroupBox>(editor, "GroupBox1")->title(), QStringLiteral("Zdjęcie : "));
  EXPECT_EQ(Find<QComboBox>(editor, "ComboBox1")->itemText(3), QStringLiteral("Programy"));
  EXPECT_FALSE(Find(editor, "Edit2")->isEnabled());
  EXPECT_EQ(editor.size(), QSize(571, 387));
  DiscDataEditor english(DiscDataEditor::Mode::Add, Language::English, owned, scratch.path(), {},
                         {});
  EXPECT_EQ(Find<QGroupBox>(english, "GroupBox3")->title(),
            QStringLiteral("Name for CD to catalogue :"));
  EXPECT_EQ(Find<QComboBox>(english, "ComboBox1")->itemText(3), QStringLiteral("Applications"));
  EXPECT_EQ(Find<QPushButton>(english, "BitBtn2")->text(), QStringLiteral("Cancel"));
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
  for (const Case& drag : {Case{"Panel1", true}, Case{"GroupBox4", true}, Case{"Label1", true},
                           Case{"Edit1", false}, Case{"BitBtn2", false}}) {
    const QPoint start = editor.pos();
    QWidget* control = Find(editor, drag.control);
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, {4, 4});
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
