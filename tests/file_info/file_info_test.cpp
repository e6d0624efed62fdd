// The file information window: its layout rules, texts, placement, clicks and the disc each
// content list hands over.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <optional>

#include "browse/file_info_window.h"
#include "catalog/line_list_model.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;

// A catalog folder and a photo folder for one window.
class FileInfoTest : public ::testing::Test {
 protected:
  // Builds a request whose main window rectangle and pointer are fixed, so the placement test can
  // check the window's position against them; the catalog and photo folders end in a slash.
  FileInfoRequest request(const std::string& entry, int disc,
                          Language language = Language::Polish) const {
    FileInfoRequest result;
    result.entry = entry;
    result.disc = disc;
    result.catalogFolder = folders / "catalog/";
    result.photoFolder = folders / "photos/";
    result.language = language;
    result.mainWindow = QRect(100, 50, 644, 434);
    result.pointer = QPoint(300, 400);
    return result;
  }

  // The description of disc n is the file catalog/op<n>, written with the given bytes.
  void writeDescription(int disc, std::string_view bytes) const {
    WriteFile(folders / ("catalog/op" + std::to_string(disc)), bytes);
  }

  // The photo of disc n is photos/cd<n>.jpg. The empty write puts the file at its path first, then
  // QImage::save replaces its content with a real JPEG of the given size.
  void writePhoto(int disc, QSize size) const {
    WriteFile(folders / ("photos/cd" + std::to_string(disc) + ".jpg"), "");
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 30));
    // An ASSERT inside this void helper returns from the helper only, so a failed save still lets
    // the calling test run on and fail on its own checks.
    ASSERT_TRUE(image.save(
        QString::fromStdString(folders / ("photos/cd" + std::to_string(disc) + ".jpg")), "JPEG"));
  }

  TempDir folders;
};

// The window is built directly here, without a request, so it has its full height of 347 with the
// disc block; a window built without a disc is 154 high.
TEST_F(FileInfoTest, WindowIsBorderlessTranslucentAndBlue) {
  FileInfoWindow window(Language::Polish);
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  // An opacity of 220 out of 255, checked within 0.005 rather than for exact equality.
  EXPECT_NEAR(window.windowOpacity(), 220.0 / 255.0, 0.005);
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0, 128, 192));
  EXPECT_EQ(window.size(), QSize(742, 347));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("informacje o pliku"));
}

// Each geometry is relative to the control's parent. The parent checks at the end pin the tree:
// labels sit in their panels, and the panels and the Image2 background sit in Panel3.
TEST_F(FileInfoTest, ControlsLieWhereTheyShould) {
  FileInfoWindow window(Language::Polish);
  EXPECT_EQ(Find<QFrame>(window, "Panel1")->geometry(), QRect(8, 8, 724, 65));
  EXPECT_EQ(Find<QFrame>(window, "Panel2")->geometry(), QRect(8, 80, 724, 65));
  EXPECT_EQ(Find<QFrame>(window, "Panel4")->geometry(), QRect(8, 152, 724, 185));
  EXPECT_EQ(Find<QLabel>(window, "Label1")->pos(), QPoint(8, 8));
  EXPECT_EQ(Find<QLabel>(window, "Label3")->geometry(), QRect(24, 24, 545, 22));
  EXPECT_EQ(Find<QLabel>(window, "Label7")->pos(), QPoint(584, 8));
  EXPECT_EQ(Find<QLabel>(window, "Label8")->geometry(), QRect(600, 24, 58, 22));
  EXPECT_EQ(Find<QLabel>(window, "Label2")->pos(), QPoint(8, 8));
  EXPECT_EQ(Find<QLabel>(window, "Label4")->geometry(), QRect(24, 24, 673, 22));
  EXPECT_EQ(Find<QLabel>(window, "Image1")->geometry(), QRect(8, 8, 169, 169));
  EXPECT_EQ(Find<QLabel>(window, "Label5")->geometry(), QRect(192, 8, 513, 14));
  EXPECT_EQ(Find<QLabel>(window, "Label6")->geometry(), QRect(192, 32, 513, 137));
  EXPECT_EQ(Find<QLabel>(window, "Image2")->geometry(), QRect(0, 0, 742, 347));
  EXPECT_EQ(Find<QLabel>(window, "Label1")->parentWidget(), Find<QFrame>(window, "Panel1"));
  EXPECT_EQ(Find<QLabel>(window, "Label4")->parentWidget(), Find<QFrame>(window, "Panel2"));
  EXPECT_EQ(Find<QLabel>(window, "Label6")->parentWidget(), Find<QFrame>(window, "Panel4"));
  EXPECT_EQ(Find<QFrame>(window, "Panel1")->parentWidget(), Find<QWidget>(window, "Panel3"));
  EXPECT_EQ(Find<QLabel>(window, "Image2")->parentWidget(), Find<QWidget>(window, "Panel3"));
}

