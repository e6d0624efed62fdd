// The disc information window beside the main window and the two full-screen viewers.

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "browse/browse_page.h"
#include "browse/disc_info_window.h"
#include "shell/viewers.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;

// Runs `open`, which shows a modal viewer, and hands the viewer to `inspect` once it shows.
// A viewer still open after two seconds is closed, so that a failing test does not hang.
void WithModalViewer(QObject* context, const std::function<void()>& open,
                     const std::function<void(QWidget*)>& inspect, bool* seen) {
  *seen = false;
  // A zero-delay timer fires from the first event loop that runs, which is the modal loop started
  // by open(), so the viewer is by then the active modal widget.
  QTimer::singleShot(0, context, [&inspect, seen] {
    QWidget* viewer = QApplication::activeModalWidget();
    // Leaving `seen` false lets the caller tell that no viewer appeared at all.
    if (viewer == nullptr) return;
    *seen = true;
    inspect(viewer);
  });
  // Closing the viewer ends its modal loop, so open() returns and the test goes on instead of
  // hanging.
  QTimer::singleShot(2000, context, [] {
    if (QWidget* viewer = QApplication::activeModalWidget()) viewer->close();
  });
  // Both timers are parented to `context`, so neither fires once it is destroyed.
  open();
}

// Writes a solid-colour picture of the given size through Qt's JPEG writer and returns the file's
// bytes, read before the TempDir goes out of scope.
std::string JpegBytes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 40));
  TempDir folder;
  const QString file = QString::fromStdString(folder / "photo.jpg");
  EXPECT_TRUE(image.save(file, "JPG"));
  return ReadFile(folder / "photo.jpg");
}

class DiscInfo : public StartupFixture {
 protected:
  // A main window started on a catalog with these disc lines (one content file each) and the
  // further catalog files, in the language of the index.
  std::unique_ptr<MainWindow> start(const std::vector<std::string>& discs,
                                    std::vector<std::pair<std::string, std::string>> files = {},
                                    int languageIndex = 1) {
    // Index 1 gives the Polish texts and 0 the English ones, as the tests below show.
    writeIni("[Opcje]\r\nJezyk=" + std::to_string(languageIndex) + "\r\n");
    std::string list;
    for (std::size_t i = 0; i < discs.size(); ++i) {
      list += discs[i] + "\r\n";
      // Each disc gets an empty content file "cd<i>", numbered from 0 in the order of the disc
      // lines.
      files.emplace_back("cd" + std::to_string(i), "");
    }
    // The disc list and an empty category file are added after the caller's files.
    files.emplace_back("plyty", list);
    files.emplace_back("kat", "");
    installPackhold();
    provideCatalog(files);
    auto form = makeForm();
    EXPECT_EQ(form->start(), StartResult::Run);
    form->show();
    return form;
  }

  /// Chooses the disc on the browse page, as the user does.
  static void choose(const MainWindow& form, int disc) {
    // Picking the row as the user does runs the page's own handler, which builds or removes the
    // information window.
    ChooseRow(*Find<QComboBox>(form, "ComboBox1"), disc);
  }

  static DiscInfoWindow* discInfo(const MainWindow& form) {
    // Null whenever no information window exists.
    return Find<BrowsePage>(form, "Panel14")->discInfoWindow();
  }

  // The photo goes to the catalog's photo folder as "cd<disc>.jpg", the file the window looks for.
  static void writePhoto(const MainWindow& form, int disc, const std::string& bytes) {
    WriteFile(form.location().PhotoFolder + "cd" + std::to_string(disc) + ".jpg", bytes);
  }
};

