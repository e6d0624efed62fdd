// The four exports to HTML through the stand-in export library: what each entry point receives,
// when a command does nothing, and the boxes that tell how an export ended.

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "catalog/open_catalog.h"
#include "common/file_ops.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;
using Call = std::vector<std::string>;
using Files = std::vector<std::pair<std::string, std::string>>;

// The catalog every test starts on unless it passes its own. "plyty" lists three discs and "kat"
// one category. "k0" holds that category's disc indexes, 2 then 0, which reach the category export
// as "2;0". "cd1" is the content of disc 1. Every line ends in CRLF.
const Files kCatalog = {{"plyty", "<n>Filmy</n>\r\n<n>Zdjęcia z gór</n>\r\n<n>Muzyka</n>\r\n"},
                        {"kat", "<n>Ulubione</n>\r\n"},
                        {"k0", "2\r\n0\r\n"},
                        {"cd1", "<n>Góry\\szczyt.jpg</n><r>2.00 MB</r>\r\n"}};

class HtmlExportTest : public StartupFixture {
 protected:
  // languageIndex goes into the ini as Jezyk. 1 gives Polish boxes and a trailing "1" in each
  // library call, and 0 gives English and "0". The fake export library is installed as
  // libhtmlgen.so, the name the missing-library box quotes.
  std::unique_ptr<MainWindow> start(int languageIndex = 1, const Files& catalog = kCatalog) {
    installPackhold();
    install(FAKE_HTMLGEN, "libhtmlgen.so");
    provideCatalog(catalog);
    writeIni("[Opcje]\r\nJezyk=" + std::to_string(languageIndex) + "\r\n");
    auto form = makeForm();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_EQ(form->start(), StartResult::Run);
    // Shown so that menu items, pages and focus behave as they do for a user.
    form->show();
    return form;
  }

  // Runs a search for the query on the search page.
  static void search(MainWindow& form, const QString& query) {
    Click(form, "Panel9");
    Find<QLineEdit>(form, "Edit3")->setText(query);  // typed keys take no Polish letters
    // Return in the query field starts the search, as a user would.
    QTest::keyClick(Find<QLineEdit>(form, "Edit3"), Qt::Key_Return);
  }

  // The texts of the boxes shown so far.
  std::vector<QString> boxTexts() const {
    std::vector<QString> texts;
    // In the order the boxes were shown, so a test can match them one command after another.
    for (const MessageRequest& box : dialogs.messages) texts.push_back(box.text);
    return texts;
  }
};

// Object names of the four menu actions, which Trigger looks up.
constexpr char kCatalogExport[] = "Eksportujzawartocaegokatalogudoplikwhtml1";
constexpr char kDiscExport[] = "Eksportujzawartopytydoplikuhtml1";
constexpr char kResultsExport[] = "Eksportujwynikiwyszukiwaniadohtml1";
constexpr char kCategoryExport[] = "Eksportujpytyzkategoriidoplikwhtml1";