// Headings are Verdana 12 in white, values are Arial 19 in yellow, and the description is Arial 15
// in white with word wrap. Only the family check streams the control's name on failure.
TEST_F(FileInfoTest, FieldsHaveTheirFontsAndColours) {
  FileInfoWindow window(Language::Polish);
  for (const char* name : {"Label1", "Label7", "Label2", "Label5"}) {
    const QLabel* heading = Find<QLabel>(window, name);
    EXPECT_EQ(heading->font().family(), QStringLiteral("Verdana")) << name;
    EXPECT_EQ(heading->font().pixelSize(), 12);
    EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(Qt::white));
  }
  for (const char* name : {"Label3", "Label8", "Label4"}) {
    const QLabel* value = Find<QLabel>(window, name);
    EXPECT_EQ(value->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(value->font().pixelSize(), 19);
    EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  }
  const QLabel* description = Find<QLabel>(window, "Label6");
  EXPECT_EQ(description->font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(description->font().pixelSize(), 15);
  EXPECT_EQ(description->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_TRUE(description->wordWrap());
  // The pointing-hand cursor is on exactly the two controls that open viewers in the click tests
  // below.
  EXPECT_EQ(description->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Find<QLabel>(window, "Image1")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(Find<QLabel>(window, "Label3")->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(Find<QLabel>(window, "Label4")->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(Find<QLabel>(window, "Label5")->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(Find<QLabel>(window, "Label6")->alignment() & Qt::AlignHCenter);
}

TEST_F(FileInfoTest, PolishTextsByDesign) {
  // An entry carries its name in <n> and its size in <r>. Disc -1 hands over no disc, so this
  // window has no disc block.
  const auto window = BuildFileInfo(request("<n>a.txt</n><r>1 KB</r>", -1, Language::Polish));
  EXPECT_EQ(Find<QLabel>(*window, "Label1")->text(), QStringLiteral("Nazwa pliku :"));
  EXPECT_EQ(Find<QLabel>(*window, "Label7")->text(), QStringLiteral("Rozmiar :"));
  EXPECT_EQ(Find<QLabel>(*window, "Label2")->text(),
            QStringLiteral("Ścieżka pod którą plik się znajduje na płycie :"));
  // Label5 and Image1 are removed when there is no disc, so their texts are read from a window
  // built without a request.
  FileInfoWindow plain(Language::Polish);
  EXPECT_EQ(Find<QLabel>(plain, "Label5")->text(), QStringLiteral("Informacje o płycie :"));
  EXPECT_EQ(Find<QLabel>(plain, "Image1")->toolTip(),
            QStringLiteral("Kliknij żeby zobaczyć zdjęcie w całej okazałości."));
}

// Disc 3 gets both a photo and a description so that Label5 and Image1 exist and their English
// texts can be checked.
TEST_F(FileInfoTest, EnglishTextsForLanguageZero) {
  writeDescription(3, "Opis\r\n");
  writePhoto(3, {400, 300});
  const auto window = BuildFileInfo(request("<n>a.txt</n><r>1 KB</r>", 3, Language::English));
  EXPECT_EQ(Find<QLabel>(*window, "Label1")->text(), QStringLiteral("File name :"));
  EXPECT_EQ(Find<QLabel>(*window, "Label7")->text(), QStringLiteral("Size :"));
  EXPECT_EQ(Find<QLabel>(*window, "Label2")->text(), QStringLiteral("File path on CD :"));
  EXPECT_EQ(Find<QLabel>(*window, "Label5")->text(), QStringLiteral("CD description"));
  EXPECT_EQ(Find<QLabel>(*window, "Image1")->toolTip(),
            QStringLiteral("Click to see full version of image"));
  // Headings take the width of their new text.
  const QLabel* folderHeading = Find<QLabel>(*window, "Label2");
  EXPECT_GE(folderHeading->width(),
            folderHeading->fontMetrics().horizontalAdvance(folderHeading->text()));
}

// The path splits after its last backslash. The folder keeps its trailing separator and the name
// is the remainder.
TEST_F(FileInfoTest, NameSizeAndPathOfAnEntryInAFolder) {
  const auto window = BuildFileInfo(request("<n>Docs\\Film.AVI</n><r>700.00 MB</r>", -1));
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->text(), QStringLiteral("Film.AVI"));
  EXPECT_EQ(Find<QLabel>(*window, "Label4")->text(), QStringLiteral("Docs\\"));
  ASSERT_FALSE(Lacks(*window, "Label7"));
  ASSERT_FALSE(Lacks(*window, "Label8"));
  const QLabel* size = Find<QLabel>(*window, "Label8");
  EXPECT_EQ(size->text(), QStringLiteral("700.00 MB"));
  // With a size present, the name keeps its width of 545; without a size it widens to 676, as the
  // next test but one shows.
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->width(), 545);
  // The size field is wide enough for its text and stays inside its block.
  EXPECT_GE(size->width(), size->fontMetrics().horizontalAdvance(QStringLiteral("700.00 MB")));
  EXPECT_LE(size->geometry().right(), Find<QFrame>(*window, "Panel1")->width());
}

TEST_F(FileInfoTest, DeepPathSplitsAtTheLastSeparator) {
  const auto window = BuildFileInfo(request("<n>Docs\\Sub\\a.txt</n><r>1.50 KB</r>", -1));
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->text(), QStringLiteral("a.txt"));
  EXPECT_EQ(Find<QLabel>(*window, "Label4")->text(), QStringLiteral("Docs\\Sub\\"));
  EXPECT_EQ(Find<QLabel>(*window, "Label8")->text(), QStringLiteral("1.50 KB"));
  EXPECT_EQ(window->height(), 154);
}

// An entry without <r> drops both the size heading and its value, and without a separator the path
// label is empty.
TEST_F(FileInfoTest, EntryWithoutSizeAndFolderWidensTheName) {
  const auto window = BuildFileInfo(request("<n>a.txt</n>", -1));
  EXPECT_TRUE(Lacks(*window, "Label7"));
  EXPECT_TRUE(Lacks(*window, "Label8"));
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->width(), 676);
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->text(), QStringLiteral("a.txt"));
  EXPECT_EQ(Find<QLabel>(*window, "Label4")->text(), QString());
}

// The split point is after whichever comes last, a backslash or a colon. For "x\\y:z" the colon is
// last, so the name is "z". A trailing separator leaves an empty name, and an empty input gives
// empty parts.
TEST_F(FileInfoTest, SplitEntryPathAtBackslashOrColon) {
  EXPECT_EQ(SplitEntryPath("Docs\\Sub\\a.txt").name, "a.txt");
  EXPECT_EQ(SplitEntryPath("Docs\\Sub\\a.txt").folder, "Docs\\Sub\\");
  EXPECT_EQ(SplitEntryPath("C:a.txt").name, "a.txt");
  EXPECT_EQ(SplitEntryPath("C:a.txt").folder, "C:");
  EXPECT_EQ(SplitEntryPath("x\\y:z").name, "z");
  EXPECT_EQ(SplitEntryPath("x\\y:z").folder, "x\\y:");
  EXPECT_EQ(SplitEntryPath("a.txt").folder, "");
  EXPECT_EQ(SplitEntryPath("Docs\\").name, "");
  EXPECT_EQ(SplitEntryPath("").name, "");
}

// op0 exists on disk, yet disc -1 still yields no disc block; Panel3 then shrinks to the 154-high
// window.
TEST_F(FileInfoTest, NoDiscMeansNoDiscBlock) {
  writeDescription(0, "Opis\r\n");
  const auto window = BuildFileInfo(request("<n>a.txt</n>", -1));
  EXPECT_EQ(window->height(), 154);
  EXPECT_TRUE(Lacks(*window, "Panel4"));
  EXPECT_TRUE(Lacks(*window, "Image1"));
  EXPECT_TRUE(Lacks(*window, "Label5"));
  EXPECT_TRUE(Lacks(*window, "Label6"));
  EXPECT_EQ(Find<QWidget>(*window, "Panel3")->geometry(), QRect(0, 0, 742, 154));
}

// Disc 2 has neither op2 nor cd2.jpg, so a real disc number alone does not bring the block.
TEST_F(FileInfoTest, DiscWithNeitherPhotoNorDescriptionHasNoDiscBlock) {
  const auto window = BuildFileInfo(request("<n>a.txt</n>", 2));
  EXPECT_EQ(window->height(), 154);
  EXPECT_TRUE(Lacks(*window, "Panel4"));
}

// With both a photo and a description, the photo takes the left square and the heading and text
// take the right.
TEST_F(FileInfoTest, DiscWithPhotoAndDescriptionShowsBoth) {
  writeDescription(1, "Wakacje nad morzem\r\nŁódź 2024\r\n");
  writePhoto(1, {400, 200});
  const auto window = BuildFileInfo(request("<n>a.txt</n>", 1));
  EXPECT_EQ(window->height(), 347);
  ASSERT_FALSE(Lacks(*window, "Panel4"));
  ASSERT_FALSE(Lacks(*window, "Image1"));
  ASSERT_FALSE(Lacks(*window, "Label5"));
  ASSERT_FALSE(Lacks(*window, "Label6"));
  EXPECT_EQ(Find<QLabel>(*window, "Image1")->geometry(), QRect(8, 8, 169, 169));
  EXPECT_EQ(Find<QLabel>(*window, "Label5")->geometry(), QRect(192, 8, 513, 14));
  EXPECT_EQ(Find<QLabel>(*window, "Label6")->geometry(), QRect(192, 32, 513, 137));
  // The photo is fitted into the box with its proportions kept.
  EXPECT_EQ(Find<QLabel>(*window, "Image1")->pixmap().size(), QSize(169, 84));
  EXPECT_EQ(window->photoFile(), folders / "photos/cd1.jpg");
  // description() drops the trailing line break but keeps CRLF inside; the label shows the lines
  // split by LF only.
  EXPECT_EQ(window->description(), QStringLiteral("Wakacje nad morzem\r\nŁódź 2024"));
  EXPECT_EQ(Find<QLabel>(*window, "Label6")->text(),
            QStringLiteral("Wakacje nad morzem\nŁódź 2024"));
}

// A lone photo is centred in the 724-wide Panel4: (724 - 169) / 2 = 277.5, which becomes 277.
TEST_F(FileInfoTest, PhotoWithoutDescriptionIsCentred) {
  writePhoto(4, {300, 300});
  const auto window = BuildFileInfo(request("<n>a.txt</n>", 4));
  EXPECT_EQ(window->height(), 347);
  ASSERT_FALSE(Lacks(*window, "Image1"));
  EXPECT_EQ(Find<QLabel>(*window, "Image1")->geometry(), QRect(277, 8, 169, 169));
  EXPECT_TRUE(Lacks(*window, "Label5"));
  EXPECT_TRUE(Lacks(*window, "Label6"));
}

// Without a photo, the heading is centred, (724 - 513) / 2 = 105, and the text spans Panel4 with
// 16 pixels of margin on each side, 724 - 32 = 692.
TEST_F(FileInfoTest, DescriptionWithoutPhotoIsCentredAndWide) {
  writeDescription(5, "Tylko opis\r\n");
  const auto window = BuildFileInfo(request("<n>a.txt</n>", 5));
  EXPECT_EQ(window->height(), 347);
  EXPECT_TRUE(Lacks(*window, "Image1"));
  ASSERT_FALSE(Lacks(*window, "Label5"));
  EXPECT_EQ(Find<QLabel>(*window, "Label5")->geometry(), QRect(105, 8, 513, 14));
  EXPECT_EQ(Find<QLabel>(*window, "Label6")->geometry(), QRect(16, 32, 692, 137));
  EXPECT_EQ(Find<QLabel>(*window, "Label6")->text(), QStringLiteral("Tylko opis"));
}

// A file that does not decode as a JPEG counts as no photo. With a description, the description
// takes the wide layout; with an empty photo file and no description, there is no block at all.
TEST_F(FileInfoTest, PhotoThatIsNotAJpegCountsAsNoPhoto) {
  WriteFile(folders / "photos/cd6.jpg", "this is not a picture");
  writeDescription(6, "Opis\r\n");
  const auto withDescription = BuildFileInfo(request("<n>a.txt</n>", 6));
  EXPECT_TRUE(Lacks(*withDescription, "Image1"));
  EXPECT_EQ(Find<QLabel>(*withDescription, "Label6")->geometry(), QRect(16, 32, 692, 137));

  WriteFile(folders / "photos/cd7.jpg", "");
  const auto alone = BuildFileInfo(request("<n>a.txt</n>", 7));
  EXPECT_TRUE(Lacks(*alone, "Panel4"));
  EXPECT_EQ(alone->height(), 154);
}

// An op file with no bytes still brings the disc block, with an empty text.
TEST_F(FileInfoTest, EmptyDescriptionFileStillCounts) {
  writeDescription(8, "");
  const auto window = BuildFileInfo(request("<n>a.txt</n>", 8));
  EXPECT_EQ(window->height(), 347);
  ASSERT_FALSE(Lacks(*window, "Label6"));
  EXPECT_EQ(Find<QLabel>(*window, "Label6")->text(), QString());
}

// The left edge is the main window's left plus half the width difference, and the top is the
// pointer's y minus half the window height. The pointer's x and the main window's top play no
// part.
TEST_F(FileInfoTest, PlacedOnTheMainWindowAndThePointer) {
  const auto tall = BuildFileInfo(request("<n>a.txt</n>", -1));
  // Left: 100 + (644 - 742) / 2 = 51; top: 400 - 154 / 2 = 323.
  EXPECT_EQ(tall->pos(), QPoint(51, 323));
  EXPECT_EQ(FileInfoPosition({100, 50, 644, 434}, {10, 400}, {742, 347}), QPoint(51, 227));
  // Halves round down, also below zero.
  EXPECT_EQ(FileInfoPosition({0, 0, 645, 434}, {0, 0}, {742, 347}), QPoint(-49, -173));
  // (641 - 742) / 2 = -50.5 becomes -51, and 10 - 154 / 2 = -67.
  EXPECT_EQ(FileInfoPosition({0, 0, 641, 434}, {0, 10}, {742, 154}), QPoint(-51, -67));
}

// Without a background pixmap there is no Image2. With one, Image2 covers the whole window and
// stretches the pixmap, which keeps its own 20x10 size.
TEST_F(FileInfoTest, BackgroundPictureStretchedOverTheWindowOrNone) {
  auto off = request("<n>a.txt</n>", -1);
  EXPECT_TRUE(Lacks(*BuildFileInfo(off), "Image2"));
  auto on = off;
  on.background = QPixmap(20, 10);
  on.background.fill(Qt::green);
  const auto window = BuildFileInfo(on);
  ASSERT_FALSE(Lacks(*window, "Image2"));
  EXPECT_EQ(Find<QLabel>(*window, "Image2")->geometry(), QRect(0, 0, 742, 154));
  EXPECT_TRUE(Find<QLabel>(*window, "Image2")->hasScaledContents());
  EXPECT_EQ(Find<QLabel>(*window, "Image2")->pixmap().size(), QSize(20, 10));
}

// Clicks a control and names the modal window it opened, closing that window at once.
QString ClickAndCloseWhatOpens(QWidget* target) {
  // The zero-delay timer fires inside the nested event loop of any modal dialog the click opens,
  // sees that dialog and rejects it, which returns control to the click. If nothing opens, the
  // timer finds no dialog and the name stays empty.
  QString opened;
  QTimer::singleShot(0, [&opened] {
    QWidget* modal = QApplication::activeModalWidget();
    // qobject_cast yields null both when no modal widget exists and when it is not a QDialog.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      opened = dialog->objectName();
      dialog->reject();
    }
  });
  Click(target);
  QCoreApplication::processEvents();  // the timer fires here when nothing opened
  return opened;
}

