// Saves pictures of the windows as PNG files, so that a change can be shown to leave them as they
// were (scripts/compare-screens.sh). Built with the tests, run by hand, never by CTest:
//
//     QT_QPA_PLATFORM=offscreen build/bin/capture_screens OUT_DIR
//
// With SPINFOLIO_SCREENS_WHOLE set to a folder and a display (not offscreen), the five pages are
// also taken of the whole screen with ImageMagick's import, as the user sees them, e.g. on a
// dense screen:
//
//     QT_SCALE_FACTOR=2 SPINFOLIO_SCREENS_WHOLE=/tmp/whole xvfb-run -s "-screen 0 2600x1800x24"
//       build/bin/capture_screens OUT_DIR
//
// (or with the folder in SPINFOLIO_SCREENS_DIR). The windows are driven only through the
// objectNames of their controls and through mouse and keyboard input, so that the program serves
// across refactorings of the window classes; the main window's class is named in one place only.
// The catalog, the drive and the settings lie in /tmp/spinfolio-screens/, emptied at each start.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>

#include "acquire/disc_order_dialog.h"
#include "catalog/open_catalog.h"
#include "common/empty_folder.h"
#include "common/file_ops.h"
#include "outside/background_pictures.h"
#include "shell/preferences.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

class CaptureScreens : public StartupFixture {
 protected:
  // The only code that names the main window's class or its start-up; adapt it when they change.
  std::unique_ptr<QWidget> startMainWindow() {
    auto window = makeForm();
    if (window->start() != MainWindow::StartResult::Run) return nullptr;
    window->show();
    return window;
  }

  // Whatever the window shows of these places holds no random part, so every run shows the same.
  static constexpr char kPlace[] = "/tmp/spinfolio-screens/";
  static std::string place(const std::string& name) { return kPlace + name; }

  CaptureScreens() {
    RemoveFolderTree(kPlace);
    QApplication::setCursorFlashTime(0);  // a text cursor that does not blink
    // Two optical drives and a USB stick, which stands for the disc in the drive.
    WriteFile(drives.mountsTable, "/dev/sdb " + place("plyta") + " vfat rw 0 0\n");
    for (const char* device : {"sr0", "sr1", "sdb"}) MakeFolders(drives.blockClass + "/" + device);
    WriteFile(drives.blockClass + "/sdb/removable", "1\n");
    installPackhold();
    // The menus' export items, the only items of some menus, show only with the library there.
    install(HTMLGEN_LIBRARY, "libhtmlgen.so");
    provideCatalog(Catalog());
    WriteFile(place("katalog.sfa"), "archive");
    WriteFile(place("katalog-graph/cd0.jpg"), Photo());
    // What is read on the management page; the filter skips the .tmp file.
    for (const auto& [name, bytes] : {std::pair{"plyta/Filmy/wakacje.avi", std::string(3000, 'a')},
                                      std::pair{"plyta/Filmy/napisy.txt", std::string(120, 'b')},
                                      std::pair{"plyta/autorun.inf", std::string(52, 'c')},
                                      std::pair{"plyta/notatki.tmp", std::string(10, 'd')}}) {
      WriteFile(place(name), bytes);
    }
  }
  ~CaptureScreens() override { RemoveFolderTree(kPlace); }