TEST_F(DiscInfo, LentDiscWithBorrowerShowsTheLentLinesInPolish) {
  // "<p>" marks the disc as lent and "<k>" holds the borrower's name, shown on Label5.
  auto form = start({"<m><n>Koncert</n><p><k>sąsiad</k>"});
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Find<QLabel>(*window, "Label1")->text(), QStringLiteral("Informacje o płycie :"));
  EXPECT_TRUE(Lacks(*window, "Image1"));
  EXPECT_TRUE(Lacks(*window, "Label2"));
  ASSERT_FALSE(Lacks(*window, "Label3"));
  ASSERT_FALSE(Lacks(*window, "Label4"));
  ASSERT_FALSE(Lacks(*window, "Label5"));
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->text(), QStringLiteral("Płyta pożyczona"));
  EXPECT_EQ(Find<QLabel>(*window, "Label4")->text(), QStringLiteral("Kto pożyczył :"));
  EXPECT_EQ(Find<QLabel>(*window, "Label5")->text(), QStringLiteral("sąsiad"));
  // The lent lines stack 16 apart from y = 32, so the last ends at 80 and the window adds its
  // 9-pixel bottom margin: 89.
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->geometry(), QRect(8, 32, 169, 16));
  EXPECT_EQ(Find<QLabel>(*window, "Label4")->geometry(), QRect(8, 48, 169, 16));
  EXPECT_EQ(Find<QLabel>(*window, "Label5")->geometry(), QRect(8, 64, 169, 16));
  EXPECT_EQ(window->size(), QSize(186, 80 + 9));
}

TEST_F(DiscInfo, LentDiscWithoutBorrowerShowsOnlyTheLentHeading) {
  auto form = start({"<m><n>Koncert</n><p>"});
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(Lacks(*window, "Label3"));
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->text(), QStringLiteral("Płyta pożyczona"));
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->geometry(), QRect(8, 32, 169, 16));
  EXPECT_TRUE(Lacks(*window, "Label4"));
  EXPECT_TRUE(Lacks(*window, "Label5"));
  EXPECT_TRUE(Lacks(*window, "Image1"));
  EXPECT_TRUE(Lacks(*window, "Label2"));
  // With only the heading: 32 + 16 + 9 = 57.
  EXPECT_EQ(window->height(), 32 + 16 + 9);
}

TEST_F(DiscInfo, DescriptionOnlyMakesTheWindow218High) {
  auto form = start({"<n>Zdjęcia</n>"}, {{"op0", "Wakacje nad morzem\r\nŁódź, źdźbło\r\n"}});
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  // One 169-high block from y = 32, an 8-pixel gap and the 9-pixel margin: 32 + 169 + 8 + 9 = 218;
  // the width is 8 + 169 + 9 = 186.
  EXPECT_EQ(window->size(), QSize(186, 218));
  EXPECT_EQ(Find<QLabel>(*window, "Label1")->geometry(), QRect(8, 8, 169, 16));
  ASSERT_FALSE(Lacks(*window, "Label2"));
  EXPECT_EQ(Find<QLabel>(*window, "Label2")->geometry(), QRect(8, 32, 169, 169));
  // The stored text drops the final line break but keeps CR LF inside, while the label shows plain
  // LF.
  EXPECT_EQ(window->description(), QStringLiteral("Wakacje nad morzem\r\nŁódź, źdźbło"));
  EXPECT_EQ(Find<QLabel>(*window, "Label2")->text(),
            QStringLiteral("Wakacje nad morzem\nŁódź, źdźbło"));
  EXPECT_TRUE(Find<QLabel>(*window, "Label2")->wordWrap());
  EXPECT_TRUE(Lacks(*window, "Image1"));
  EXPECT_TRUE(Lacks(*window, "Label3"));
  EXPECT_TRUE(Lacks(*window, "Label4"));
  EXPECT_TRUE(Lacks(*window, "Label5"));
}

TEST_F(DiscInfo, EmptyDescriptionFileStillMakesTheBlock) {
  auto form = start({"<n>A</n>"}, {{"op0", ""}});
  choose(*form, 0);
  ASSERT_NE(discInfo(*form), nullptr);
  // An empty description file still takes the full 169-high block.
  EXPECT_EQ(discInfo(*form)->height(), 218);
}