// A click on the photo opens Form6 and a click on the description opens Form9; the information
// window stays open after each.
TEST_F(FileInfoTest, PhotoAndDescriptionOpenTheirViewersAndKeepTheWindowOpen) {
  writeDescription(1, "Opis\r\n");
  writePhoto(1, {100, 100});
  const auto window = BuildFileInfo(request("<n>a.txt</n><r>1 KB</r>", 1));
  window->show();
  EXPECT_EQ(ClickAndCloseWhatOpens(Find<QLabel>(*window, "Image1")), QStringLiteral("Form6"));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(ClickAndCloseWhatOpens(Find<QLabel>(*window, "Label6")), QStringLiteral("Form9"));
  EXPECT_TRUE(window->isVisible());
}

// A background is set so Image2 exists, and disc 1 has both files so Panel4 and Label5 exist. A
// click on any of these, or on the window itself (Form3), closes the window as rejected.
TEST_F(FileInfoTest, ClickAnywhereElseClosesTheWindow) {
  writeDescription(1, "Opis\r\n");
  writePhoto(1, {100, 100});
  auto on = request("<n>a.txt</n><r>1 KB</r>", 1);
  on.background = QPixmap(20, 10);
  for (const char* name : {"Form3", "Panel3", "Image2", "Panel1", "Panel2", "Panel4", "Label1",
                           "Label2", "Label3", "Label4", "Label5", "Label7", "Label8"}) {
    const auto window = BuildFileInfo(on);
    window->show();
    // Form3 is the window's own object name, so the window itself is clicked instead of looking
    // for a child.
    Click(window->objectName() == QLatin1String(name) ? window.get() : Find(*window, name));
    EXPECT_FALSE(window->isVisible()) << name;
    EXPECT_EQ(window->result(), QDialog::Rejected);
  }
}

