#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "common/catalog_names.h"
#include "common/packed_lines.h"
#include "common/text_file.h"

namespace spinfolio {

/// The disc list and the category list of a catalog folder, empty when a file is missing.
struct CatalogLists {
  Lines discs;
  Lines categories;
};
CatalogLists ReadCatalogLists(const std::string& catalogFolder);

/// The number a line of a map or member file holds (one decimal number, nothing else); -1 when
/// it holds no such number. A disc index is a number from 0 on.
int DiscIndexOf(std::string_view line);

/// The disc index in line `row` of a search result map or category member map (one disc index
/// a line, in decimal); -1 when the line is missing or holds no such number.
int MappedDisc(const Lines& map, int row);

/// Writes a catalog file whole, replacing it. A file the user marked read-only is refused, as the
/// settings file is.
std::error_code WriteCatalogFile(const std::string& file, const Lines& lines);
std::error_code WriteCatalogFile(const std::string& file, const PackedLines& lines);

/// The content list of the disc (its "cd<N>" file in the catalog folder); no lines when the file
/// is missing or cannot be read.
PackedLines ReadContentList(const std::string& catalogFolder, int disc);

}  // namespace spinfolio