TEST_F(DiscInfo, DescriptionIsShownAsPlainText) {
  auto form = start({"<n>A</n>"}, {{"op0", "<b>bold</b> & <i>not</i>\r\n"}});
  choose(*form, 0);
  ASSERT_NE(discInfo(*form), nullptr);
  // Plain text keeps the tags as characters instead of rendering them.
  EXPECT_EQ(Find<QLabel>(*discInfo(*form), "Label2")->textFormat(), Qt::PlainText);
}

TEST_F(DiscInfo, AllThreeBlocksStackPhotoDescriptionLent) {
  auto form = start({"<n>A</n><p><k>Ola</k>"}, {{"op0", "opis"}});
  writePhoto(*form, 0, JpegBytes(300, 300));
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(Lacks(*window, "Image1"));
  ASSERT_FALSE(Lacks(*window, "Label2"));
  ASSERT_FALSE(Lacks(*window, "Label5"));
  // Photo at 32, description at 32 + 169 + 8 = 209, lent lines at 209 + 169 + 8 = 386, 402 and
  // 418, bottom at 434, window 434 + 9 = 443.
  EXPECT_EQ(Find<QLabel>(*window, "Image1")->geometry(), QRect(8, 32, 169, 169));
  EXPECT_EQ(Find<QLabel>(*window, "Label2")->geometry(), QRect(8, 209, 169, 169));
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->geometry(), QRect(8, 386, 169, 16));
  EXPECT_EQ(Find<QLabel>(*window, "Label4")->geometry(), QRect(8, 402, 169, 16));
  EXPECT_EQ(Find<QLabel>(*window, "Label5")->geometry(), QRect(8, 418, 169, 16));
  EXPECT_EQ(window->size(), QSize(186, 434 + 9));
}

TEST_F(DiscInfo, PhotoAndLentWithoutDescription) {
  auto form = start({"<n>A</n><p>"});
  writePhoto(*form, 0, JpegBytes(200, 100));
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(Lacks(*window, "Image1"));
  EXPECT_EQ(Find<QLabel>(*window, "Image1")->geometry(), QRect(8, 32, 169, 169));
  EXPECT_TRUE(Lacks(*window, "Label2"));
  // Without a description the lent lines follow the photo directly: 209 + 16 + 9 = 234.
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->geometry(), QRect(8, 209, 169, 16));
  EXPECT_EQ(window->height(), 209 + 16 + 9);
}

TEST_F(DiscInfo, PhotoOnly) {
  auto form = start({"<n>A</n>"});
  writePhoto(*form, 0, JpegBytes(120, 80));
  choose(*form, 0);
  ASSERT_NE(discInfo(*form), nullptr);
  // 32 + 169 + 8 + 9 = 218, the same height as a description alone.
  EXPECT_EQ(discInfo(*form)->height(), 32 + 169 + 8 + 9);
  EXPECT_TRUE(Lacks(*discInfo(*form), "Label2"));
  EXPECT_TRUE(Lacks(*discInfo(*form), "Label3"));
}

TEST_F(DiscInfo, LargePhotoIsScaledToFitItsBoxKeepingItsProportions) {
  auto form = start({"<n>A</n>"});
  writePhoto(*form, 0, JpegBytes(400, 200));
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(Lacks(*window, "Image1"));
  const QPixmap photo = Find<QLabel>(*window, "Image1")->pixmap();
  ASSERT_FALSE(photo.isNull());
  const QSizeF shown = photo.deviceIndependentSize();
  // 400 × 200 fitted to the 169 box keeps 2 : 1, so 169 × 84.5; the tolerance allows for the
  // height being rounded to whole pixels.
  EXPECT_DOUBLE_EQ(shown.width(), 169.0);
  EXPECT_NEAR(shown.height(), 84.5, 0.6);
  EXPECT_EQ(Find<QLabel>(*window, "Image1")->alignment(), Qt::AlignCenter);
  EXPECT_EQ(Find<QLabel>(*window, "Image1")->cursor().shape(), Qt::PointingHandCursor);
  // The file kept for the viewer is the one written by writePhoto.
  EXPECT_EQ(window->photoFile(), form->location().PhotoFolder + "cd0.jpg");
}

