/*
 * Builds the message boxes of the catalog store as MessageRequest values: text, caption, icon and
 * buttons, ready for the platform dialogs. Each box takes a localized template from LocalText in
 * the given language and fills its place markers through QString::arg. Paths become display text
 * through NativeText, and system errors through Reason. Error and Warning supply the matching
 * caption and icon with a single OK button, and LeftoverQuestion alone asks Yes or No.
 */
#include "catalog/catalog_messages.h"

#include <QDateTime>

#include "platform/code_page.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// The error's message is a byte string, decoded with the local 8-bit encoding before it joins the
// localized text.
QString Reason(std::error_code reason) { return QString::fromLocal8Bit(reason.message()); }

MessageRequest Error(const QString& text, Language language) {
  return {text, LocalText(TextId::CaptionError, language), MessageIcon::Error, MessageButtons::Ok};
}

MessageRequest Warning(const QString& text, Language language) {
  return {text, LocalText(TextId::CaptionWarning, language), MessageIcon::Warning,
          MessageButtons::Ok};
}

}  // namespace

MessageRequest InstanceLockFailure(const std::string& lockFile, std::error_code reason,
                                   Language language) {
  return Warning(
      LocalText(TextId::InstanceLockFailure, language).arg(NativeText(lockFile), Reason(reason)),
      language);
}

MessageRequest ArchiveArgumentRefusal(const std::string& argument, RefusedArgument why,
                                      Language language) {
  // The reason is itself a localized sentence, filled in as the second marker after the argument
  // text.
  const TextId reason = why == RefusedArgument::Missing ? TextId::ArchiveArgumentMissing
                                                        : TextId::ArchiveArgumentNotFile;
  return Error(LocalText(TextId::ArchiveArgumentRefused, language)
                   .arg(NativeText(argument), LocalText(reason, language)),
               language);
}

MessageRequest CatalogFolderFailure(const std::string& tempRoot, const std::string& archivePath,
                                    std::error_code reason, Language language) {
  return Error(LocalText(TextId::CatalogFolderFailure, language)
                   .arg(NativeText(tempRoot), Reason(reason), NativeText(archivePath)),
               language);
}

MessageRequest LeftoverQuestion(const LeftoverCatalog& leftover, const std::string& tempRoot,
                                const std::string& archivePath, Language language) {
  // The folder's newest change, in seconds since the epoch, is shown in local time in
  // year-month-day hour:minute form.
  const QString changed = QDateTime::fromSecsSinceEpoch(leftover.lastChange)
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  // The box joins three localized texts. The first is the finding, filled with the folder path,
  // the time, the disc count and the archive. The second is a sentence chosen by whether the
  // folder was unpacked whole. The third is the kept-aside text.
  const QString text = LocalText(TextId::LeftoverFound, language)
                           .arg(NativeText(tempRoot + leftover.name), changed,
                                QString::number(leftover.discCount), NativeText(archivePath)) +
                       LocalText(leftover.unpackedWhole ? TextId::LeftoverSavedAtNextSave
                                                        : TextId::LeftoverNeverSaved,
                                 language) +
                       LocalText(TextId::LeftoverKeptAside, language);
  return {text, LocalText(TextId::CaptionQuestion, language), MessageIcon::Question,
          MessageButtons::YesNo};
}

MessageRequest KeepAsideFailure(const std::string& folder, std::error_code reason,
                                Language language) {
  return Error(
      LocalText(TextId::KeepAsideFailure, language).arg(NativeText(folder), Reason(reason)),
      language);
}

MessageRequest ArchiveChangedMeanwhile(const std::string& archivePath,
                                       const std::string& catalogFolder, Language language) {
  return Error(LocalText(TextId::ArchiveChangedMeanwhile, language)
                   .arg(NativeText(archivePath), NativeText(catalogFolder)),
               language);
}

MessageRequest NotSavedOverArchive(const std::string& archivePath, const std::string& catalogFolder,
                                   Language language) {
  return Error(LocalText(TextId::NotSavedOverArchive, language)
                   .arg(NativeText(archivePath), NativeText(catalogFolder)),
               language);
}

MessageRequest MissingLibraryWarning(const QString& libraryFileName, Language language) {
  return Warning(LocalText(TextId::MissingLibrary, language).arg(libraryFileName), language);
}

}  // namespace spinfolio
