#include "catalog/catalog_messages.h"

#include <QDateTime>

#include "platform/code_page.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

bool English(Language language) { return language == Language::English; }

QString Reason(std::error_code reason) { return QString::fromLocal8Bit(reason.message()); }

MessageRequest Error(const QString& text, Language language) {
  return {text, LocalText(kCaptionError, language), MessageIcon::Error, MessageButtons::Ok};
}

}  // namespace

MessageRequest InstanceLockFailure(const std::string& lockFile, std::error_code reason,
                                   Language language) {
  const QString file = NativeText(lockFile);
  if (English(language)) {
    return {QStringLiteral("The lock file \"%1\" could not be created: %2.\nSpinfolio cannot tell "
                           "whether another copy of it is running; each copy still works on a "
                           "catalog folder of its own.")
                .arg(file, Reason(reason)),
            QStringLiteral("Warning"), MessageIcon::Warning, MessageButtons::Ok};
  }
  return {QStringLiteral("Nie można utworzyć pliku blokady \"%1\": %2.\nSpinfolio nie może "
                         "sprawdzić, czy działa już inna jego kopia; każda kopia nadal pracuje na "
                         "własnym folderze katalogu.")
              .arg(file, Reason(reason)),
          QStringLiteral("Ostrzeżenie"), MessageIcon::Warning, MessageButtons::Ok};
}

MessageRequest ArchiveArgumentRefusal(const std::string& argument, RefusedArgument why,
                                      Language language) {
  const QString path = NativeText(argument);
  if (English(language)) {
    const QString reason = why == RefusedArgument::Missing ? QStringLiteral("it does not exist")
                                                           : QStringLiteral("it is not a file");
    return Error(QStringLiteral("\"%1\" cannot be opened as an archive: %2.").arg(path, reason),
                 language);
  }
  const QString reason = why == RefusedArgument::Missing ? QStringLiteral("nie istnieje")
                                                         : QStringLiteral("nie jest plikiem");
  return Error(QStringLiteral("Nie można otworzyć \"%1\" jako archiwum: %2.").arg(path, reason),
               language);
}

MessageRequest CatalogFolderFailure(const std::string& tempRoot, const std::string& archivePath,
                                    std::error_code reason, Language language) {
  const QString root = NativeText(tempRoot);
  const QString archive = NativeText(archivePath);
  if (English(language)) {
    return Error(QStringLiteral("No catalog folder could be made in \"%1\": %2.\nThe archive "
                                "\"%3\" is not opened and will not be changed. Make room in that "
                                "folder or make it writable, then start the program again.")
                     .arg(root, Reason(reason), archive),
                 language);
  }
  return Error(QStringLiteral("Nie można utworzyć folderu katalogu w \"%1\": %2.\nArchiwum "
                              "\"%3\" nie zostało otwarte i nie zostanie zmienione. Zwolnij "
                              "miejsce w tym folderze lub zezwól na zapis w nim, a następnie "
                              "uruchom program ponownie.")
                   .arg(root, Reason(reason), archive),
               language);
}