TEST_F(DiscInfo, SmallPhotoIsNotEnlarged) {
  auto form = start({"<n>A</n>"});
  writePhoto(*form, 0, JpegBytes(100, 60));
  choose(*form, 0);
  ASSERT_NE(discInfo(*form), nullptr);
  // 100 × 60 already fits the 169 box, so it keeps its own size.
  EXPECT_EQ(Find<QLabel>(*discInfo(*form), "Image1")->pixmap().deviceIndependentSize(),
            QSizeF(100, 60));
}

TEST_F(DiscInfo, PhotoThatIsNotAJpegIsLeftOutWithoutABox) {
  auto form = start({"<n>A</n>"}, {{"op0", "opis"}});
  // A photo file that does not load is dropped without an error box, and the description moves up
  // into the photo's place at y = 32.
  writePhoto(*form, 0, "not a jpeg at all");
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Lacks(*window, "Image1"));
  ASSERT_FALSE(Lacks(*window, "Label2"));
  EXPECT_EQ(Find<QLabel>(*window, "Label2")->geometry(), QRect(8, 32, 169, 169));
  EXPECT_EQ(window->height(), 218);
  EXPECT_TRUE(dialogs.messages.empty());
  // Checks the screen as well as the recorded dialogs, so a box shown past the dialog hook would
  // also fail.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_EQ(qobject_cast<QMessageBox*>(top), nullptr);
  }
}

TEST_F(DiscInfo, DiscWithOnlyAnUnreadablePhotoGetsNoWindow) {
  auto form = start({"<n>A</n>"});
  // These bytes do not load as a picture; with no description or lent mark there is nothing to
  // show, so no window is made at all.
  writePhoto(*form, 0, std::string("\xFF\xD8\xFF\xE0 broken", 11));
  choose(*form, 0);
  EXPECT_EQ(discInfo(*form), nullptr);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DiscInfo, DiscWithNothingRemovesThePreviousWindowAndShowsNone) {
  auto form = start({"<n>A</n>", "<n>B</n>"}, {{"op0", "opis"}});
  choose(*form, 0);
  // QPointer turns null when its object is deleted, so the check below proves deletion, not just
  // hiding.
  const QPointer<DiscInfoWindow> previous = discInfo(*form);
  ASSERT_FALSE(previous.isNull());
  choose(*form, 1);
  EXPECT_EQ(discInfo(*form), nullptr);
  EXPECT_TRUE(previous.isNull());
}

TEST_F(DiscInfo, ShowingAnotherDiscReplacesTheWindow) {
  // The second disc is only lent, so the new window has the lent lines and no description.
  auto form = start({"<n>A</n>", "<n>B</n><p>"}, {{"op0", "opis"}});
  choose(*form, 0);
  const QPointer<DiscInfoWindow> previous = discInfo(*form);
  choose(*form, 1);
  EXPECT_TRUE(previous.isNull());
  ASSERT_NE(discInfo(*form), nullptr);
  EXPECT_FALSE(Lacks(*discInfo(*form), "Label3"));
  EXPECT_TRUE(Lacks(*discInfo(*form), "Label2"));
}

TEST_F(DiscInfo, NoDiscChosenShowsNothingWhenThePageShows) {
  auto form = start({"<n>A</n><p>"});
  // Leaving the browse page and coming back with no disc chosen must not make a window.
  Click(Find(*form, "Panel7"));  // the categories tab
  Click(Find(*form, "Panel5"));  // back to the browse page
  EXPECT_EQ(discInfo(*form), nullptr);
}

