#pragma once

#include <string>

#include "catalog/archive_binding.h"
#include "common/language.h"

class QWidget;

namespace spinfolio {

class Dialogs;
struct Preferences;

/// One export to the HTML export library: what it is of and where the catalog lies. Texts are
/// in the catalog's code page; folders end in "/".
struct HtmlExport {
  enum class Of { Disc, SearchResults, Category, Catalog };
  Of of = Of::Catalog;
  int disc = -1;      // the disc of a disc export
  int discCount = 0;  // the catalog's discs, for a catalog export
  std::string query;  // the search's query, lower case
  std::string name;   // the category's name
  std::string map;    // the result or member map: decimal disc indices, one a line, LF
  std::string catalogFolder;
  std::string photoFolder;
  std::string targetFolder;
  Language language = Language::Polish;
};

/// How a call of the library went: 0 in error when the export is complete, else an errno.
struct HtmlExportCall {
  LibraryCall call = LibraryCall::LibraryMissing;
  int error = 0;
};

/// The entry point that takes the export.
const char* HtmlExportEntry(HtmlExport::Of of);

/// Loads libhtmlgen.so from the program's folder, hands it the export and releases it.
HtmlExportCall CallHtmlExport(const std::string& programFolder, const HtmlExport& request);

/// Asks for the folder to export into and runs the export with the busy cursor over a disabled
/// window, then tells how it ended: finished, failed with the folder and the reason, or the
/// library missing. A cancelled folder browser exports nothing.
void ExportToHtml(HtmlExport request, const Preferences& preferences, Dialogs& dialogs,
                  QWidget& window);

}  // namespace spinfolio