// Closing needs a press followed by a release; a release alone leaves the window open.
TEST_F(FileInfoTest, ReleaseWithoutPressDoesNotClose) {
  const auto window = BuildFileInfo(request("<n>a.txt</n>", -1));
  window->show();
  QTest::mouseRelease(Find(*window, "Label3"), Qt::LeftButton);
  EXPECT_TRUE(window->isVisible());
}

// What the window opened by a double click showed, captured before it is closed.
struct Opened {
  // True when the opened window has Panel4, that is, a disc block.
  bool discBlock = false;
  QString name;
  QString description;
};

// Runs an action that may open the window modally; closes it as soon as it shows.
std::optional<Opened> OpenAndClose(const std::function<void()>& action) {
  // Uses the same zero-delay timer as above, but casts to FileInfoWindow and closes it with a
  // click. The result is empty when no such window became modal.
  std::optional<Opened> seen;
  QTimer::singleShot(0, [&seen] {
    auto* window = qobject_cast<FileInfoWindow*>(QApplication::activeModalWidget());
    if (window == nullptr) return;
    Opened opened;
    opened.discBlock = !Lacks(*window, "Panel4");
    opened.name = Find<QLabel>(*window, "Label3")->text();
    opened.description = window->description();
    seen = opened;
    Click(window);
  });
  action();
  QCoreApplication::processEvents();  // the timer fires here when nothing opened
  return seen;
}