TEST_F(DiscInfo, EnglishTextsWithLanguageIndexZero) {
  // Language index 0 gives the English texts.
  auto form = start({"<n>A</n><p><k>Bob</k>"}, {}, 0);
  writePhoto(*form, 0, JpegBytes(50, 50));
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Find<QLabel>(*window, "Label1")->text(), QStringLiteral("Information :"));
  EXPECT_EQ(Find<QLabel>(*window, "Label3")->text(), QStringLiteral("Lend"));
  EXPECT_EQ(Find<QLabel>(*window, "Label4")->text(), QStringLiteral("to :"));
  EXPECT_EQ(Find<QLabel>(*window, "Label5")->text(), QStringLiteral("Bob"));
  EXPECT_EQ(Find<QLabel>(*window, "Image1")->toolTip(),
            QStringLiteral("Click to see full version of image"));
}

TEST_F(DiscInfo, PolishHintOnThePhoto) {
  auto form = start({"<n>A</n>"});
  writePhoto(*form, 0, JpegBytes(50, 50));
  choose(*form, 0);
  ASSERT_NE(discInfo(*form), nullptr);
  EXPECT_EQ(Find<QLabel>(*discInfo(*form), "Image1")->toolTip(),
            QStringLiteral("Kliknij żeby zobaczyć zdjęcie."));
}