TEST_F(HtmlExportTest, EachCommandHandsItsExportToItsEntryPoint) {
  auto form = start();
  const std::string catalog = form->catalog().catalogFolder();
  const std::string photos = form->catalog().location().PhotoFolder;
  // Answers for the folder browser, taken in order: one per command below. "/srv/eksport" gains a
  // trailing slash, "/" stays as it is, and "/srv/wyniki/" keeps its single slash.
  dialogs.textAnswers = {QStringLiteral("/srv/eksport"), QStringLiteral("/"),
                         QStringLiteral("/srv/wyniki/"), QStringLiteral("/srv/kategoria")};

  Trigger(*form, kCatalogExport);
  // Chooses disc 1 for the disc export, which passes "1" as the disc.
  ChooseRow(*Find<QComboBox>(*form, "ComboBox1"), 1);
  Trigger(*form, kDiscExport);
  // The search is expected to find disc 1, the one titled with this word, so "1" is the result
  // list handed on.
  search(*form, QStringLiteral("Zdjęcia"));
  Trigger(*form, kResultsExport);
  // Panel7 is the inactive look of the categories tab, and clicking it opens that page.
  Click(*form, "Panel7");
  // Category 0, "Ulubione", whose discs come from k0.
  ChooseRow(*Find<QComboBox>(*form, "ComboBox2"), 0);
  Trigger(*form, kCategoryExport);

  // "3" matches the three discs listed in plyty. Then come the catalog folder, the photo folder,
  // the chosen folder with a slash appended, and the language flag.
  EXPECT_EQ(callsOf("_ExpKatal"),
            (std::vector<Call>{{"_ExpKatal", "3", catalog, photos, "/srv/eksport/", "1"}}));
  // A chosen root keeps its one slash.
  EXPECT_EQ(callsOf("_ExpPlyte"),
            (std::vector<Call>{{"_ExpPlyte", "1", catalog, photos, "/", "1"}}));
  // The query as the search keeps it, lower case; the map's lines in its order.
  EXPECT_EQ(
      callsOf("_ExpSzuk"),
      (std::vector<Call>{{"_ExpSzuk", "zdjęcia", "1", catalog, photos, "/srv/wyniki/", "1"}}));
  // The category's discs as listed in k0, joined with ';' in file order.
  EXPECT_EQ(callsOf("_ExpKateg"), (std::vector<Call>{{"_ExpKateg", "Ulubione", "2;0", catalog,
                                                      photos, "/srv/kategoria/", "1"}}));
  // One browser per command, all four with the same title and no starting folder.
  ASSERT_EQ(dialogs.folderDialogs.size(), 4u);
  EXPECT_EQ(dialogs.folderDialogs[0].title, QStringLiteral("Wybierz katalog"));
  EXPECT_TRUE(dialogs.folderDialogs[0].initialFolder.isEmpty());
  // Only the disc export has its own closing text; the other three share one.
  EXPECT_EQ(
      boxTexts(),
      (std::vector<QString>{
          QStringLiteral("Zakończono eksportowanie"),
          QStringLiteral("Zakończono eksportowanie informacji o płycie do pliku html"),
          QStringLiteral("Zakończono eksportowanie"), QStringLiteral("Zakończono eksportowanie")}));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Informacja"));
  // The window must be usable again once every export has ended.
  EXPECT_TRUE(form->isEnabled());
  form->close();
}

TEST_F(HtmlExportTest, NothingToExportOrACancelledBrowserDoesNothing) {
  // No disc at all, and one category with no disc list, so each command has nothing to hand on.
  auto form = start(1, {{"plyty", ""}, {"kat", "<n>Pusta</n>\r\n"}});
  // No disc, no search result, no category's discs: not even the folder browser opens.
  Trigger(*form, kCatalogExport);
  Trigger(*form, kDiscExport);
  Trigger(*form, kResultsExport);
  Click(*form, "Panel7");
  ChooseRow(*Find<QComboBox>(*form, "ComboBox2"), 0);
  Trigger(*form, kCategoryExport);
  EXPECT_TRUE(dialogs.folderDialogs.empty());
  form->close();
  // Destroys the first window before a second one starts on the same fixture folders.
  form.reset();

  auto next = start();
  // textAnswers is empty here, so the browser returns no folder.
  Trigger(*next, kCatalogExport);  // the browser is cancelled
  // The browser did open once, but nothing followed it: no library call and no box.
  EXPECT_EQ(dialogs.folderDialogs.size(), 1u);
  EXPECT_TRUE(callsOf("_ExpKatal").empty());
  EXPECT_TRUE(dialogs.messages.empty());
  next->close();
}

TEST_F(HtmlExportTest, InEnglishTheLibraryIsAskedForEnglishAndTheBoxesAreEnglish) {
  // Language index 0 is English.
  auto form = start(0);
  dialogs.textAnswers = {QStringLiteral("/srv/export"), QStringLiteral("/srv/export")};
  Trigger(*form, kCatalogExport);
  ChooseRow(*Find<QComboBox>(*form, "ComboBox1"), 0);
  Trigger(*form, kDiscExport);
  ASSERT_GE(calls().size(), 2u);
  // The last argument of each call is the language flag, "0" in English.
  EXPECT_EQ(callsOf("_ExpKatal").at(0).back(), "0");
  EXPECT_EQ(callsOf("_ExpPlyte").at(0).back(), "0");
  EXPECT_EQ(boxTexts(),
            (std::vector<QString>{QStringLiteral("Finished exporting"),
                                  QStringLiteral("Finished exporting CD information")}));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Information"));
  form->close();
}

