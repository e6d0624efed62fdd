/*
 * Reads and writes the plain files of a catalog folder: the disc and category lists, the per-disc
 * content lists and the decimal disc indices in map lines. Reads fall back to empty results, and
 * writes refuse a file the user marked read-only before touching it.
 */
#include "catalog/catalog_files.h"

#include <charconv>

#include "common/file_ops.h"

namespace spinfolio {

CatalogLists ReadCatalogLists(const std::string& catalogFolder) {
  return {ReadLinesOrEmpty(catalogFolder + kDiscListFile),
          ReadLinesOrEmpty(catalogFolder + kCategoryListFile)};
}

int DiscIndexOf(std::string_view line) {
  int disc = -1;
  // Example: "12" gives 12, while "12 ", "x" or "" give -1, since the parse must succeed and end
  // exactly at the line's end; a number too large for int fails as well.
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), disc);
  return error == std::errc{} && end == line.data() + line.size() ? disc : -1;
}

int MappedDisc(const Lines& map, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= map.size()) return -1;
  return DiscIndexOf(map[static_cast<std::size_t>(row)]);
}

PackedLines ReadContentList(const std::string& catalogFolder, int disc) {
  // Only a regular file is read: anything else in its place reads as no list.
  const std::string file = catalogFolder + ContentFileName(disc);
  if (!FileExists(file)) return {};
  std::optional<PackedLines> lines = ReadPackedLines(file);
  return lines ? std::move(*lines) : PackedLines{};
}

std::error_code WriteCatalogFile(const std::string& file, const Lines& lines) {
  if (IsMarkedReadOnly(file)) return std::make_error_code(std::errc::permission_denied);
  return WriteLines(file, lines);
}

std::error_code WriteCatalogFile(const std::string& file, const PackedLines& lines) {
  if (IsMarkedReadOnly(file)) return std::make_error_code(std::errc::permission_denied);
  return WriteLines(file, lines);
}

}  // namespace spinfolio
