/*
 * Reads the catalog files an HTML export needs. readDiscList loads the disc list whole and must
 * run before discCount or discEntry are used. Descriptions, category lists and member files are
 * opened only when asked for. Files the catalog may lack go through OpenOptional, so a missing one
 * reads as empty instead of failing.
 */
#include "outside/htmlgen/catalog_source.h"

#include <fcntl.h>

#include "catalog/catalog_files.h"
#include "catalog/reading_rules.h"
#include "common/catalog_names.h"
#include "common/file_descriptor.h"

namespace spinfolio::htmlgen {

std::error_code OpenOptional(LineReader& reader, const std::string& path) {
  const std::error_code error = reader.open(path);
  // Only ENOENT is forgiven. The reader then gives no lines, so the caller's reading loop ends at
  // once.
  return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
}

std::error_code CountLines(const std::string& path, long long& count) {
  LineReader reader;
  count = 0;
  if (const std::error_code error = OpenOptional(reader, path)) return error;
  while (reader.next()) ++count;
  // A failure part-way leaves count at the lines read so far and returns the reader's error.
  return reader.error();
}

CatalogSource::CatalogSource(std::string catalogFolder, std::string photoFolder)
    : catalogFolder_(std::move(catalogFolder)), photoFolder_(std::move(photoFolder)) {}

std::error_code CatalogSource::readDiscList() {
  LineReader reader;
  if (const std::error_code error = reader.open(catalogFolder_ + kDiscListFile)) return error;
  // The old list is cleared only after a successful open, so a failed reread keeps the previous
  // discs.
  discs_.clear();
  while (const auto line = reader.next()) discs_.emplace_back(*line);
  return reader.error();
}

std::string_view CatalogSource::discEntry(int disc) const {
  // There is no bounds check, so disc must be from 0 to below discCount().
  return discs_[static_cast<std::size_t>(disc)];
}

std::string CatalogSource::contentFile(int disc) const {
  return catalogFolder_ + ContentFileName(disc);
}

std::string CatalogSource::descriptionFile(int disc) const {
  return catalogFolder_ + DescriptionFileName(disc);
}

std::string CatalogSource::categoryListFile() const { return catalogFolder_ + kCategoryListFile; }

std::string CatalogSource::photoFile(int disc) const { return photoFolder_ + PhotoFileName(disc); }

std::error_code CatalogSource::readDescriptionStart(int disc, std::size_t limit,
                                                    std::string& start) const {
  start.clear();
  const FileDescriptor file(::open(descriptionFile(disc).c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) {
    // A missing description is an empty start, not an error. errno is read straight after the
    // failed open, before anything can change it.
    return errno == ENOENT ? std::error_code() : LastSystemError();
  }
  start.resize(limit);
  const ssize_t got = ReadFully(file.get(), start.data(), limit);
  if (got < 0) return LastSystemError();
  // A file shorter than limit shrinks the string to the bytes actually read.
  start.resize(static_cast<std::size_t>(got));
  return {};
}

std::error_code CatalogSource::forEachCategory(
    int memberLimit,
    const std::function<void(std::string_view name, const std::vector<int>& members)>& visit)
    const {
  LineReader categories;
  if (const auto error = OpenOptional(categories, categoryListFile())) {
    return error;
  }
  LineReader memberFile;
  std::vector<int> members;
  // category is the line's position in "kat", and the member file is named from it: the third line
  // uses MemberFileName(2).
  for (int category = 0;; ++category) {
    const auto line = categories.next();
    if (!line) break;
    const std::string name = TagValue(*line, "<n>");
    members.clear();
    // A missing member file gives the category no members. Any other failure ends the walk, after
    // earlier categories have already been visited.
    if (const auto error = OpenOptional(memberFile, catalogFolder_ + MemberFileName(category))) {
      return error;
    }
    while (const auto member = memberFile.next()) {
      const int disc = DiscIndexOf(*member);
      // Lines that name no disc (a negative index) or a disc at or past memberLimit are dropped.
      if (disc >= 0 && disc < memberLimit) members.push_back(disc);
    }
    if (memberFile.error()) return memberFile.error();
    visit(name, members);
  }
  return categories.error();
}

}  // namespace spinfolio::htmlgen
