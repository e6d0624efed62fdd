/*
 * Runs an HTML export through a library loaded at run time. ExportToHtml asks for the target
 * folder, then calls CallHtmlExport under a busy cursor with the window disabled. CallHtmlExport
 * loads the library, and Call looks up the entry point that HtmlExportEntry names for the export's
 * kind and passes the request's fields in that entry's argument order. The resulting
 * HtmlExportCall (library missing, entry missing, or done with an errno) decides which message box
 * follows.
 */
#include "outside/html_export.h"

#include <QFile>
#include <QWidget>
#include <cstring>
#include <optional>

#include "catalog/catalog_messages.h"
#include "common/path_text.h"
#include "outside/htmlgen_entry_points.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/runtime_library.h"
#include "shell/busy_cursor.h"
#include "shell/preferences.h"
#include "shell/string_table.h"
#include "shell/window_disabled.h"

namespace spinfolio {
namespace {

// English maps to 0 and every other language to 1, the form the library's language argument takes.
int LanguageIndex(Language language) { return language == Language::English ? 0 : 1; }

// Calls the entry point of the export's kind, or answers that the library lacks it.
HtmlExportCall Call(const RuntimeLibrary& library, const HtmlExport& request) {
  const int language = LanguageIndex(request.language);
  const char* catalog = request.catalogFolder.c_str();
  const char* photos = request.photoFolder.c_str();
  const char* target = request.targetFolder.c_str();
  const char* entry = HtmlExportEntry(request.of);
  // Shared by all four kinds: a missing entry is never called, and Done carries whatever the
  // function returned as the error value.
  const auto answer = [](auto* function, auto... arguments) {
    if (function == nullptr) return HtmlExportCall{LibraryCall::EntryMissing, 0};
    return HtmlExportCall{LibraryCall::Done, function(arguments...)};
  };
  switch (request.of) {
    case HtmlExport::Of::Disc:
      return answer(library.entry<decltype(_ExpPlyte)>(entry), request.disc, catalog, photos,
                    target, language);
    case HtmlExport::Of::SearchResults:
      return answer(library.entry<decltype(_ExpSzuk)>(entry), request.query.c_str(),
                    request.map.c_str(), catalog, photos, target, language);
    case HtmlExport::Of::Category:
      return answer(library.entry<decltype(_ExpKateg)>(entry), request.name.c_str(),
                    request.map.c_str(), catalog, photos, target, language);
    case HtmlExport::Of::Catalog:
      return answer(library.entry<decltype(_ExpKatal)>(entry), request.discCount, catalog, photos,
                    target, language);
  }
  // Reached only for a value outside the enum's four cases.
  return {LibraryCall::EntryMissing, 0};
}

MessageRequest Finished(const HtmlExport& request) {
  // A disc export has its own finished text, and every other kind shares one.
  const TextId text = request.of == HtmlExport::Of::Disc ? TextId::DiscExported : TextId::Exported;
  return {LocalText(text, request.language),
          LocalText(TextId::CaptionInformation, request.language), MessageIcon::Information,
          MessageButtons::Ok};
}

MessageRequest Failed(const HtmlExport& request, const QString& reason) {
  return {LocalText(TextId::ExportFailed, request.language)
              .arg(NativeText(request.targetFolder), reason),
          LocalText(TextId::CaptionError, request.language), MessageIcon::Error,
          MessageButtons::Ok};
}

}  // namespace

const char* HtmlExportEntry(HtmlExport::Of of) {
  switch (of) {
    case HtmlExport::Of::Disc:
      return "_ExpPlyte";
    case HtmlExport::Of::SearchResults:
      return "_ExpSzuk";
    case HtmlExport::Of::Category:
      return "_ExpKateg";
    case HtmlExport::Of::Catalog:
      return "_ExpKatal";
  }
  // A value outside the four cases gives an empty name.
  return "";
}

HtmlExportCall CallHtmlExport(const std::string& programFolder, const HtmlExport& request) {
  const RuntimeLibrary library(programFolder + kHtmlgenLibrary);
  // A default HtmlExportCall is LibraryMissing, so a library that fails to load reports as
  // missing.
  if (!library.loaded()) return {};
  return Call(library, request);
}

void ExportToHtml(HtmlExport request, const Preferences& preferences, Dialogs& dialogs,
                  QWidget& window) {
  const std::optional<QString> folder = dialogs.chooseFolder(
      &window, {LocalText(TextId::FolderBrowserTitle, request.language), QString()});
  // A cancelled browser or an empty path ends here, with nothing exported and no message.
  if (!folder || folder->isEmpty()) return;
  // The folder is converted to the file system's byte encoding and given the trailing slash that
  // HtmlExport's folders carry.
  request.targetFolder = WithTrailingSlash(QFile::encodeName(*folder).toStdString());

  HtmlExportCall result;
  {
    BusyCursor busy;
    const WindowDisabled disabled(window);
    result = CallHtmlExport(preferences.programFolder, request);
  }
  switch (result.call) {
    case LibraryCall::LibraryMissing:
      dialogs.showMessage(
          &window, MissingLibraryWarning(QString::fromLatin1(kHtmlgenLibrary), request.language));
      return;
    case LibraryCall::EntryMissing:
      dialogs.showMessage(
          &window, Failed(request, LocalText(TextId::ExportEntryMissing, request.language)
                                       .arg(QString::fromLatin1(kHtmlgenLibrary),
                                            QString::fromLatin1(HtmlExportEntry(request.of)))));
      return;
    case LibraryCall::Done:
      dialogs.showMessage(
          &window, result.error == 0
                       ? Finished(request)
                       : Failed(request, QString::fromLocal8Bit(std::strerror(result.error))));
      return;
  }
}

}  // namespace spinfolio
