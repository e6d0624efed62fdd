// The main window's shell: shape, tabs, pages, page switching and the two languages.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "options/options_page.h"
#include "resources/pictures.h"
#include "shell/about_box.h"
#include "shell/picture_button.h"
#include "shell/radio_group.h"
#include "shell/tab_look.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;

// The window is 644 by 434. Its mask cuts off all four corners and the left end of row 23, just
// below the title strip, while edge points further in stay inside.
TEST_F(StartupFixture, WindowIsShapedLikeItsTitleStripOverItsBody) {
  auto form = makeForm();
  EXPECT_EQ(form->size(), QSize(644, 434));
  const QRegion mask = form->mask();
  for (const QPoint inside : {QPoint(4, 4), QPoint(322, 10), QPoint(322, 23), QPoint(0, 200),
                              QPoint(643, 200), QPoint(322, 433)}) {
    EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
  }
  for (const QPoint outside :
       {QPoint(0, 0), QPoint(643, 0), QPoint(0, 433), QPoint(643, 433), QPoint(0, 23)}) {
    EXPECT_FALSE(mask.contains(outside)) << outside.x() << "," << outside.y();
  }
  EXPECT_EQ(Find<QWidget>(*form, "Panel1")->geometry(), QRect(0, 0, 644, 22));
  // The three title buttons are 16 px square, 24 px apart, at y 3. The last ends at 639, 5 px from
  // the right edge.
  EXPECT_EQ(Find<PictureButton>(*form, "Image2")->geometry(), QRect(575, 3, 16, 16));
  EXPECT_EQ(Find<PictureButton>(*form, "Image48")->geometry(), QRect(599, 3, 16, 16));
  EXPECT_EQ(Find<PictureButton>(*form, "Image1")->geometry(), QRect(623, 3, 16, 16));
}

// The window icon must carry a drawing for 16, 32 and 48 px.
TEST_F(StartupFixture, TheWindowIconIsTheProgramIconDrawnForEachSize) {
  auto form = makeForm();
  const QIcon icon = form->windowIcon();
  for (const int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    // Both sides are converted to ARGB32, so a different pixel format alone cannot fail the
    // comparison.
    EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
              ProgramIconPicture(size).toImage().convertToFormat(QImage::Format_ARGB32));
  }
}

TEST_F(StartupFixture, TabsAndPagesLieWhereTheyShould) {
  auto form = makeForm();
  // Each tab has an active and an inactive look at the same place.
  const std::pair<TabLook*, TabLook*> tabs[] = {
      {Find<TabLook>(*form, "Panel4"), Find<TabLook>(*form, "Panel5")},
      {Find<TabLook>(*form, "Panel6"), Find<TabLook>(*form, "Panel7")},
      {Find<TabLook>(*form, "Panel8"), Find<TabLook>(*form, "Panel9")},
      {Find<TabLook>(*form, "Panel10"), Find<TabLook>(*form, "Panel11")},
      {Find<TabLook>(*form, "Panel12"), Find<TabLook>(*form, "Panel13")}};
  // Each tab starts one pixel before the previous one ends: 0 plus 110 is 110, and the next starts
  // at 109. The search tab is 130 wide.
  const QRect expected[] = {{0, 23, 110, 22},
                            {109, 23, 110, 22},
                            {218, 23, 130, 22},
                            {347, 23, 110, 22},
                            {456, 23, 110, 22}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tabs[i].first->geometry(), expected[i]) << i;
    EXPECT_EQ(tabs[i].second->geometry(), expected[i]) << i;
  }
  for (QWidget* page : {Find(*form, "Panel14"), Find(*form, "Panel15"), Find(*form, "Panel16"),
                        Find(*form, "Panel17"), Find(*form, "Panel18")}) {
    // Pages sit one pixel in from each side (1 plus 642 is 643) and reach the bottom row (44 plus
    // 389 is 433).
    EXPECT_EQ(page->geometry(), QRect(1, 44, 642, 389));
    // Rounded, but for the square top-left corner.
    EXPECT_TRUE(page->mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(page->mask().contains(QPoint(641, 0)));
    EXPECT_FALSE(page->mask().contains(QPoint(0, 388)));
  }
  // The two management views fill their page below its 22-pixel top: 22 plus 367 is 389, the page
  // height.
  EXPECT_EQ(Find(*form, "Panel19")->geometry(), QRect(0, 22, 642, 367));
  EXPECT_EQ(Find(*form, "Panel20")->geometry(), QRect(0, 22, 642, 367));
  EXPECT_EQ(Find(*form, "Panel20")->parentWidget(), Find(*form, "Panel17"));
}