TEST_F(DiscInfo, LooksAsDesigned) {
  auto form = start({"<n>A</n><p><k>Ola</k>"}, {{"op0", "opis"}});
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  // A frameless tool window with the main window as its parent, drawn at 220 of 255 opacity.
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->parentWidget(), form.get());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window->windowType(), Qt::Tool);
  EXPECT_NEAR(window->windowOpacity(), 220 / 255.0, 0.01);
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 128, 192));
  EXPECT_EQ(window->width(), 186);
  // The panel covers the whole window, so it is what shows the background.
  EXPECT_EQ(Find<QFrame>(*window, "Panel1")->geometry(), window->rect());
  for (const char* name : {"Label1", "Label3", "Label4", "Label5"}) {
    const QLabel* label = Find<QLabel>(*window, name);
    EXPECT_EQ(label->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
  }
  const QLabel* description = Find<QLabel>(*window, "Label2");
  EXPECT_EQ(description->font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(description->font().pixelSize(), 13);
  EXPECT_EQ(description->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_TRUE(description->alignment().testFlag(Qt::AlignHCenter));
  EXPECT_EQ(description->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(DiscInfo, StandsJustRightOfTheMainWindow) {
  auto form = start({"<n>A</n><p>"});
  form->move(100, 50);
  choose(*form, 0);
  ASSERT_NE(discInfo(*form), nullptr);
  // The window stands at the main window's x + 644 + 2, at the same y.
  EXPECT_EQ(discInfo(*form)->pos(), QPoint(100 + 644 + 2, 50));
  form->close();
}

TEST_F(DiscInfo, FollowsTheMainWindowWhenItIsDragged) {
  auto form = start({"<n>A</n><p>"});
  form->move(100, 50);
  choose(*form, 0);
  ASSERT_NE(discInfo(*form), nullptr);
  // Drag by the title bar: press at (10, 10), move the pointer 30 right and 20 down.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(110, 60), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Find<QWidget>(*form, "Panel1"), &press);
  QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), QPointF(140, 80), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Find<QWidget>(*form, "Panel1"), &move);
  // The main window moves by the same 30 and 20, and the information window keeps its offset from
  // it.
  EXPECT_EQ(form->pos(), QPoint(130, 70));
  EXPECT_EQ(discInfo(*form)->pos(), QPoint(130 + 644 + 2, 70));
  form->close();
}

TEST_F(DiscInfo, ClickOnTheWindowItsPanelOrAPlainLabelHidesIt) {
  auto form = start({"<n>A</n><p><k>Ola</k>"}, {{"op0", "opis"}});
  // "Form5" is the window's own object name, so the window itself is clicked rather than searched
  // for.
  for (const char* name : {"Form5", "Panel1", "Label1", "Label3", "Label4", "Label5"}) {
    // Choosing the same disc again has to show the hidden window, or the visibility check fails.
    choose(*form, 0);
    DiscInfoWindow* window = discInfo(*form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    Click(window->objectName() == QLatin1String(name) ? window : Find(*window, name));
    EXPECT_FALSE(window->isVisible()) << name;
    // Hidden, it still exists until it is destroyed.
    EXPECT_EQ(discInfo(*form), window) << name;
  }
  form->close();
}

TEST_F(DiscInfo, AnotherPageDeletesTheWindowAndTheBrowsePageShowsItAgain) {
  auto form = start({"<n>A</n><p>"});
  choose(*form, 0);
  const QPointer<DiscInfoWindow> window = discInfo(*form);
  ASSERT_FALSE(window.isNull());
  Click(Find(*form, "Panel7"));  // the categories tab
  EXPECT_EQ(discInfo(*form), nullptr);
  EXPECT_TRUE(window.isNull());
  // Another tab clicked while no window exists must not make one.
  Click(Find(*form, "Panel9"));  // no window: nothing happens
  EXPECT_EQ(discInfo(*form), nullptr);
  // Back on the browse page, the window is made again for the disc still chosen.
  Click(Find(*form, "Panel5"));  // the browse tab
  ASSERT_NE(discInfo(*form), nullptr);
  EXPECT_TRUE(discInfo(*form)->isVisible());
  EXPECT_FALSE(Lacks(*discInfo(*form), "Label3"));
}

TEST_F(DiscInfo, MainWindowOwnsTheWindow) {
  auto form = start({"<n>A</n><p>"});
  choose(*form, 0);
  const QPointer<DiscInfoWindow> window = discInfo(*form);
  ASSERT_FALSE(window.isNull());
  // Deleting the main window deletes the information window through parent ownership.
  form.reset();
  EXPECT_TRUE(window.isNull());
}

TEST_F(DiscInfo, ClickOnThePhotoOpensThePhotoViewer) {
  auto form = start({"<n>A</n>"});
  // At 4 : 1 the picture is wider than the screen's proportions, so the width limits the fit.
  writePhoto(*form, 0, JpegBytes(4000, 1000));
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  const QRect screen = window->screen()->geometry();
  QRect viewerGeometry;
  QSizeF shown;
  bool seen = false;
  WithModalViewer(
      form.get(), [window] { Click(*window, "Image1"); },
      [&](QWidget* viewer) {
        // Any other modal widget is closed so that open() returns; the values stay empty and the
        // checks below fail.
        auto* photoViewer = qobject_cast<PhotoViewer*>(viewer);
        if (photoViewer == nullptr) {
          viewer->close();
          return;
        }
        viewerGeometry = photoViewer->geometry();
        shown = Find<QLabel>(*photoViewer, "Image1")->pixmap().deviceIndependentSize();
        // A click on the picture closes the viewer and ends its modal loop.
        Click(*photoViewer, "Image1");
      },
      &seen);
  EXPECT_TRUE(seen);
  EXPECT_EQ(viewerGeometry, screen);
  // Scaled down to the screen's width, keeping the proportions 4 : 1.
  EXPECT_DOUBLE_EQ(shown.width(), screen.width());
  // Height is screen width / 4, within a pixel of rounding.
  EXPECT_NEAR(shown.height(), screen.width() / 4.0, 1.0);
  // The viewer is gone and the disc information window still shows.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(window->isVisible());
  form->close();
}

TEST_F(DiscInfo, ClickOnTheDescriptionOpensTheDescriptionViewer) {
  auto form = start({"<n>A</n>"}, {{"op0", "pierwsza\r\ndruga"}});
  choose(*form, 0);
  DiscInfoWindow* window = discInfo(*form);
  ASSERT_NE(window, nullptr);
  QString text;
  bool seen = false;
  WithModalViewer(
      form.get(), [window] { Click(*window, "Label2"); },
      [&](QWidget* viewer) {
        auto* descriptionViewer = qobject_cast<DescriptionViewer*>(viewer);
        if (descriptionViewer == nullptr) {
          viewer->close();
          return;
        }
        text = Find<QLabel>(*descriptionViewer, "Label1")->text();
        // A click on the text closes the viewer, as the viewer's own test shows.
        Click(*descriptionViewer, "Label1");
      },
      &seen);
  EXPECT_TRUE(seen);
  // The viewer shows the description with CR LF turned into LF.
  EXPECT_EQ(text, QStringLiteral("pierwsza\ndruga"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(window->isVisible());
  form->close();
}

TEST(PhotoViewer, CoversTheScreenInBlackWithTheSmallPictureCentredNotEnlarged) {
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::green);
  PhotoViewer viewer(picture);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(viewer.geometry(), screen);
  EXPECT_TRUE(viewer.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(viewer.palette().color(QPalette::Window), QColor(Qt::black));
  const QLabel* shown = Find<QLabel>(viewer, "Image1");
  EXPECT_EQ(shown->geometry(), QRect(QPoint(0, 0), screen.size()));
  EXPECT_EQ(shown->alignment(), Qt::AlignCenter);
  // 64 × 48 is smaller than any screen, so it is shown at its own size, centred.
  EXPECT_EQ(shown->pixmap().deviceIndependentSize(), QSizeF(64, 48));
}

TEST(PhotoViewer, ClickAnywhereCloses) {
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::green);
  for (bool onPicture : {false, true}) {
    PhotoViewer viewer(picture);
    viewer.show();
    // Both a click on the background and one on the picture close the viewer as accepted.
    Click(onPicture ? Find(viewer, "Image1") : &viewer);
    EXPECT_FALSE(viewer.isVisible()) << onPicture;
    EXPECT_EQ(viewer.result(), QDialog::Accepted);
  }
}

TEST(PhotoViewer, FileThatIsNotAJpegShowsNothing) {
  TempDir folder;
  WriteFile(folder / "cd0.jpg", "plain text");
  // Both a file that is not a JPEG and a missing file return false without opening anything modal.
  EXPECT_FALSE(ShowPhotoViewer(folder / "cd0.jpg"));
  EXPECT_FALSE(ShowPhotoViewer(folder / "missing.jpg"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(DescriptionViewer, CoversTheScreenWithTheTextInsideItsMargins) {
  DescriptionViewer viewer(QStringLiteral("a\r\nb <b>c</b>"));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(viewer.geometry(), screen);
  EXPECT_TRUE(viewer.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(viewer.palette().color(QPalette::Window), QColor(0, 128, 192));
  const QLabel* text = Find<QLabel>(viewer, "Label1");
  // Margins of 16 left, top and bottom and 20 right.
  EXPECT_EQ(text->geometry(), QRect(16, 16, screen.width() - 16 - 20, screen.height() - 16 - 16));
  // CR LF becomes LF, and the tags stay literal because the text is plain.
  EXPECT_EQ(text->text(), QStringLiteral("a\nb <b>c</b>"));
  EXPECT_EQ(text->textFormat(), Qt::PlainText);
  EXPECT_TRUE(text->wordWrap());
  EXPECT_EQ(text->alignment(), Qt::AlignCenter);
  EXPECT_EQ(text->font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(text->font().pixelSize(), 13);
  EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST(DescriptionViewer, OnlyAClickOnTheTextCloses) {
  DescriptionViewer viewer(QStringLiteral("tekst"));
  viewer.show();
  // A click in the margin, outside the label, is ignored.
  Click(&viewer, {2, 2});  // in the margin
  EXPECT_TRUE(viewer.isVisible());
  Click(Find<QLabel>(viewer, "Label1"));
  EXPECT_FALSE(viewer.isVisible());
}

TEST(FitPicture, KeepsDetailOnDenseScreens) {
  QImage picture(1000, 500, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  const QPixmap fitted = FitPicture(picture, QSize(169, 169), 2.0);
  // At a device pixel ratio of 2 the 2 : 1 picture fits 169 × 84.5 logical pixels, so 338 × 169
  // real ones.
  EXPECT_EQ(fitted.size(), QSize(338, 169));
  EXPECT_EQ(fitted.deviceIndependentSize(), QSizeF(169, 84.5));
}

}  // namespace
}  // namespace spinfolio::test