TEST_F(HtmlExportTest, AFailedExportSaysWhereAndWhyInsteadOfFinished) {
  auto form = start();
  // The library's errno.
  ::setenv("SPINFOLIO_FAKE_EXPORT_ERROR", std::to_string(ENOSPC).c_str(), 1);
  dialogs.textAnswers = {QStringLiteral("/srv/eksport")};
  Trigger(*form, kCatalogExport);
  // A library without the entry point.
  install(FAKE_EMPTY, "libhtmlgen.so");
  dialogs.textAnswers = {QStringLiteral("/srv/eksport")};
  Trigger(*form, kCatalogExport);
  // No library at all.
  ASSERT_EQ(std::remove((env.programFolder() + "libhtmlgen.so").c_str()), 0);
  dialogs.textAnswers = {QStringLiteral("/srv/eksport")};
  Trigger(*form, kCatalogExport);

  // One box per attempt, in order: errno, missing entry point, missing library.
  ASSERT_EQ(dialogs.messages.size(), 3u);
  // The errno case names the target folder, with its added slash, and the system's text for
  // ENOSPC.
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("Nie wyeksportowano do katalogu \"/srv/eksport/\": %1.")
                .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Błąd"));
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(dialogs.messages[1].text,
            QStringLiteral("Nie wyeksportowano do katalogu \"/srv/eksport/\": w bibliotece "
                           "'libhtmlgen.so' brak funkcji _ExpKatal."));
  EXPECT_EQ(dialogs.messages[2].text,
            QStringLiteral("Nie znaleziono wymaganej biblioteki 'libhtmlgen.so'"));
  // A missing library is shown as a warning, while the two failed exports above are shown as
  // errors.
  EXPECT_EQ(dialogs.messages[2].icon, MessageIcon::Warning);
  EXPECT_TRUE(form->isEnabled());
  form->close();
}

TEST_F(HtmlExportTest, TheRealLibraryWritesTheSiteIntoTheChosenFolder) {
  auto form = start();
  // Installed after start, so the export is expected to use whatever file lies there when it runs.
  install(HTMLGEN_LIBRARY, "libhtmlgen.so");
  const std::string target = scratch / "strona";
  // MakeFolders gives a false value when the folder is made.
  ASSERT_FALSE(MakeFolders(target));
  dialogs.textAnswers = {QString::fromStdString(target)};
  Trigger(*form, kCatalogExport);
  ASSERT_EQ(boxTexts(), std::vector<QString>{QStringLiteral("Zakończono eksportowanie")});
  const std::string index = ReadFile(target + "/index.html");
  EXPECT_NE(index.find("Zdjęcia z gór"), std::string::npos);
  EXPECT_NE(index.find("Ulubione"), std::string::npos);
  // One page per disc of the three in kCatalog.
  for (const char* page : {"disc1.html", "disc2.html", "disc3.html"}) {
    EXPECT_TRUE(FileExists(target + "/" + page)) << page;
  }
  form->close();
}

TEST_F(HtmlExportTest, TheExportItemsShowWhileTheLibraryLiesBesideTheProgram) {
  auto form = start();
  // Emits aboutToShow by hand so the window updates the menu's items without popping it up. The
  // item's visibility is then read.
  const auto shown = [&form](const char* menu, const char* item) {
    Q_EMIT Find<QMenu>(*form, menu)->aboutToShow();
    return Find<QAction>(*form, item)->isVisible();
  };
  EXPECT_TRUE(shown("PopupMenu6", kResultsExport));
  EXPECT_TRUE(shown("PopupMenu7", kCategoryExport));
  EXPECT_TRUE(shown("PopupMenu8", kCatalogExport));
  // After removing the library, the same three items hide the next time their menus are about to
  // show.
  ASSERT_EQ(std::remove((env.programFolder() + "libhtmlgen.so").c_str()), 0);
  EXPECT_FALSE(shown("PopupMenu6", kResultsExport));
  EXPECT_FALSE(shown("PopupMenu7", kCategoryExport));
  EXPECT_FALSE(shown("PopupMenu8", kCatalogExport));
  form->close();
}

}  // namespace
}  // namespace spinfolio::test