  static std::vector<std::pair<std::string, std::string>> Catalog() {
    return {
        {"plyty",
         "<f><n>Filmy z wakacji 2025</n><p><k>Jan Kowalski</k>\r\n"
         "<z><n>Zdjęcia – Gdańsk</n>\r\n"
         "<pr><n>Programy narzędziowe</n>\r\n"
         "<m><n>Muzyka klasyczna</n>\r\n"
         "<n>Kopia zapasowa dokumentów</n><p>\r\n"},
        {"cd0",
         "<n>Wakacje\\plaża.avi</n><r>700.00 MB</r>\r\n"
         "<n>Wakacje\\góry.avi</n><r>699.12 MB</r>\r\n"
         "<n>Wakacje\\zdjęcia\\morze.jpg</n><r>2.41 MB</r>\r\n"
         "<n>opis.txt</n><r>1.20 KB</r>\r\n"
         "<n>autorun.inf</n><r>52.00 B</r>\r\n"},
        {"cd1",
         "<n>Gdańsk\\wakacje_001.jpg</n><r>3.10 MB</r>\r\n"
         "<n>Gdańsk\\starówka.jpg</n><r>2.87 MB</r>\r\n"},
        {"cd2",
         "<n>setup.exe</n><r>12.50 MB</r>\r\n"
         "<n>narzędzia.zip</n><r>48.00 MB</r>\r\n"
         "<n>czytaj.txt</n><r>2.00 KB</r>\r\n"},
        {"cd3",
         "<n>Chopin\\01 Nokturn.mp3</n><r>8.21 MB</r>\r\n"
         "<n>Chopin\\02 Ballada.mp3</n><r>9.04 MB</r>\r\n"},
        {"cd4", "<n>Dokumenty\\umowa.doc</n><r>64.00 KB</r>\r\n"},
        {"op0", "Wakacje nad morzem i w górach.\r\nNagrania z kamery, sierpień 2025.\r\n"},
        {"kat", "<n>Ulubione</n>\r\n<n>Do oddania</n>\r\n"},
        {"k0", "0\r\n3\r\n"},
        {"k1", "1\r\n2\r\n"},
    };
  }