MessageRequest LeftoverQuestion(const LeftoverCatalog& leftover, const std::string& tempRoot,
                                const std::string& archivePath, Language language) {
  const QString folder = NativeText(tempRoot + leftover.name);
  const QString archive = NativeText(archivePath);
  const QString changed = QDateTime::fromSecsSinceEpoch(leftover.lastChange)
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  const QString discs = QString::number(leftover.discCount);
  const bool english = English(language);
  QString text =
      (english ? QStringLiteral("A catalog left by an earlier run of the program that did not end "
                                "properly was found:\n%1\nLast changed on %2, discs: %3.\n\nOpen "
                                "it instead of the archive \"%4\"? ")
               : QStringLiteral("Znaleziono katalog pozostawiony przez wcześniejsze uruchomienie "
                                "programu, które nie zakończyło się prawidłowo:\n%1\nOstatnia "
                                "zmiana: %2, płyt: %3.\n\nOtworzyć go zamiast archiwum \"%4\"? "))
          .arg(folder, changed, discs, archive);
  if (leftover.unpackedWhole) {
    text += english ? QStringLiteral("It is saved into that archive at the next save.")
                    : QStringLiteral("Zostanie zapisany w tym archiwum przy najbliższym zapisie.");
  } else {
    text += english ? QStringLiteral(
                          "The archive was not opened into it completely, so it can "
                          "be viewed but is never saved over the archive.")
                    : QStringLiteral(
                          "Archiwum nie zostało do niego całkowicie otwarte, dlatego "
                          "można go przeglądać, ale nigdy nie zostanie zapisany w "
                          "miejsce archiwum.");
  }
  text += english ? QStringLiteral(
                        "\nNo moves it aside (its name then ends in \"-kept\") and "
                        "opens the archive.")
                  : QStringLiteral(
                        "\nNie – katalog zostanie odłożony (jego nazwa będzie kończyć "
                        "się na \"-kept\") i zostanie otwarte archiwum.");
  return {text, LocalText(kCaptionQuestion, language), MessageIcon::Question,
          MessageButtons::YesNo};
}

MessageRequest KeepAsideFailure(const std::string& folder, std::error_code reason,
                                Language language) {
  const QString path = NativeText(folder);
  if (English(language)) {
    return Error(QStringLiteral("The folder \"%1\" could not be moved aside: %2.\nIt is left as it "
                                "is and offered again at the next start.")
                     .arg(path, Reason(reason)),
                 language);
  }
  return Error(QStringLiteral("Nie można odłożyć folderu \"%1\": %2.\nPozostaje bez zmian i "
                              "zostanie zaproponowany ponownie przy następnym uruchomieniu.")
                   .arg(path, Reason(reason)),
               language);
}

MessageRequest ArchiveChangedMeanwhile(const std::string& archivePath,
                                       const std::string& catalogFolder, Language language) {
  const QString archive = NativeText(archivePath);
  const QString folder = NativeText(catalogFolder);
  if (English(language)) {
    return Error(QStringLiteral("The archive \"%1\" was changed by another program, or by another "
                                "copy of Spinfolio, after this catalog was opened from it. The "
                                "catalog is not saved over it, as that would lose those changes; "
                                "your archive was not changed.\nThe catalog is kept in the folder "
                                "\"%2\", which is offered again when the program starts.")
                     .arg(archive, folder),
                 language);
  }
  return Error(QStringLiteral("Archiwum \"%1\" zostało zmienione przez inny program lub inną "
                              "kopię Spinfolio po otwarciu z niego tego katalogu. Katalog nie "
                              "zostanie w nim zapisany, bo te zmiany zostałyby utracone; Twoje "
                              "archiwum nie zostało zmienione.\nKatalog jest przechowywany w "
                              "folderze \"%2\", który zostanie ponownie zaproponowany przy "
                              "uruchomieniu programu.")
                   .arg(archive, folder),
               language);
}

MessageRequest NotSavedOverArchive(const std::string& archivePath, const std::string& catalogFolder,
                                   Language language) {
  const QString archive = NativeText(archivePath);
  const QString folder = NativeText(catalogFolder);
  if (English(language)) {
    return Error(QStringLiteral("The catalog is not saved into \"%1\": that archive was not opened "
                                "completely, and saving would replace it with less than it holds. "
                                "Your archive was not changed.\nChanges are kept in the folder "
                                "\"%2\", which is offered again when the program starts.")
                     .arg(archive, folder),
                 language);
  }
  return Error(QStringLiteral("Katalog nie zostanie zapisany w \"%1\": to archiwum nie zostało "
                              "całkowicie otwarte, a zapis zastąpiłby je niepełną zawartością. "
                              "Twoje archiwum nie zostało zmienione.\nZmiany są przechowywane w "
                              "folderze \"%2\", który zostanie ponownie zaproponowany przy "
                              "uruchomieniu programu.")
                   .arg(archive, folder),
               language);
}

}  // namespace spinfolio