TEST_F(StartupFixture, ShowPageShowsExactlyOnePageAndItsActiveLook) {
  auto form = makeForm();
  form->show();
  struct Parts {
    Page page;
    TabLook* active;
    TabLook* inactive;
    QWidget* panel;
  };
  // Each page with its tab's active look, its inactive look and its panel.
  const Parts pages[] = {{Page::Browse, Find<TabLook>(*form, "Panel4"),
                          Find<TabLook>(*form, "Panel5"), Find(*form, "Panel14")},
                         {Page::Categories, Find<TabLook>(*form, "Panel6"),
                          Find<TabLook>(*form, "Panel7"), Find(*form, "Panel15")},
                         {Page::Search, Find<TabLook>(*form, "Panel8"),
                          Find<TabLook>(*form, "Panel9"), Find(*form, "Panel16")},
                         {Page::Management, Find<TabLook>(*form, "Panel10"),
                          Find<TabLook>(*form, "Panel11"), Find(*form, "Panel17")},
                         {Page::Options, Find<TabLook>(*form, "Panel12"),
                          Find<TabLook>(*form, "Panel13"), Find(*form, "Panel18")}};
  // At start the browse page shows.
  EXPECT_TRUE(Find(*form, "Panel14")->isVisible());
  EXPECT_TRUE(Find<TabLook>(*form, "Panel4")->isVisible());
  for (const Parts& shown : pages) {
    form->showPage(shown.page);
    for (const Parts& parts : pages) {
      // Compared by address, since the same array is walked twice.
      const bool chosen = &parts == &shown;
      EXPECT_EQ(parts.panel->isVisible(), chosen);
      EXPECT_EQ(parts.active->isVisible(), chosen);
      // Every tab but the chosen one shows its inactive look, so each tab is always drawn once.
      EXPECT_EQ(parts.inactive->isVisible(), !chosen);
    }
  }
  form->close();
}

TEST_F(StartupFixture, ChoicesAreCarriedToTheManagementPageFromBrowseAndCategoriesOnly) {
  installPackhold();
  provideCatalog({{"plyty", "<n>A</n>\r\n<n>B</n>\r\n<n>C</n>\r\n"},
                  {"kat", "<n>K1</n>\r\n<n>K2</n>\r\n"},
                  {"cd0", ""},
                  {"cd1", "<n>b.txt</n>\r\n"},
                  {"cd2", ""}});
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  form->show();
  // The browse page's disc chooser, whose row is carried to ComboBox4 on the management page.
  auto& browseChooser = *Find<QComboBox>(*form, "ComboBox1");

  const QComboBox& discs = *Find<QComboBox>(*form, "ComboBox4");
  ChooseRow(browseChooser, 1);
  form->showPage(Page::Management);
  EXPECT_EQ(discs.currentIndex(), 1);

  form->showPage(Page::Categories);
  // A category chosen on the categories page is carried to the management page's category list.
  ChooseRow(*Find<QComboBox>(*form, "ComboBox2"), 1);
  form->showPage(Page::Management);
  EXPECT_EQ(Find<QListView>(*form, "ListBox7")->currentIndex().row(), 1);

  // From the search page nothing is carried: the management page keeps its own choice.
  form->showPage(Page::Browse);
  // Browse row 2 is carried on the next visit to the management page. Row 0, chosen afterwards, is
  // left behind by passing through the search page.
  ChooseRow(browseChooser, 2);
  form->showPage(Page::Management);
  form->showPage(Page::Browse);
  ChooseRow(browseChooser, 0);
  form->showPage(Page::Search);
  // Visiting the search page clears the carry-over, so the management page keeps row 2.
  EXPECT_FALSE(form->browseCarryOver());
  form->showPage(Page::Management);
  EXPECT_EQ(discs.currentIndex(), 2);

  // In change mode the chosen disc's content list is loaded.
  QTest::keyClick(Find<QRadioButton>(*form, "RadioButton4"), Qt::Key_Space);
  form->showPage(Page::Browse);
  ChooseRow(browseChooser, 1);
  form->showPage(Page::Management);
  // Disc 1 ("B") has one file in cd1, so the content list holds one row.
  EXPECT_EQ(Find<QListView>(*form, "ListBox1")->model()->rowCount(), 1);
  form->close();
}