  // A JPEG of a sunset over the sea.
  static std::string Photo() {
    QImage image(240, 180, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0, QColor(40, 60, 160));
    sky.setColorAt(1, QColor(250, 170, 80));
    painter.fillRect(0, 0, 240, 110, sky);
    painter.fillRect(0, 110, 240, 70, QColor(20, 70, 120));
    painter.setBrush(QColor(255, 220, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(120, 110), 30, 30);
    painter.end();
    TempDir folder;
    EXPECT_TRUE(image.save(QString::fromStdString(folder / "photo.jpg"), "JPG", 90));
    return ReadFile(folder / "photo.jpg");
  }

  // The language, the USB stick as the drive, the archive and the temporary files in kPlace, and
  // a read filter that skips .tmp and .bak files.
  void writeSettings(int languageIndex) {
    const std::string lines[] = {"[Opcje]",
                                 "Jezyk=" + std::to_string(languageIndex),
                                 "Drives=1,1,0,0,0",
                                 std::string("Tla=") + (backgrounds_ ? "1" : "0"),
                                 "Litera CD-ROM=" + place("plyta/"),
                                 "[Sciezki]",
                                 "Archiwa=" + place("katalog.sfa"),
                                 "Temp=" + place(""),
                                 "[Filtr]",
                                 "Wlaczone=1",
                                 "Typ=0",
                                 "ListaW=avi,jpg,mp3",
                                 "ListaP=tmp,bak"};
    std::string ini;
    for (const std::string& line : lines) ini += line + "\r\n";
    writeIni(ini);
  }

  // Saving and finding.

  static QString OutputFolder() {
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.size() > 1 ? arguments[1] : qEnvironmentVariable("SPINFOLIO_SCREENS_DIR");
  }

  void save(QWidget* widget, const char* name) {
    ASSERT_NE(widget, nullptr) << name;
    QCoreApplication::processEvents();
    const QString file =
        QDir(OutputFolder()).filePath(prefix_ + QString::fromLatin1(name) + QStringLiteral(".png"));
    EXPECT_TRUE(widget->grab().save(file)) << file.toStdString();
  }

  // The whole screen, when SPINFOLIO_SCREENS_WHOLE names a folder for it.
  void saveScreen(const char* name) {
    const QString folder = qEnvironmentVariable("SPINFOLIO_SCREENS_WHOLE");
    if (folder.isEmpty()) return;
    ASSERT_TRUE(QDir().mkpath(folder));
    QTest::qWait(300);  // the window painted and shown by the display server
    const QString file =
        QDir(folder).filePath(prefix_ + QString::fromLatin1(name) + QStringLiteral(".png"));
    EXPECT_EQ(QProcess::execute(QStringLiteral("import"),
                                {QStringLiteral("-window"), QStringLiteral("root"), file}),
              0)
        << file.toStdString();
  }

  template <typename Widget = QWidget>
  Widget* find(const char* name, QWidget* in = nullptr) {
    auto* found = (in ? in : window_.get())->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // A visible top-level window other than the main window.
  static QWidget* TopLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && widget->objectName() == QLatin1String(name)) return widget;
    }
    ADD_FAILURE() << "no window " << name;
    return nullptr;
  }

  // Input.

  static void Click(QWidget* widget, QPoint at = {}) {
    if (widget != nullptr) QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
  }
  void clickTab(const char* tab) { Click(find(tab)); }

  // Chooses the row of a drop-down list as the keyboard does, which activates it.
  void choose(const char* combo, int row) {
    auto* box = find<QComboBox>(combo);
    if (box == nullptr) return;
    box->setCurrentIndex(row - 1);
    QTest::keyClick(box, Qt::Key_Down);
    QCoreApplication::processEvents();
  }

  QPoint rowCentre(QListView* list, int row) {
    QCoreApplication::processEvents();
    return list->visualRect(list->model()->index(row, 0)).center();
  }
  void clickRow(const char* list, int row) {
    if (auto* view = find<QListView>(list)) Click(view->viewport(), rowCentre(view, row));
  }
  // A double click as the mouse makes it: press, release, double click, release.
  void doubleClickRow(const char* list, int row) {
    auto* view = find<QListView>(list);
    if (view == nullptr) return;
    const QPoint at = rowCentre(view, row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
  }

  // Runs `open`, which shows a modal window, and saves that window; it is closed afterwards.
  void captureModal(const char* name, const std::function<void()>& open) {
    QTimer watch;  // looks for the window whenever events are processed while `open` runs
    bool seen = false;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      watch.stop();
      seen = true;
      save(modal, name);
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      } else {
        modal->close();
      }
    });
    watch.start(0);
    open();
    watch.stop();
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen) << "no modal window for " << name;
  }

  // Asks the control for its context menu, as the menu key does, and saves the menu.
  void captureMenu(const char* name, const char* control) {
    QWidget* widget = find(control);
    if (widget == nullptr) return;
    const QPoint at(10, 10);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &request);
    QWidget* menu = QApplication::activePopupWidget();
    save(menu, name);
    if (menu != nullptr) menu->close();
    QCoreApplication::processEvents();
  }

  // The disc-order dialog and its second list dropped down: made directly over the main window,
  // on the second disc of a copy of the catalog, so the list can be opened while it shows.
  void captureDiscOrder(int languageIndex) {
    OpenCatalog catalog;
    catalog.location().TempRoot = kPlace;
    catalog.location().CatalogFolderName = "reorder/";
    catalog.location().PhotoFolder = place("katalog-graph/");
    for (const auto& [name, bytes] : Catalog()) WriteFile(catalog.catalogFolder() + name, bytes);
    catalog.reload();
    Preferences preferences;
    preferences.language = LanguageOf(languageIndex);
    preferences.programFolder = env.programFolder();
    preferences.backgroundsOn = backgrounds_;
    DiscOrderDialog dialog(catalog, preferences, 1, window_.get());
    dialog.setBackground(DialogBackground(4, preferences, dialogs, window_.get()));
    dialog.show();
    save(&dialog, "reorder");
    if (auto* targets = find<QComboBox>("ComboBox2", &dialog)) {
      targets->showPopup();
      save(targets->view()->window(), "reorder-list");
      targets->hidePopup();
    }
  }

  // Every page, window and menu, in the language of the index (0 English, 1 Polish).
  void captureAll(int languageIndex) {
    ASSERT_FALSE(OutputFolder().isEmpty()) << "give the output folder or SPINFOLIO_SCREENS_DIR";
    ASSERT_TRUE(QDir().mkpath(OutputFolder()));
    prefix_ = languageIndex == 0 ? QStringLiteral("en-") : QStringLiteral("pl-");
    if (backgrounds_) {
      prefix_ += QStringLiteral("backgrounds-");
      installBackdrop();
    }
    writeSettings(languageIndex);
    window_ = startMainWindow();
    ASSERT_NE(window_, nullptr);
    QCoreApplication::processEvents();

    // Browse: the filmed holiday, with its photo, description and borrower beside the window.
    choose("ComboBox1", 0);
    save(window_.get(), "browse");
    saveScreen("browse");
    save(TopLevel("Form5"), "disc-info");
    captureMenu("menu-content", "ListBox2");
    captureMenu("menu-catalog", "ComboBox1");
    captureModal("about", [&] { Click(find("Image2")); });
    captureModal("file-info", [&] { doubleClickRow("ListBox2", 2); });
    if (QWidget* discInfo = TopLevel("Form5")) {
      captureModal("photo-viewer", [&] { Click(find("Image1", discInfo)); });
      captureModal("description-viewer", [&] { Click(find("Label2", discInfo)); });
    }

    // Categories: the favourites, their first disc picked.
    clickTab("Panel7");
    choose("ComboBox2", 0);
    clickRow("ListBox5", 0);
    save(window_.get(), "categories");
    saveScreen("categories");
    captureMenu("menu-category-discs", "ListBox5");
    captureModal("file-info-disc", [&] { doubleClickRow("ListBox6", 0); });

    // Search: titles and content holding "wakac", the first disc found picked.
    clickTab("Panel9");
    QTest::keyClicks(find("Edit3"), QStringLiteral("wakac"));
    QTest::keyClick(find("Edit3"), Qt::Key_Return);
    clickRow("ListBox3", 0);
    save(window_.get(), "search");
    saveScreen("search");
    captureMenu("menu-search", "ListBox3");

    // Management: the disc in the drive read, the editor of a new disc; change mode on the first
    // disc and its editor.
    clickTab("Panel11");
    Click(find("Image4"));
    save(window_.get(), "management-discs");
    saveScreen("management-discs");
    captureModal("editor-add", [&] { Click(find("Image6")); });
    Click(find("RadioButton4"));
    if (auto* discs = find<QComboBox>("ComboBox4")) discs->setCurrentIndex(0);
    save(window_.get(), "management-change");
    captureMenu("menu-pending", "ListBox1");
    captureModal("editor-change", [&] { Click(find("Image12")); });
    Click(find("ToolButton2"));
    clickRow("ListBox7", 0);
    save(window_.get(), "management-categories");
    captureMenu("menu-categories", "ListBox7");

    // Options.
    clickTab("Panel13");
    save(window_.get(), "options");
    saveScreen("options");
    captureMenu("menu-drives", "ComboBox5");
    captureModal("read-filter", [&] { Click(find("BitBtn9")); });
    // Another archive opened: its path in Edit2 and its file name in the title.
    dialogs.textAnswers = {QString::fromStdString(place("Archiwum domowe 2026.sfa"))};
    Click(find("BitBtn5"));
    save(window_.get(), "options-opened");
    captureDiscOrder(languageIndex);

    window_->close();
    window_.reset();
  }

  QString prefix_;
  bool backgrounds_ = false;  // the background picture library installed and the option on
  std::unique_ptr<QWidget> window_;
};

TEST_F(CaptureScreens, Polish) { captureAll(1); }
TEST_F(CaptureScreens, English) { captureAll(0); }
TEST_F(CaptureScreens, PolishWithBackgrounds) {
  backgrounds_ = true;
  captureAll(1);
}

}  // namespace
}  // namespace spinfolio::test
