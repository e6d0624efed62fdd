#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/line_reader.h"
#include "common/text_file.h"

namespace spinfolio::htmlgen {

/// Opens a catalog file that the catalog may lack: a missing file reads as no lines (the reader
/// then gives none); any other failure is the system's reason.
std::error_code OpenOptional(LineReader& reader, const std::string& path);

/// The number of lines of a catalog file that the catalog may lack (none when it is missing).
std::error_code CountLines(const std::string& path, long long& count);

/// The catalog files an export reads. Only the disc list is held; content lists, descriptions,
/// categories and member files are read as they are written out, line by line.
class CatalogSource {
 public:
  CatalogSource(std::string catalogFolder, std::string photoFolder);

  /// Reads the disc list "plyty"; the system's reason when it cannot (ENOENT when missing).
  std::error_code readDiscList();

  int discCount() const { return static_cast<int>(discs_.size()); }
  /// The disc entry of a disc index below discCount().
  std::string_view discEntry(int disc) const;

  std::string contentFile(int disc) const;
  std::string descriptionFile(int disc) const;
  std::string photoFile(int disc) const;
  std::string categoryListFile() const;

  /// The first bytes of the disc's description, at most `limit` of them; empty when it has none.
  std::error_code readDescriptionStart(int disc, std::size_t limit, std::string& start) const;

  /// Calls visit for every category of "kat" in order, with its name and its member discs below
  /// memberLimit in the order of its member file; lines of a member file that name no such disc
  /// are passed over. No "kat" means no categories.
  std::error_code forEachCategory(
      int memberLimit,
      const std::function<void(std::string_view name, const std::vector<int>& members)>& visit)
      const;

 private:
  std::string catalogFolder_;
  std::string photoFolder_;
  Lines discs_;
};

}  // namespace spinfolio::htmlgen