TEST_F(StartupFixture, DraggingTheTitleBarMovesTheWindow) {
  auto form = makeForm();
  form->move(100, 100);
  form->show();
  for (const char* handle : {"Panel1", "Image3", "Label2"}) {
    QWidget* bar = Find(*form, handle);
    const QPoint start = form->pos();
    // Pressing at (50, 10) and releasing at (80, 15) must move the window by (30, 5), whichever of
    // the three parts is dragged.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, {50, 10});
    QTest::mouseMove(bar, {80, 15});
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, {80, 15});
    EXPECT_EQ(form->pos(), start + QPoint(30, 5)) << handle;
  }
}

TEST_F(StartupFixture, ManagementViewsSwitch) {
  auto form = makeForm();
  form->show();
  form->showPage(Page::Management);
  const QWidget& discView = *Find(*form, "Panel19");
  const QWidget& categoryView = *Find(*form, "Panel20");
  EXPECT_TRUE(discView.isVisible());
  EXPECT_FALSE(categoryView.isVisible());
  Click(*Find(*form, "ToolButton2"));
  EXPECT_TRUE(categoryView.isVisible());
  EXPECT_FALSE(discView.isVisible());
  Click(*Find(*form, "ToolButton1"));
  EXPECT_TRUE(discView.isVisible());
  EXPECT_FALSE(categoryView.isVisible());
  form->close();
}

TEST_F(StartupFixture, PictureButtonsLightUnderThePointerButGreyedCopiesDoNot) {
  auto form = makeForm();
  for (const char* name : {"Image1", "Image2", "Image48", "Image4", "Image14", "Image6", "Image12",
                           "Image10", "Image16", "Image49"}) {
    auto* button = Find<PictureButton>(*form, name);
    ASSERT_NE(button, nullptr) << name;
    const QImage normal = button->pixmap().toImage();
    ASSERT_FALSE(normal.isNull()) << button->objectName().toStdString();
    // Empty positions suffice: only the event's type matters to the button.
    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_TRUE(button->isLit());
    // Under the pointer the button shows a different picture, and leaving restores the first one
    // exactly.
    EXPECT_NE(button->pixmap().toImage(), normal) << button->objectName().toStdString();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_EQ(button->pixmap().toImage(), normal);
  }
  for (const char* name :
       {"Image5", "Image7", "Image11", "Image13", "Image15", "Image17", "Image50"}) {
    const auto* greyed = Find<QLabel>(*form, name);
    ASSERT_NE(greyed, nullptr) << name;
    EXPECT_EQ(qobject_cast<const PictureButton*>(greyed), nullptr);
    EXPECT_FALSE(greyed->pixmap().isNull()) << name;
  }
  // The greyed copies stand where their buttons stand.
  EXPECT_EQ(Find(*form, "Image13")->geometry(), Find(*form, "Image12")->geometry());
  EXPECT_EQ(Find(*form, "Image15")->geometry(), Find(*form, "Image14")->geometry());
}

