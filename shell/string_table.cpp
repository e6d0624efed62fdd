/*
 * Maps numbers to the program's display texts through one hash that is built on the first lookup
 * and kept until exit. Text gives the entry for a number, or an empty QString when the number has
 * none. LocalText turns a TextId into the number for a language and reads it through Text. A
 * TextId carries the Polish number, and the English text of the same message lies 100 higher, so
 * one id serves both languages. Texts with %1, %2 only hold places for values that the caller
 * fills in.
 */
#include "shell/string_table.h"

#include <QHash>

namespace spinfolio {
namespace {

// Every numbered text of the program: Polish under 101 to 349 and 501 to 599, English under the
// same number + 100. English dialog texts (278 to 298, 416 to 425) have no Polish entry: the
// dialogs keep their own. "%1", "%2"… mark what a message fills in.
const QHash<int, QString>& Table() {
  // As a function-local static, the hash is built once, on the first call. C++ makes that first
  // build run only once even when several threads call together. The numbers fall in blocks: 101
  // to 199 pair with 201 to 299, 300 to 349 with 400 to 449, and 501 to 583 with 601 to 683.
  // Numbers in the gaps, such as 112, 123 or 130, have no entry. Each key must appear only once,
  // since a repeated key would keep just one of its two texts.
  static const QHash<int, QString> table = {
      {101, QStringLiteral("Przeglądanie")},
      {102, QStringLiteral("Kategorie")},
      {103, QStringLiteral("Szukaj w katalogu")},
      {104, QStringLiteral("Zarządzanie")},
      {105, QStringLiteral("Opcje programu")},
      {106, QStringLiteral("Płytami")},
      {107, QStringLiteral("Kategoriami")},
      {108, QStringLiteral("Nazwa w katalogu : ")},
      {109, QStringLiteral("Zawartość płytki : ")},
      {110, QStringLiteral("Kategoria : ")},
      {111, QStringLiteral("Płyty w kategorii : ")},
      {113, QStringLiteral("Szukaj w katalogu : ")},
      {114, QStringLiteral("Szukaj")},
      {115, QStringLiteral("w tytułach")},
      {116, QStringLiteral("w zawartości")},
      {117, QStringLiteral("w opisie")},
      {118, QStringLiteral("Wyniki : ")},
      {119, QStringLiteral("Dodaj płytkę")},
      {120, QStringLiteral("Wczytaj zawartość płytki")},
      {121, QStringLiteral("Wprowadź informacje o płycie - nazwę w katalogu, zdjęcie, opis i dodaj "
                           "płytkę do spisu")},
      {122, QStringLiteral("Wyczyść pola dodawania nowej płyty")},
      {124, QStringLiteral("Zmień dane płytki / Usuń płytkę")},
      {125, QStringLiteral("Wybierz")},
      {126, QStringLiteral("Kliknij aby zmienić dane płytki - nazwę w katalogu, zdjęcie, opis")},
      {127, QStringLiteral("Kliknij aby ponownie wczytać zawartość płyty i zapisać w katalogu")},
      {128, QStringLiteral("Zamiana kolejności płytek")},
      {129, QStringLiteral("Kliknij aby usunąć z katalogu wybraną płytkę")},
      {131, QStringLiteral("Nazwa kategorii : ")},
      {132, QStringLiteral("Wybierz płyty do dodania do kategorii : ")},
      {133, QStringLiteral("Zapisz")},
      {134, QStringLiteral("Napęd wczytywania danych : ")},
      {135, QStringLiteral("Obecnie ustawiony jest : ")},
      {137, QStringLiteral("Archiwizuj dane o płytach : ")},
      {138, QStringLiteral("Wybierz kiedy program ma kompresować i zapisywać dane z katalogu")},
      {139, QStringLiteral("Przy zamykaniu programu")},
      {140, QStringLiteral("Po każdej zmianie danych w katalogu")},
      {141, QStringLiteral("Metoda kompresji archiwum : ")},
      {142, QStringLiteral("Wybierz sposób kompresji zarchiwizowanych plików katalogu")},
      {143, QStringLiteral("Normalna")},
      {144, QStringLiteral("Brak kompresji")},
      {145, QStringLiteral("Szybka")},
      {146, QStringLiteral("Najlepsza")},
      {148, QStringLiteral("Ścieżka do katalogu z tymczasowymi plikami programu :")},
      {149, QStringLiteral("Katalog w którym program będzie zapisywał zmiany podczas działania "
                           "(domyślnie katalog programu Spinfolio)")},
      {150, QStringLiteral("Wybierz")},
      {153, QStringLiteral("Katalog tymczasowy systemu")},
      {159, QStringLiteral("Włączone tła programu")},
      {160, QStringLiteral("Włącza tła okna programu")},
      {161, QStringLiteral("Zapamiętuj położenie okna programu")},
      {162, QStringLiteral("Dodaj nową kategorię")},
      {163, QStringLiteral("Zmień nazwę kategorii")},
      {164, QStringLiteral("Usuń tą kategorię")},
      {165, QStringLiteral("Przesuń o jedną pozycję do góry")},
      {166, QStringLiteral("Przesuń o jedną pozycję w dół")},
      {167, QStringLiteral("Kopiuj zaznaczone nazwy do schowka")},
      {168, QStringLiteral("Wyświetl rozmiary plików")},
      {169, QStringLiteral("Wyświetlaj ścieżki plików")},
      {171, QStringLiteral("Eksportuj zawartość płyty do pliku html")},
      {172, QStringLiteral("Eksportuj zawartość całego katalogu do plików html")},
      {173, QStringLiteral("Eksportuj wyniki wyszukiwania do plików html")},
      {174, QStringLiteral("Eksportuj płyty z kategorii do plików html")},
      {175, QStringLiteral("o programie")},
      {176, QStringLiteral("Minimalizowanie")},
      {177, QStringLiteral("Zamknij program")},
      {199, QStringLiteral("Błąd bazy programu.\nBaza informacji o płytach nie została "
                           "uaktualniona.\nAby kożystać z niej potrzebna będzie aktualizacja.")},
      {201, QStringLiteral("Browse")},
      {202, QStringLiteral("Categories")},
      {203, QStringLiteral("Search in catalogue")},
      {204, QStringLiteral("Management")},
      {205, QStringLiteral("Settings")},
      {206, QStringLiteral("CDs")},
      {207, QStringLiteral("Categories")},
      {208, QStringLiteral("Name in catalogue : ")},
      {209, QStringLiteral("CD content : ")},
      {210, QStringLiteral("Category : ")},
      {211, QStringLiteral("CDs in category : ")},
      {213, QStringLiteral("Search for : ")},
      {214, QStringLiteral("Find")},
      {215, QStringLiteral("in titles")},
      {216, QStringLiteral("in content")},
      {217, QStringLiteral("in description")},
      {218, QStringLiteral("Results : ")},
      {219, QStringLiteral("Add CD")},
      {220, QStringLiteral("Get CD content")},
      {221,
       QStringLiteral(
           "Set CD information - name in catalogue, photo, description and add CD to catalogue")},
      {222, QStringLiteral("Clear adding new CD fields")},
      {224, QStringLiteral("Change CD information / Remove CD")},
      {225, QStringLiteral("Choose")},
      {226,
       QStringLiteral("Click to change CD information - name in catalogue, photo, description")},
      {227, QStringLiteral("Update CD content")},
      {228, QStringLiteral("Swap CDs")},
      {229, QStringLiteral("Remove selected CD from catalogue")},
      {231, QStringLiteral("Category name : ")},
      {232, QStringLiteral("Choose CDs for this category : ")},
      {233, QStringLiteral("Save")},
      {234, QStringLiteral("CD drive : ")},
      {235, QStringLiteral("Actually set : ")},
      {237, QStringLiteral("Save CD archives : ")},
      {238, QStringLiteral("Set when CD archives should be updated")},
      {239, QStringLiteral("At exit")},
      {240, QStringLiteral("After every change of data")},
      {241, QStringLiteral("Archive compression : ")},
      {242, QStringLiteral("Choose program archives compression")},
      {243, QStringLiteral("Normal")},
      {244, QStringLiteral("No compression")},
      {245, QStringLiteral("Fast")},
      {246, QStringLiteral("Best")},
      {248, QStringLiteral("Program temporary files :")},
      {249, QStringLiteral("Directory where program stores his temporary files")},
      {250, QStringLiteral("Select")},
      {253, QStringLiteral("System temporary folder")},
      {259, QStringLiteral("Enable backgrounds")},
      {260, QStringLiteral("Check if You want to enable program background images")},
      {261, QStringLiteral("Save program position on exit")},
      {262, QStringLiteral("Add new category")},
      {263, QStringLiteral("Change category name")},
      {264, QStringLiteral("Delete category")},
      {265, QStringLiteral("Move up")},
      {266, QStringLiteral("Move down")},
      {267, QStringLiteral("Copy selected file names to clipboard")},
      {268, QStringLiteral("Show size of files")},
      {269, QStringLiteral("Display file path")},
      {271, QStringLiteral("Export CD content to html files")},
      {272, QStringLiteral("Export whole catalogue to html files")},
      {273, QStringLiteral("Export search results to html files")},
      {274, QStringLiteral("Export CDs from this category to html files")},
      {275, QStringLiteral("about Spinfolio")},
      {276, QStringLiteral("Minimize")},
      {277, QStringLiteral("Exit")},
      {278, QStringLiteral("Author")},
      {279, QStringLiteral("Program description")},
      {280, QStringLiteral("File name :")},
      {281, QStringLiteral("Size :")},
      {282, QStringLiteral("File path on CD :")},
      {283, QStringLiteral("CD description")},
      {284, QStringLiteral("Click to see full version of image")},
      {285, QStringLiteral("Name for CD to catalogue :")},
      {286, QStringLiteral("Picture :")},
      {287, QStringLiteral("Click to see full version of image")},
      {288, QStringLiteral("Select")},
      {289, QStringLiteral("Remove")},
      {290, QStringLiteral("CD description")},
      {291, QStringLiteral("Clear")},
      {292, QStringLiteral("Lend")},
      {293, QStringLiteral("to :")},
      {294, QStringLiteral("Cancel")},
      {295, QStringLiteral("Information :")},
      {296, QStringLiteral("Selected CD :")},
      {297, QStringLiteral("Exchange position with :")},
      {298, QStringLiteral("Move to position :")},
      {299, QStringLiteral("Błąd bazy programu.\nBaza informacji o płytach nie została "
                           "uaktualniona.\nAby kożystać z niej potrzebna będzie aktualizacja.")},
      {300, QStringLiteral("Błąd")},
      {301, QStringLiteral("Informacja")},
      {302, QStringLiteral("Nie wybrano zadnej metody wyszukiwania")},
      {303, QStringLiteral("Nie wpisano nic do pola wyszukiwania")},
      {304, QStringLiteral("Wczytano zawartość płyty.")},
      {305, QStringLiteral("Brak płyty w napędzie")},
      {306,
       QStringLiteral(
           "Ponowne wczytanie zawartości płyty\nusunie poprzednią informację o jej zawartości")},
      {307, QStringLiteral("Zmiana nazwy kategorii")},
      {308, QStringLiteral("Proszę podać nazwę kategorii :")},
      {309, QStringLiteral("Nieprawidłowa nazwa kategorii\nW katalogu jest już kategoria o takiej "
                           "nazwie\nlub nie podano nazwy")},
      {310, QStringLiteral("Dodawanie nowej kategorii")},
      {311, QStringLiteral("Zmieniono katalog plików tymczasowych")},
      {313, QStringLiteral("Zapytanie")},
      {315, QStringLiteral("Ustawienia wczytywania plików z CD")},
      {326, QStringLiteral("Wysuń płytke")},
      {327, QStringLiteral("Wsuń płytke")},
      {328, QStringLiteral("Sprawdzaj nową wersję przy starcie")},
      {329, QStringLiteral("Zmniejszaj czcionki w długich opisach")},
      {330, QStringLiteral("Przy zaznaczonej opcji program będzie zniejszał czcionki w polach "
                           "informacji o płytach jeżeli wykraczają poza nie")},
      {331, QStringLiteral("Usuń wybrane pliki z informacji o płycie")},
      {332, QStringLiteral("Zmień nazwę wybranego pliku")},
      {333, QStringLiteral("Nie wysuwaj płytki")},
      {334, QStringLiteral("Wysuwaj płytkę po wczytaniu danych")},
      {335, QStringLiteral("Wysuwaj płytkę po dodaniu do albumu")},
      {336, QStringLiteral("Dodaj plik")},
      {339, QStringLiteral("Sortuj pliki")},
      {340, QStringLiteral("Plik archiwum :")},
      {341, QStringLiteral("Plik z zawartością archiwum płyt")},
      {342, QStringLiteral("Nowy")},
      {343, QStringLiteral("Otwórz")},
      {344, QStringLiteral("Zapisz jako")},
      {345, QStringLiteral("Zapisuj zdjęcia CD wewnątrz archiwum programu")},
      {346, QStringLiteral("Włączona opcja powoduje zapisywanie zdjęć dołączonych do płyt w pliku "
                           "atchiwum programu\nWyłaczona opcja powoduje zapisywanie zdjęć w "
                           "katalogu zdjęć aktualnego archiwum")},
      {347, QStringLiteral("Powiąż pliki *.sfa z programem")},
      {348, QStringLiteral("Archiwa programu (*.sfa)|*.sfa")},
      {349, QStringLiteral("Archiwa programu (*.sfa)|*.sfa|Starsze pliki archiwum "
                           "(*.sfz,data1.z,data2.z)|*.sfz;data1.z;data2.z")},
      {400, QStringLiteral("Error")},
      {401, QStringLiteral("Information")},
      {402, QStringLiteral("No search method selected")},
      {403, QStringLiteral("Empty search field")},
      {404, QStringLiteral("Received CD content")},
      {405, QStringLiteral("No CD in drive")},
      {406, QStringLiteral("Updating CD content will delete previous CD content in catalogue")},
      {407, QStringLiteral("Category name change")},
      {408, QStringLiteral("Enter name for this category :")},
      {409, QStringLiteral(
                "Wrong category name\nThis name already exists\nor the name field was empty")},
      {410, QStringLiteral("Adding a new category")},
      {411, QStringLiteral("Temporary files directory has been changed")},
      {413, QStringLiteral("Question")},
      {415, QStringLiteral("Getting CD content settings")},
      {416, QStringLiteral("Read all files from CD to catalogue (*.*)")},
      {417, QStringLiteral("Read selected files")},
      {418, QStringLiteral("Which files should be added to CD content info :")},
      {419, QStringLiteral("Get only files :")},
      {420, QStringLiteral("Only files with the listed extensions are read into the catalogue")},
      {421, QStringLiteral("Skip files :")},
      {422, QStringLiteral(
                "Files with the listed extensions are skipped when reading into the catalogue")},
      {423, QStringLiteral("Enter file extension (without dot)")},
      {424, QStringLiteral("Add extension to list")},
      {425, QStringLiteral("Remove from list selected extension")},
      {426, QStringLiteral("Open CD tray")},
      {427, QStringLiteral("Close CD tray")},
      {428, QStringLiteral("Check for a new version at startup")},
      {429, QStringLiteral("Reduce font size on long names")},
      {430, QStringLiteral("When selected program will reduce font in CD information areas when it "
                           "will be longer than the area")},
      {431, QStringLiteral("Delete selected files from CD information")},
      {432, QStringLiteral("Change selected file name")},
      {433, QStringLiteral("Don't Eject CD")},
      {434, QStringLiteral("Eject CD after getting content")},
      {435, QStringLiteral("Eject CD after adding CD to catalog")},
      {436, QStringLiteral("Add file")},
      {439, QStringLiteral("Sort files")},
      {440, QStringLiteral("Archive file :")},
      {441, QStringLiteral("File that contains the CD archive")},
      {442, QStringLiteral("New")},
      {443, QStringLiteral("Open")},
      {444, QStringLiteral("Save As")},
      {445, QStringLiteral("Save CD photos in archive file")},
      {446, QStringLiteral("When enabled CD photos will be saved in archive file\nWhen disabled CD "
                           "photos will be saved in current archive photo directory")},
      {447, QStringLiteral("Associate *.sfa files with program")},
      {448, QStringLiteral("Program archive (*.sfa)|*.sfa")},
      {449, QStringLiteral("Program archive (*.sfa)|*.sfa|Older program archive "
                           "(*.sfz,data1.z,data2.z)|*.sfz;data1.z;data2.z")},
      {501, QStringLiteral("Ostrzeżenie")},
      {502, QStringLiteral("Nie można utworzyć pliku blokady \"%1\": %2.\nSpinfolio nie może "
                           "sprawdzić, czy działa już inna jego kopia; każda kopia nadal pracuje "
                           "na własnym folderze katalogu.")},
      {503, QStringLiteral("Nie można otworzyć \"%1\" jako archiwum: %2.")},
      {504, QStringLiteral("nie istnieje")},
      {505, QStringLiteral("nie jest plikiem")},
      {506, QStringLiteral("Nie można utworzyć folderu katalogu w \"%1\": %2.\nArchiwum \"%3\" nie "
                           "zostało otwarte i nie zostanie zmienione. Zwolnij miejsce w tym "
                           "folderze lub zezwól na zapis w nim, a następnie uruchom program "
                           "ponownie.")},
      {507, QStringLiteral("Znaleziono katalog pozostawiony przez wcześniejsze uruchomienie "
                           "programu, które nie zakończyło się prawidłowo:\n%1\nOstatnia zmiana: "
                           "%2, płyt: %3.\n\nOtworzyć go zamiast archiwum \"%4\"? ")},
      {508, QStringLiteral("Zostanie zapisany w tym archiwum przy najbliższym zapisie.")},
      {509, QStringLiteral("Archiwum nie zostało do niego całkowicie otwarte, dlatego można go "
                           "przeglądać, ale nigdy nie zostanie zapisany w miejsce archiwum.")},
      {510, QStringLiteral("\nNie – katalog zostanie odłożony (jego nazwa będzie kończyć się na "
                           "\"-kept\") i zostanie otwarte archiwum.")},
      {511, QStringLiteral("Nie można odłożyć folderu \"%1\": %2.\nPozostaje bez zmian i zostanie "
                           "zaproponowany ponownie przy następnym uruchomieniu.")},
      {512, QStringLiteral("Archiwum \"%1\" zostało zmienione przez inny program lub inną kopię "
                           "Spinfolio po otwarciu z niego tego katalogu. Katalog nie zostanie w "
                           "nim zapisany, bo te zmiany zostałyby utracone; Twoje archiwum nie "
                           "zostało zmienione.\nKatalog jest przechowywany w folderze \"%2\", "
                           "który zostanie ponownie zaproponowany przy uruchomieniu programu.")},
      {513, QStringLiteral("Katalog nie zostanie zapisany w \"%1\": to archiwum nie zostało "
                           "całkowicie otwarte, a zapis zastąpiłby je niepełną zawartością. Twoje "
                           "archiwum nie zostało zmienione.\nZmiany są przechowywane w folderze "
                           "\"%2\", który zostanie ponownie zaproponowany przy uruchomieniu "
                           "programu.")},
      {514, QStringLiteral("Nie znaleziono wymaganej biblioteki '%1'")},
      {515, QStringLiteral("Nie można zapisać pliku \"%1\": %2")},
      {516, QStringLiteral("Plik kategorii \"%1\" jest uszkodzony; pominięto wiersze, które nie są "
                           "numerami płyt.")},
      {517, QStringLiteral("Do katalogu dodano kategorię \"%1\"")},
      {518, QStringLiteral("Czy napewno usunąć kategorię \"%1\" z katalogu ?")},
      {519, QStringLiteral("W kategorii \"%1\" zapisano następujące płyty :\n\n")},
      {520, QStringLiteral("Nie wczytano plików z płyty\nPłyta jest pusta lub ustawiono "
                           "filtrowanie przez które nie wczytały się pliki\nOpcje filtrowania "
                           "można ustawić w:\nOpcje programu->Ustawienia wczytywania plików z CD")},
      {521, QStringLiteral("Płyta \"%1\" została dodana do katalogu na pozycji %2")},
      {522, QStringLiteral("\n\nNazwa 1 pliku lub folderu zawierała znaki, których wiersz "
                           "katalogu nie może przechować; zapisano ją ze znakiem \"?\" w ich "
                           "miejscu.")},
      {523, QStringLiteral("\n\nNazwy %1 plików lub folderów zawierały znaki, których wiersz "
                           "katalogu nie może przechować; zapisano je ze znakiem \"?\" w ich "
                           "miejscu.")},
      {524, QStringLiteral("\n\nNie udało się odczytać 1 folderu; brak go na liście:")},
      {525, QStringLiteral("\n\nNie udało się odczytać %1 folderów; brak ich na liście:")},
      {526, QStringLiteral("i %1 inny")},
      {527, QStringLiteral("i %1 inne")},
      {528, QStringLiteral("i %1 innych")},
      {529, QStringLiteral("Typ płyty : ")},
      {530, QStringLiteral("Nie ustawione")},
      {531, QStringLiteral("Filmy")},
      {532, QStringLiteral("Zdjęcia")},
      {533, QStringLiteral("Programy")},
      {534, QStringLiteral("Muzyka")},
      {535, QStringLiteral("Dodaj")},
      {536, QStringLiteral("Zmień")},
      {537, QStringLiteral("Katalog płyt CD i DVD dla systemu Linux")},
      {538, QStringLiteral("Czy napewno usunąć z katalogu płytę \"%1\" ?")},
      {539, QStringLiteral("Nie można zmienić pliku \"%1\": %2\nKatalog nie został zmieniony.")},
      {540, QStringLiteral("Nie można usunąć pliku \"%1\": %2")},
      {541, QStringLiteral("Katalog nie został zapisany w \"%1\", dlatego pozostaje otwarty; "
                           "inne archiwum nie zostało otwarte.")},
      {545, QStringLiteral("Failed to set data for '%1'\n%2")},
      {546, QStringLiteral("Archiwum katalogu płyt Spinfolio")},
      {550, QStringLiteral("Wybierz katalog")},
      {551, QStringLiteral("Nie można przenieść \"%1\" do \"%2\": %3.\nKatalog plików tymczasowych "
                           "pozostaje bez zmian: \"%4\".")},
      {552, QStringLiteral("Katalog plików tymczasowych został zmieniony, ale nie można usunąć "
                           "\"%1\": %2.")},
      {560, QStringLiteral("Nazwa pliku")},
      {561, QStringLiteral("Podaj nazwę nowego pliku :")},
      {562, QStringLiteral("Rozmiar pliku")},
      {563, QStringLiteral("Podaj rozmiar nowego pliku :\n(Albo pozostaw puste pole)")},
      {564, QStringLiteral("Nazwa pliku")},
      {565, QStringLiteral("Nowa nazwa pliku :")},
      {566, QStringLiteral("Pliki usunięte z listy nie będą też widoczne w katalogu\nCzy chcesz "
                           "kontunować ?")},
      {567, QStringLiteral("Nieprawidłowa nazwa lub rozmiar pliku. Nie mogą zawierać końca "
                           "wiersza\nani znaczników <n>, </n>, <r>, </r>")},
      {568, QStringLiteral("Błąd nazwy pliku")},
      {570, QStringLiteral("Zakończono eksportowanie informacji o płycie do pliku html")},
      {571, QStringLiteral("Zakończono eksportowanie")},
      {572, QStringLiteral("Nie wyeksportowano do katalogu \"%1\": %2.")},
      {573, QStringLiteral("w bibliotece '%1' brak funkcji %2")},
      {580, QStringLiteral("Pliki: %1, foldery: %2, rozmiar: %3, czas: %4 — %5")},
      {581, QStringLiteral("czekam na napęd… (%1 s)")},
      {582, QStringLiteral("Anuluj")},
      {583, QStringLiteral("Wczytywanie przerwano; niczego nie zmieniono.")},
      {601, QStringLiteral("Warning")},
      {602, QStringLiteral("The lock file \"%1\" could not be created: %2.\nSpinfolio cannot tell "
                           "whether another copy of it is running; each copy still works on a "
                           "catalog folder of its own.")},
      {603, QStringLiteral("\"%1\" cannot be opened as an archive: %2.")},
      {604, QStringLiteral("it does not exist")},
      {605, QStringLiteral("it is not a file")},
      {606, QStringLiteral("No catalog folder could be made in \"%1\": %2.\nThe archive \"%3\" is "
                           "not opened and will not be changed. Make room in that folder or make "
                           "it writable, then start the program again.")},
      {607, QStringLiteral("A catalog left by an earlier run of the program that did not end "
                           "properly was found:\n%1\nLast changed on %2, discs: %3.\n\nOpen it "
                           "instead of the archive \"%4\"? ")},
      {608, QStringLiteral("It is saved into that archive at the next save.")},
      {609, QStringLiteral("The archive was not opened into it completely, so it can be viewed "
                           "but is never saved over the archive.")},
      {610, QStringLiteral("\nNo moves it aside (its name then ends in \"-kept\") and opens the "
                           "archive.")},
      {611, QStringLiteral("The folder \"%1\" could not be moved aside: %2.\nIt is left as it is "
                           "and offered again at the next start.")},
      {612, QStringLiteral("The archive \"%1\" was changed by another program, or by another copy "
                           "of Spinfolio, after this catalog was opened from it. The catalog is "
                           "not saved over it, as that would lose those changes; your archive "
                           "was not changed.\nThe catalog is kept in the folder \"%2\", which is "
                           "offered again when the program starts.")},
      {613, QStringLiteral("The catalog is not saved into \"%1\": that archive was not opened "
                           "completely, and saving would replace it with less than it holds. Your "
                           "archive was not changed.\nChanges are kept in the folder \"%2\", "
                           "which is offered again when the program starts.")},
      {614, QStringLiteral("The required library '%1' was not found")},
      {615, QStringLiteral("Cannot write the file \"%1\": %2")},
      {616, QStringLiteral("The category file \"%1\" is damaged; lines that are not disc numbers "
                           "were left out.")},
      {617, QStringLiteral("New category \"%1\" has been added to catalogue")},
      {618, QStringLiteral("Czy napewno usunąć kategorię \"%1\" z katalogu ?")},
      {619, QStringLiteral("Categorie \"%1\" contains following CDs :\n\n")},
      {620, QStringLiteral("No files loaded\nCD could be empty of CD filtering don't allow to get "
                           "all files from CD\nCD filtering settings are in:\nSettings->Getting "
                           "CD content settings")},
      {621, QStringLiteral("CD \"%1\" has been added to the catalogue at position %2")},
      {622, QStringLiteral("\n\nThe name of 1 file or folder held characters that a catalog line "
                           "cannot hold; it was stored with \"?\" in their place.")},
      {623, QStringLiteral("\n\nNames of %1 files or folders held characters that a catalog line "
                           "cannot hold; they were stored with \"?\" in their place.")},
      {624, QStringLiteral("\n\n1 folder could not be read and is missing from the list:")},
      {625, QStringLiteral("\n\n%1 folders could not be read and are missing from the list:")},
      {626, QStringLiteral("and %1 more")},
      {627, QStringLiteral("and %1 more")},
      {628, QStringLiteral("and %1 more")},
      {629, QStringLiteral("CD type : ")},
      {630, QStringLiteral("Not specified")},
      {631, QStringLiteral("Movies")},
      {632, QStringLiteral("Photos")},
      {633, QStringLiteral("Applications")},
      {634, QStringLiteral("Music")},
      {635, QStringLiteral("Add CD")},
      {636, QStringLiteral("Apply")},
      {637, QStringLiteral("A cataloguer of CDs and DVDs for Linux")},
      {638, QStringLiteral("Really delete CD \"%1\" ?")},
      {639,
       QStringLiteral("The file \"%1\" could not be changed: %2\nThe catalog was not changed.")},
      {640, QStringLiteral("The file \"%1\" could not be deleted: %2")},
      {641, QStringLiteral("The catalog could not be saved into \"%1\", so it stays open; no "
                           "other archive was opened.")},
      {645, QStringLiteral("Failed to set data for '%1'\n%2")},
      {646, QStringLiteral("Spinfolio disc catalog archive")},
      {650, QStringLiteral("Wybierz katalog")},
      {651, QStringLiteral("Cannot move \"%1\" to \"%2\": %3.\nThe temporary files directory stays "
                           "\"%4\".")},
      {652, QStringLiteral("The temporary files directory has been changed, but \"%1\" could not "
                           "be removed: %2.")},
      {660, QStringLiteral("File name")},
      {661, QStringLiteral("Enter name for a new file :")},
      {662, QStringLiteral("File size")},
      {663, QStringLiteral("Enter size of a new file :\n(Or leave this field blank)")},
      {664, QStringLiteral("File Name")},
      {665, QStringLiteral("Enter new name for file :")},
      {666, QStringLiteral("Deleted items from list won't be visible in the catalogue\nDo you "
                           "want to continue ?")},
      {667, QStringLiteral("Wrong file name or size. They cannot hold a line break\nor the tags "
                           "<n>, </n>, <r>, </r>")},
      {668, QStringLiteral("File name error")},
      {670, QStringLiteral("Finished exporting CD information")},
      {671, QStringLiteral("Finished exporting")},
      {672, QStringLiteral("Could not export into \"%1\": %2.")},
      {673, QStringLiteral("the library '%1' lacks the entry point %2")},
      {680, QStringLiteral("Files: %1, folders: %2, size: %3, time: %4 — %5")},
      {681, QStringLiteral("waiting for the drive… (%1 s)")},
      {682, QStringLiteral("Cancel")},
      {683, QStringLiteral("Reading cancelled; nothing was changed.")},
  };
  // A reference to the static is returned, so a lookup copies no hash, and the reference stays
  // valid for the whole run. Entries 348, 349, 448 and 449 pack several pieces into one text: a
  // description and its file patterns separated by "|", with ";" between patterns inside one
  // piece.
  return table;
}

}  // namespace

// For a number with no entry, QHash::value returns a default-constructed, empty QString and adds
// nothing to the table, so an unknown number shows as blank instead of failing. For example,
// Text(102) gives "Kategorie", Text(202) gives "Categories", and Text(112) gives an empty text
// because 112 has no entry. No language offset is added here; the number is read as given.
QString Text(int number) { return Table().value(number); }

// The id's underlying value is itself the table number, so this reads exactly that entry whatever
// language is chosen. An id whose value is 300 always yields "Błąd".
QString Text(TextId id) { return Text(static_cast<int>(id)); }

// Picks an id's text in the given language. English reads the entry 100 above the id's number, and
// every other language reads the id's own number. For example, an id of 305 gives "Brak płyty w
// napędzie" for Polish and, for English, reads 405, "No CD in drive".
QString LocalText(TextId id, Language language) {
  // The id's value is the Polish number; the language only decides whether 100 is added to it.
  const int polish = static_cast<int>(id);
  // When the entry 100 higher is missing, Text returns an empty QString, so the English lookup
  // shows a blank, not the Polish text. An id of 526 gives "i %1 inny" in Polish and "and %1 more"
  // in English, with %1 left for the caller to fill.
  return Text(language == Language::English ? polish + 100 : polish);
}

}  // namespace spinfolio