class FileInfoHandlers : public StartupFixture {
 protected:
  void SetUp() override {
    installPackhold();
    provideCatalog({{"plyty", "<n>Wakacje</n>\r\n<n>Koncert</n>\r\n"},
                    {"kat", ""},
                    {"cd0", "<n>x.txt</n>\r\n"},
                    {"cd1", "<n>Muzyka\\utwor.mp3</n><r>3 MB</r>\r\n"},
                    {"op1", "Koncert w Łodzi\r\n"}});
    form = makeForm();
    // A start that does not return Run fails the set-up, and the tests do not run.
    ASSERT_EQ(form->start(), StartResult::Run);
  }
  void TearDown() override { form->close(); }

  // Puts one entry into a content list and picks it.
  static void fill(QListView* list, const std::string& entry, bool pick = true) {
    // The list must be backed by a LineListModel; the ASSERT returns from fill only.
    auto* model = qobject_cast<LineListModel*>(list->model());
    ASSERT_NE(model, nullptr);
    model->setLines({entry});
    // With pick false the current index is left as the model reset left it.
    if (pick) list->setCurrentIndex(model->index(0));
  }

  std::unique_ptr<MainWindow> form;
};

TEST_F(FileInfoHandlers, NothingOpensWithoutAPickedRow) {
  auto* categoryContent = Find<QListView>(*form, "ListBox6");
  fill(categoryContent, "<n>a.txt</n>", false);
  // The current index is also cleared explicitly, so no row is current before the double click.
  categoryContent->setCurrentIndex({});
  form->show();
  form->showPage(Page::Categories);
  // A double click below the only row picks none.
  EXPECT_FALSE(OpenAndClose([&] {
    QTest::mouseDClick(categoryContent->viewport(), Qt::LeftButton, {},
                       categoryContent->viewport()->rect().bottomLeft() + QPoint(10, -10));
  }));
}