// What a control shows, whatever kind of control it is.
QString Shown(const QObject* control) {
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (const auto* action = qobject_cast<const QAction*>(control)) return action->text();
  return {};
}

// One text to check: the control's object name, whether its tooltip or its shown text is meant,
// and the expected text in each language.
struct TextCase {
  const char* control;
  bool hint;  // the control's hint rather than its text
  const char* polish;
  const char* english;
};

TEST_F(StartupFixture, EveryTextOfTheWindowInBothLanguages) {
  const TextCase cases[] = {
      {"Label3", false, "Przeglądanie", "Browse"},
      {"Label4", false, "Przeglądanie", "Browse"},
      {"Label5", false, "Kategorie", "Categories"},
      {"Label7", false, "Kategorie", "Categories"},
      {"Label8", false, "Szukaj w katalogu", "Search in catalogue"},
      {"Label9", false, "Szukaj w katalogu", "Search in catalogue"},
      {"Label10", false, "Zarządzanie", "Management"},
      {"Label11", false, "Zarządzanie", "Management"},
      {"Label12", false, "Opcje programu", "Settings"},
      {"Label13", false, "Opcje programu", "Settings"},
      {"ToolButton1", true, "Płytami", "CDs"},
      {"ToolButton2", true, "Kategoriami", "Categories"},
      {"GroupBox5", false, "Nazwa w katalogu : ", "Name in catalogue : "},
      {"Label18", false, "Nazwa w katalogu : ", "Name in catalogue : "},
      {"GroupBox6", false, "Zawartość płytki : ", "CD content : "},
      {"Label19", false, "Zawartość płytki : ", "CD content : "},
      {"GroupBox3", false, "Zawartość płytki : ", "CD content : "},
      {"Label24", false, "Zawartość płytki : ", "CD content : "},
      {"GroupBox7", false, "Zawartość płytki : ", "CD content : "},
      {"Label28", false, "Zawartość płytki : ", "CD content : "},
      {"GroupBox4", false, "Kategoria : ", "Category : "},
      {"Label22", false, "Kategoria : ", "Category : "},
      {"GroupBox2", false, "Płyty w kategorii : ", "CDs in category : "},
      {"Label23", false, "Płyty w kategorii : ", "CDs in category : "},
      {"GroupBox9", false, "Szukaj w katalogu : ", "Search for : "},
      {"Label20", false, "Szukaj w katalogu : ", "Search for : "},
      {"BitBtn12", false, "Szukaj", "Find"},
      {"CheckBox1", false, "w tytułach", "in titles"},
      {"CheckBox2", false, "w zawartości", "in content"},
      {"CheckBox3", false, "w opisie", "in description"},
      {"GroupBox8", false, "Wyniki : ", "Results : "},
      {"Label21", false, "Wyniki : ", "Results : "},
      {"RadioButton3", false, "Dodaj płytkę", "Add CD"},
      {"Image4", true, "Wczytaj zawartość płytki", "Get CD content"},
      {"Image6", true,
       "Wprowadź informacje o płycie - nazwę w katalogu, zdjęcie, opis i dodaj płytkę do spisu",
       "Set CD information - name in catalogue, photo, description and add CD to catalogue"},
      {"Image10", true, "Wyczyść pola dodawania nowej płyty", "Clear adding new CD fields"},
      {"RadioButton4", false, "Zmień dane płytki / Usuń płytkę",
       "Change CD information / Remove CD"},
      {"Label16", false, "Wybierz", "Choose"},
      {"Image12", true, "Kliknij aby zmienić dane płytki - nazwę w katalogu, zdjęcie, opis",
       "Click to change CD information - name in catalogue, photo, description"},
      {"Image14", true, "Kliknij aby ponownie wczytać zawartość płyty i zapisać w katalogu",
       "Update CD content"},
      {"Image49", true, "Zamiana kolejności płytek", "Swap CDs"},
      {"Image16", true, "Kliknij aby usunąć z katalogu wybraną płytkę",
       "Remove selected CD from catalogue"},
      {"GroupBox10", false, "Nazwa kategorii : ", "Category name : "},
      {"Label25", false, "Nazwa kategorii : ", "Category name : "},
      {"GroupBox11", false,
       "Wybierz płyty do dodania do kategorii : ", "Choose CDs for this category : "},
      {"Label26", false,
       "Wybierz płyty do dodania do kategorii : ", "Choose CDs for this category : "},
      {"BitBtn8", false, "Zapisz", "Save"},
      {"GroupBox1", false, "Napęd wczytywania danych : ", "CD drive : "},
      {"Label17", false, "Napęd wczytywania danych : ", "CD drive : "},
      {"Label6", false, "Obecnie ustawiony jest : ", "Actually set : "},
      {"RadioGroup1", false, "Archiwizuj dane o płytach : ", "Save CD archives : "},
      {"RadioGroup1", true, "Wybierz kiedy program ma kompresować i zapisywać dane z katalogu",
       "Set when CD archives should be updated"},
      {"GroupBox13", false, "Metoda kompresji archiwum : ", "Archive compression : "},
      {"Label27", false, "Metoda kompresji archiwum : ", "Archive compression : "},
      {"GroupBox13", true, "Wybierz sposób kompresji zarchiwizowanych plików katalogu",
       "Choose program archives compression"},
      {"GroupBox15", false,
       "Ścieżka do katalogu z tymczasowymi plikami programu :", "Program temporary files :"},
      {"Label15", false,
       "Ścieżka do katalogu z tymczasowymi plikami programu :", "Program temporary files :"},
      {"GroupBox15", true,
       "Katalog w którym program będzie zapisywał zmiany podczas działania (domyślnie katalog "
       "programu Spinfolio)",
       "Directory where program stores his temporary files"},
      {"BitBtn1", false, "Wybierz", "Select"},
      {"BitBtn7", false, "Katalog tymczasowy systemu", "System temporary folder"},
      {"CheckBox4", false, "Włączone tła programu", "Enable backgrounds"},
      {"CheckBox4", true, "Włącza tła okna programu",
       "Check if You want to enable program background images"},
      {"CheckBox5", false, "Zapamiętuj położenie okna programu", "Save program position on exit"},
      {"Dodajnowkategori1", false, "Dodaj nową kategorię", "Add new category"},
      {"Zmienazwkategorii1", false, "Zmień nazwę kategorii", "Change category name"},
      {"Usutkategori1", false, "Usuń tą kategorię", "Delete category"},
      {"Przesukategoridogry1", false, "Przesuń o jedną pozycję do góry", "Move up"},
      {"Przesuzaznaczoneplikiopozycjdogry1", false, "Przesuń o jedną pozycję do góry", "Move up"},
      {"Przesuojednpozycjwd1", false, "Przesuń o jedną pozycję w dół", "Move down"},
      {"Przesuzaznaczoneplikiopozycjwd1", false, "Przesuń o jedną pozycję w dół", "Move down"},
      {"Kopiujnazw1", false, "Kopiuj zaznaczone nazwy do schowka",
       "Copy selected file names to clipboard"},
      {"Wywietlrozmiaryplikw1", false, "Wyświetl rozmiary plików", "Show size of files"},
      {"Tylkonazwapliku1", false, "Wyświetlaj ścieżki plików", "Display file path"},
      {"Eksportujzawartopytydoplikuhtml1", false, "Eksportuj zawartość płyty do pliku html",
       "Export CD content to html files"},
      {"Eksportujzawartocaegokatalogudoplikwhtml1", false,
       "Eksportuj zawartość całego katalogu do plików html",
       "Export whole catalogue to html files"},
      {"Eksportujwynikiwyszukiwaniadohtml1", false, "Eksportuj wyniki wyszukiwania do plików html",
       "Export search results to html files"},
      {"Eksportujpytyzkategoriidoplikwhtml1", false, "Eksportuj płyty z kategorii do plików html",
       "Export CDs from this category to html files"},
      {"Image2", true, "o programie", "about Spinfolio"},
      {"Image48", true, "Minimalizowanie", "Minimize"},
      {"Image1", true, "Zamknij program", "Exit"},
      {"BitBtn9", false, "Ustawienia wczytywania plików z CD", "Getting CD content settings"},
      {"ToolButton4", true, "Wysuń płytke", "Open CD tray"},
      {"ToolButton5", true, "Wsuń płytke", "Close CD tray"},
      {"CheckBox6", false, "Sprawdzaj nową wersję przy starcie",
       "Check for a new version at startup"},
      {"CheckBox7", false, "Zmniejszaj czcionki w długich opisach",
       "Reduce font size on long names"},
      {"CheckBox7", true,
       "Przy zaznaczonej opcji program będzie zniejszał czcionki w polach informacji o płytach "
       "jeżeli wykraczają poza nie",
       "When selected program will reduce font in CD information areas when it will be longer "
       "than the area"},
      {"Usuwybraneplikizinformacjiopycie1", false, "Usuń wybrane pliki z informacji o płycie",
       "Delete selected files from CD information"},
      {"Zmienazwwybranegopliku1", false, "Zmień nazwę wybranego pliku",
       "Change selected file name"},
      {"Dodajplik1", false, "Dodaj plik", "Add file"},
      {"Sortujplikinalicie1", false, "Sortuj pliki", "Sort files"},
      {"GroupBox12", false, "Plik archiwum :", "Archive file :"},
      {"Label14", false, "Plik archiwum :", "Archive file :"},
      {"GroupBox12", true, "Plik z zawartością archiwum płyt", "File that contains the CD archive"},
      {"BitBtn4", false, "Nowy", "New"},
      {"BitBtn5", false, "Otwórz", "Open"},
      {"BitBtn6", false, "Zapisz jako", "Save As"},
      {"CheckBox8", false, "Zapisuj zdjęcia CD wewnątrz archiwum programu",
       "Save CD photos in archive file"},
      {"BitBtn10", false, "Powiąż pliki *.sfa z programem", "Associate *.sfa files with program"},
  };
  auto form = makeForm();
  // English, then Polish, then English again, so a text that is set only once, or not reset, is
  // caught on the second switch.
  for (const Language language : {Language::English, Language::Polish, Language::English}) {
    form->applyLanguage(language);
    for (const TextCase& c : cases) {
      // Actions are QObjects but not widgets, so they are searched as QObject.
      const QObject* control = form->findChild<QObject*>(QString::fromLatin1(c.control));
      ASSERT_NE(control, nullptr) << c.control;
      const QString shown =
          c.hint ? qobject_cast<const QWidget*>(control)->toolTip() : Shown(control);
      EXPECT_EQ(shown.toStdString(), language == Language::Polish ? c.polish : c.english)
          << c.control << (c.hint ? " (hint)" : "");
    }
  }
  // Checked in English, the last language applied: the second choice of the archive radio group,
  // and items of the compression and eject choosers.
  EXPECT_EQ(Find<RadioGroup>(*form, "RadioGroup1")->findChildren<QRadioButton*>().at(1)->text(),
            QStringLiteral("After every change of data"));
  EXPECT_EQ(Find<QComboBox>(*form, "ComboBox3")->itemText(3), QStringLiteral("Best"));
  EXPECT_EQ(Find<QComboBox>(*form, "ComboBox7")->itemText(2),
            QStringLiteral("Eject CD after adding CD to catalog"));
  const auto* options = Find<OptionsPage>(*form, "Panel18");
  // Filters are pairs of description and pattern joined with '|'. The open filter adds the older
  // .sfz and data1.z/data2.z archives.
  EXPECT_EQ(options->archiveSaveFilter(), QStringLiteral("Program archive (*.sfa)|*.sfa"));
  EXPECT_EQ(options->archiveOpenFilter(),
            QStringLiteral("Program archive (*.sfa)|*.sfa|Older program archive "
                           "(*.sfz,data1.z,data2.z)|*.sfz;data1.z;data2.z"));
  form->applyLanguage(Language::Polish);
  EXPECT_EQ(options->archiveSaveFilter(), QStringLiteral("Archiwa programu (*.sfa)|*.sfa"));
  // Not switched: the language group and the drive kinds menu.
  EXPECT_EQ(Find<QGroupBox>(*form, "GroupBox14")->title(), QStringLiteral("Język / Language : "));
  EXPECT_EQ(Find<QAction>(*form, "Dyski1")->text(), QStringLiteral("Dyski"));
}

