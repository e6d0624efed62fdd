/*
 * Builds the user-facing texts for opening, saving and importing archives, in English or Polish.
 * Language index 0 selects English and every other index Polish. Fixed short texts come from a
 * numbered table. Reports are assembled from file paths, the system's reason and a damage
 * description, and every damage report opens with the same sentence from DamagedSentence.
 */
#include "archive/packhold_texts.h"

#include <map>

namespace spinfolio::archive {
namespace {

// Built once, on the first call, as a function-local static; each Polish id has its English
// counterpart stored at that id plus 100.
const std::map<int, std::string>& Table() {
  static const std::map<int, std::string> table = {
      {326, "P r o s z ę   c z e k a ć"},  {426, "P l e a s e   w a i t"},
      {327, "Twa otwieranie archiwum"},    {427, "Loading CD archive"},
      {328, "Trwa zapisywanie archiwum"},  {428, "Saving CD archive"},
      {329, "Trwa konwersja bazy danych"}, {429, "Converting archive data"},
  };
  return table;
}

// Only index 0 is English, so any other index, such as 2 or -1, yields Polish.
bool English(int languageIndex) { return languageIndex == 0; }

std::string DamageText(Damage damage, int languageIndex) {
  const bool english = English(languageIndex);
  switch (damage) {
    case Damage::NotAnArchive:
      return english ? "the file is not a program archive" : "plik nie jest archiwum programu";
    case Damage::StreamDamaged:
      return english ? "the compressed data are damaged or cut short"
                     : "skompresowane dane są uszkodzone lub niepełne";
    case Damage::ContainerCutShort:
      return english ? "the data end before all the files they list"
                     : "dane kończą się przed końcem zapisanych w nich plików";
    case Damage::IndexWrong:
      return english ? "the list of the files it holds cannot be read"
                     : "nie można odczytać listy zapisanych w nim plików";
    case Damage::NameOutside:
      return english ? "it names a file outside its folder"
                     : "zawiera nazwę pliku spoza jego folderu";
    // CountWrong has no case of its own: it falls through to the closing return, which also covers
    // any value outside the listed enumerators.
    case Damage::CountWrong:
      break;
  }
  return english ? "the number of files it lists does not match the files it holds"
                 : "liczba zapisanych w nim plików nie zgadza się z jego zawartością";
}

// The first sentence of every report of a damaged file.
std::string DamagedSentence(const std::string& file, Damage damage, int languageIndex) {
  const std::string what = DamageText(damage, languageIndex);
  return English(languageIndex) ? "The archive \"" + file + "\" is damaged: " + what + "."
                                : "Archiwum \"" + file + "\" jest uszkodzone: " + what + ".";
}

}  // namespace

std::string LibraryText(int polishId, int languageIndex) {
  // Example: LibraryText(326, 0) looks up 426 and returns the English entry; with language 1 it
  // looks up 326 itself. An id missing from the table gives an empty string instead of failing.
  const auto found = Table().find(English(languageIndex) ? polishId + 100 : polishId);
  return found == Table().end() ? std::string() : found->second;
}

std::string SaveFailedText(const std::string& archivePath, const std::string& file,
                           const std::string& reason, int languageIndex) {
  if (English(languageIndex)) {
    // An empty file name drops the whole clause, so the sentence goes straight from the archive
    // path to the reason.
    const std::string which = file.empty() ? "" : "the file \"" + file + "\" could not be packed: ";
    return "The archive \"" + archivePath + "\" could not be saved: " + which + reason +
           ".\nThe previous archive has been left unchanged and the catalog is kept.";
  }
  const std::string which = file.empty() ? "" : "nie można spakować pliku \"" + file + "\": ";
  return "Nie można zapisać archiwum \"" + archivePath + "\": " + which + reason +
         ".\nPoprzednie archiwum pozostało bez zmian, a katalog został zachowany.";
}

std::string NotOpenedWholeText(const std::string& archivePath, const std::string& catalogFolder,
                               int languageIndex) {
  if (English(languageIndex)) {
    return "The catalog in \"" + catalogFolder +
           "\" was not opened completely from its archive, so it is not saved over \"" +
           archivePath + "\".\nYour archive was not changed.";
  }
  return "Katalog w \"" + catalogFolder +
         "\" nie został całkowicie otwarty ze swojego archiwum, dlatego nie zostanie zapisany w "
         "miejsce \"" +
         archivePath + "\".\nTwoje archiwum nie zostało zmienione.";
}

std::string DamagedArchiveText(const std::string& archivePath, Damage damage,
                               const std::string& copyPath, bool copied, int languageIndex) {
  if (English(languageIndex)) {
    // copied picks the last sentence: either the copy kept at copyPath is named, or the report
    // explains that the catalog will not be saved over the damaged archive.
    std::string text = DamagedSentence(archivePath, damage, languageIndex) +
                       "\nEverything that could be read has been opened.";
    text += copied ? "\nA copy of the damaged archive has been kept as \"" + copyPath + "\"."
                   : "\nThe damaged archive could not be copied to \"" + copyPath +
                         "\", so the catalog is not saved over it.";
    return text;
  }
  std::string text = DamagedSentence(archivePath, damage, languageIndex) +
                     "\nOtwarto wszystko, co dało się odczytać.";
  text += copied ? "\nKopię uszkodzonego archiwum zachowano jako \"" + copyPath + "\"."
                 : "\nNie udało się skopiować uszkodzonego archiwum do \"" + copyPath +
                       "\", dlatego katalog nie zostanie w nim zapisany.";
  return text;
}

std::string DamagedOlderCatalogText(const std::string& file, Damage damage, int languageIndex) {
  // Adds to the shared damage sentence that nothing was imported and that the older catalog files
  // stayed unchanged, which matches an import that is discarded.
  return DamagedSentence(file, damage, languageIndex) +
         (English(languageIndex)
              ? "\nNothing was imported from it, and the older catalog files were left as they are."
              : "\nNiczego z niego nie zaimportowano, a pliki starszego katalogu pozostały bez "
                "zmian.");
}

std::string UnreadableArchiveText(const std::string& archivePath, const std::string& reason,
                                  int languageIndex) {
  if (English(languageIndex)) {
    // The reason is placed between a colon and a full stop, so it reads as a clause of the
    // sentence, like the text NotARegularFileReason returns.
    return "The archive \"" + archivePath + "\" cannot be read: " + reason +
           ".\nIt was not changed, and the catalog opened in its place is not saved over it.";
  }
  return "Nie można odczytać archiwum \"" + archivePath + "\": " + reason +
         ".\nArchiwum nie zostało zmienione, a katalog otwarty w jego miejsce nie zostanie w nim "
         "zapisany.";
}

std::string NotARegularFileReason(int languageIndex) {
  // A bare lowercase clause with no full stop, for use as the reason in the reports above.
  return English(languageIndex) ? "it is not a regular file" : "nie jest zwykłym plikiem";
}

std::string IncompleteUnpackText(const std::string& archivePath, const std::string& file,
                                 const std::string& reason, int languageIndex) {
  if (English(languageIndex)) {
    // Unlike the other reports, this one names both the archive and the file that could not be
    // written, and it ends by advising the user to free space or change the temporary folder and
    // then open the archive again.
    return "The archive \"" + archivePath + "\" could not be opened completely: the file \"" +
           file + "\" could not be written: " + reason +
           ".\nYour archive was not changed. The catalog shows only what could be unpacked and "
           "is not saved over the archive.\nFree some space, or choose another folder for "
           "temporary files, and open the archive again.";
  }
  return "Nie udało się całkowicie otworzyć archiwum \"" + archivePath +
         "\": nie można zapisać pliku \"" + file + "\": " + reason +
         ".\nTwoje archiwum nie zostało zmienione. Katalog zawiera tylko to, co udało się "
         "rozpakować, i nie zostanie zapisany w miejsce archiwum.\nZwolnij miejsce na dysku lub "
         "wybierz inny folder plików tymczasowych i otwórz archiwum ponownie.";
}

}  // namespace spinfolio::archive