// The browse list opens the entry of disc 1 without a disc block, even though op1 exists.
TEST_F(FileInfoHandlers, BrowseListShowsNoDiscBlock) {
  form->show();
  ChooseRow(*Find<QComboBox>(*form, "ComboBox1"), 1);
  const auto seen = OpenAndClose([&] { DoubleClickRow(*Find<QListView>(*form, "ListBox2"), 0); });
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->name, QStringLiteral("utwor.mp3"));
  EXPECT_FALSE(seen->discBlock);
}

// The category list hands over the disc picked on its page, and with none picked that is -1.
TEST_F(FileInfoHandlers, CategoryListHandsOverItsDisc) {
  // No category disc is picked yet: -1 is handed over.
  auto* categoryContent = Find<QListView>(*form, "ListBox6");
  fill(categoryContent, "<n>a.txt</n>");
  form->show();
  form->showPage(Page::Categories);
  const auto category = OpenAndClose([&] { DoubleClickRow(*categoryContent, 0); });
  ASSERT_TRUE(category);
  EXPECT_EQ(category->name, QStringLiteral("a.txt"));
  EXPECT_FALSE(category->discBlock);
}

// Searching "koncert" finds disc 1. Its content appears in ListBox4, and the window shows disc 1's
// block with op1's text minus the trailing line break.
TEST_F(FileInfoHandlers, SearchListHandsOverTheDiscOfThePickedResult) {
  form->show();
  Click(Find(*form, "Panel9"));  // the search tab
  QTest::keyClicks(Find<QLineEdit>(*form, "Edit3"), QStringLiteral("koncert"));
  Click(Find<QPushButton>(*form, "BitBtn12"));
  ClickRow(*Find<QListView>(*form, "ListBox3"), 0);
  const auto search = OpenAndClose([&] { DoubleClickRow(*Find<QListView>(*form, "ListBox4"), 0); });
  ASSERT_TRUE(search);
  EXPECT_EQ(search->name, QStringLiteral("utwor.mp3"));
  EXPECT_TRUE(search->discBlock);
  EXPECT_EQ(search->description, QStringLiteral("Koncert w Łodzi"));
}

// RadioButton4 is switched by Space to change mode. Going to Browse and back to Management makes
// ListBox1 show disc 1's content, and the window then gets disc 1 with its block.
TEST_F(FileInfoHandlers, ManagementListHandsOverThePickedDiscInChangeMode) {
  // Disc 1, carried over from the browse page, shows its content list in change mode.
  form->show();
  ChooseRow(*Find<QComboBox>(*form, "ComboBox1"), 1);
  form->showPage(Page::Management);
  QTest::keyClick(Find<QRadioButton>(*form, "RadioButton4"), Qt::Key_Space);
  form->showPage(Page::Browse);
  form->showPage(Page::Management);
  QListView& list = *Find<QListView>(*form, "ListBox1");
  const auto change = OpenAndClose([&] { DoubleClickRow(list, 0); });
  ASSERT_TRUE(change);
  EXPECT_EQ(change->name, QStringLiteral("utwor.mp3"));
  EXPECT_TRUE(change->discBlock);
  EXPECT_EQ(change->description, QStringLiteral("Koncert w Łodzi"));
}

}  // namespace
}  // namespace spinfolio::test