TEST_F(StartupFixture, SwitchingLanguageKeepsTheChosenItemsAndIsStored) {
  installPackhold();
  // Jezyk=1 starts in Polish. Met Kompresji=2 picks compression row 2 ("Szybka", "Fast" in
  // English). Wysun=1 picks row 1 of ComboBox7.
  writeIni("[Opcje]\r\nJezyk=1\r\nMet Kompresji=2\r\nWysun=1\r\nArchiwizacja=1\r\n");
  auto form = makeForm();
  ASSERT_EQ(form->start(), StartResult::Run);
  const QComboBox& compression = *Find<QComboBox>(*form, "ComboBox3");
  EXPECT_EQ(compression.currentText(), QStringLiteral("Szybka"));
  form->show();
  form->showPage(Page::Options);
  // Row 0 of the language chooser is English.
  ChooseRow(*Find<QComboBox>(*form, "ComboBox6"), 0);
  EXPECT_EQ(form->language(), Language::English);
  // The same rows stay chosen, with their texts now in English.
  EXPECT_EQ(compression.currentIndex(), 2);
  EXPECT_EQ(compression.currentText(), QStringLiteral("Fast"));
  EXPECT_EQ(Find<QComboBox>(*form, "ComboBox7")->currentIndex(), 1);
  EXPECT_EQ(Find<QLabel>(*form, "Label3")->text(), QStringLiteral("Browse"));
  // The choice is written to the ini at once, as Jezyk=0.
  EXPECT_NE(ReadFile(iniPath()).find("Jezyk=0\r\n"), std::string::npos);

  // What is shown afterwards speaks English: the library's window and boxes, the about box.
  form->saveAfterChange();
  ASSERT_EQ(callsOf("_SaveArch").size(), 1u);
  // Argument 7 of the save call is the language flag, now "0".
  EXPECT_EQ(callsOf("_SaveArch")[0][7], "0");
  // The about box takes the form's language when built, so it comes up in English.
  AboutBox about(form->language(), form.get());
  EXPECT_EQ(Find<QLabel>(about, "Label2")->text(), QStringLiteral("Author"));
  EXPECT_EQ(Find<QLabel>(about, "Label5")->text(), AboutBox::WebPage(Language::English));
  form->close();
}

TEST(AboutBox, GeometryAndLooks) {
  AboutBox about(Language::Polish, nullptr);
  EXPECT_EQ(about.size(), QSize(361, 211));
  // Opacity 180 of 255, about 0.706, within 0.01.
  EXPECT_NEAR(about.windowOpacity(), 180 / 255.0, 0.01);
  EXPECT_EQ(about.palette().color(QPalette::Window), QColor(251, 253, 255));
  EXPECT_EQ(Find<QLabel>(about, "Label1")->text(), QStringLiteral("Spinfolio v3.9.2"));
  EXPECT_EQ(Find<QLabel>(about, "Label2")->text(), QStringLiteral("Autorem programu jest:"));
  EXPECT_EQ(Find<QLabel>(about, "Label7")->text(), QStringLiteral("Opis programu :"));
  EXPECT_EQ(Find<QLabel>(about, "Label5")->text(), AboutBox::WebPage(Language::Polish));
}

}  // namespace
}  // namespace spinfolio::test
