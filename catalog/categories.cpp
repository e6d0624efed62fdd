// The category list "kat" and the member files "k<N>": names, members, and the file work of the
// category commands.

#include "catalog/categories.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "catalog/catalog_files.h"
#include "catalog/change_journal.h"
#include "catalog/disc_renumbering.h"
#include "catalog/index_moves.h"
#include "catalog/reading_rules.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"

namespace spinfolio {
namespace {

std::string CategoryListFile(const std::string& catalogFolder) {
  return catalogFolder + kCategoryListFile;
}

// The whole list is written over "kat". On success the change carries the list just written; on
// failure it carries no list, only the file and its error.
CategoryListChange Written(const std::string& catalogFolder, Lines categories) {
  const std::string file = CategoryListFile(catalogFolder);
  if (const std::error_code error = WriteCatalogFile(file, categories)) {
    return {{}, CategoryFailure{file, error}};
  }
  return {std::move(categories), std::nullopt};
}

bool IsIndexOf(const Lines& lines, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < lines.size();
}

// The member files are the only files handed to IndexMoves to carry along with the categories. The
// entry names both the file of an index and its parked name.
constexpr std::array<IndexedFile, 1> kMemberFiles = {{
    {MemberFileName, ParkedMemberFileName, false},
}};

// Carries the member files to the categories' new indices and writes "kat" as given, as one
// journaled change (catalog/change_journal.h): a failure, or a run killed half way, is taken
// back whole.
CategoryListChange Renumbered(const std::string& catalogFolder, const DiscRenumbering& renumbering,
                              Lines categories) {
  const ChangedFile listFile{false, kCategoryListFile};
  ChangePlan plan = IndexMoves(renumbering, kMemberFiles);
  // The journal is told whether "kat" is already there to be rewritten, or whether this change
  // makes it new.
  if (FileExists(CategoryListFile(catalogFolder))) {
    plan.rewritten.push_back(listFile);
  } else {
    plan.created.push_back(listFile);
  }
  JournaledChange change(catalogFolder, {});
  if (auto failure = change.begin(std::move(plan))) return {{}, std::move(failure)};
  // The member files move before "kat" is written, and a failure in either step takes back both.
  std::optional<CategoryFailure> failure = change.renameAll();
  if (!failure) failure = change.write(listFile, categories);
  if (failure) {
    // A take-back that fails too leaves its journal, which the next start settles.
    change.rollBack();
    return {{}, std::move(failure)};
  }
  // A commit that does not hold ends the change as failed. One that holds returns the new list
  // along with any failure it still reports.
  JournaledChange::Commit commit = change.commit();
  if (!commit.holds) return {{}, std::move(commit.failure)};
  return {std::move(categories), std::move(commit.failure)};
}

}  // namespace

// Example: "Jazz" gives "<n>Jazz</n>", the form each line of "kat" takes.
std::string CategoryLine(std::string_view name) {
  std::string line = "<n>";
  line += name;
  line += "</n>";
  return line;
}

// An index outside the list gives an empty name.
std::string CategoryNameAt(const PackedLines& categories, int category) {
  if (category < 0 || static_cast<std::size_t>(category) >= categories.size()) return {};
  return TagValue(categories[static_cast<std::size_t>(category)], "<n>");
}

bool IsCategoryNameUsable(std::string_view name) {
  // A line break would split the name over two lines of "kat", and tag text would break the
  // "<n>…</n>" form that CategoryNameAt reads back.
  constexpr std::array<std::string_view, 4> kBreaking = {"\r", "\n", "<n>", "</n>"};
  return !name.empty() && std::none_of(kBreaking.begin(), kBreaking.end(), [name](auto text) {
    return name.find(text) != std::string_view::npos;
  });
}

bool IsCategoryNameFree(const std::string& catalogFolder, std::string_view name, int skipIndex) {
  const Lines categories = ReadLinesOrEmpty(CategoryListFile(catalogFolder));
  // Whole lines are compared, so names must match exactly, letter case included. skipIndex lets a
  // rename keep its own name, and -1 skips none.
  const std::string wanted = CategoryLine(name);
  for (std::size_t i = 0; i < categories.size(); ++i) {
    if (static_cast<int>(i) != skipIndex && categories[i] == wanted) return false;
  }
  return true;
}

CategoryListChange AddCategory(const std::string& catalogFolder, std::string_view name) {
  Lines categories = ReadLinesOrEmpty(CategoryListFile(catalogFolder));
  // The new category takes the next index, which is 0 when "kat" is missing. No member file is
  // made for it.
  categories.push_back(CategoryLine(name));
  return Written(catalogFolder, std::move(categories));
}

CategoryListChange RenameCategory(const std::string& catalogFolder, int category,
                                  std::string_view name) {
  Lines categories = ReadLinesOrEmpty(CategoryListFile(catalogFolder));
  // An index outside the list changes nothing: the list comes back as read, with no failure and
  // nothing written.
  if (!IsIndexOf(categories, category)) return {std::move(categories), std::nullopt};
  categories[static_cast<std::size_t>(category)] = CategoryLine(name);
  return Written(catalogFolder, std::move(categories));
}

CategoryListChange RemoveCategory(const std::string& catalogFolder, int category) {
  Lines categories = ReadLinesOrEmpty(CategoryListFile(catalogFolder));
  if (!IsIndexOf(categories, category)) return {std::move(categories), std::nullopt};
  // The count is the list's length before the erase, which is the range of indices the member
  // files still carry.
  const auto count = static_cast<int>(categories.size());
  categories.erase(categories.begin() + category);
  return Renumbered(catalogFolder, DiscRenumbering::Removal(category, count),
                    std::move(categories));
}

CategoryListChange MoveCategory(const std::string& catalogFolder, int category, CategoryMove move) {
  Lines categories = ReadLinesOrEmpty(CategoryListFile(catalogFolder));
  // Up from 0, or Down from the last line, finds no neighbour, so nothing changes.
  const int neighbour = move == CategoryMove::Up ? category - 1 : category + 1;
  if (!IsIndexOf(categories, category) || !IsIndexOf(categories, neighbour)) {
    return {std::move(categories), std::nullopt};
  }
  std::swap(categories[static_cast<std::size_t>(category)],
            categories[static_cast<std::size_t>(neighbour)]);
  const auto count = static_cast<int>(categories.size());
  return Renumbered(catalogFolder, DiscRenumbering::Swap(category, neighbour, count),
                    std::move(categories));
}

std::optional<int> MemberDiscIndex(std::string_view line, int discCount) {
  // The first character must be a digit. This refuses "-3", which from_chars alone would take.
  if (line.empty() || std::isdigit(static_cast<unsigned char>(line.front())) == 0) return {};
  int disc = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), disc);
  // Example with 10 discs: "7" gives 7, while "10" and "7x" give nothing.
  if (error != std::errc{} || end != line.data() + line.size() || disc >= discCount) return {};
  return disc;
}

CategoryMembers ReadCategoryMembers(const std::string& catalogFolder, int category, int discCount) {
  const std::string file = catalogFolder + MemberFileName(category);
  CategoryMembers members;
  // A missing member file or a negative index means no members, not damage.
  if (category < 0 || !FileExists(file)) return members;
  const std::optional<Lines> lines = ReadLines(file);
  // An unreadable file marks the category damaged, with no members.
  if (!lines) {
    members.damaged = true;
    return members;
  }
  members.discs.reserve(lines->size());
  for (const std::string& line : *lines) {
    if (const std::optional<int> disc = MemberDiscIndex(line, discCount)) {
      members.discs.push_back(*disc);
    } else {
      // Bad lines are dropped and flagged. Good ones keep their file order, duplicates included.
      members.damaged = true;
    }
  }
  return members;
}

Lines DecimalLines(const std::vector<int>& numbers) {
  Lines lines;
  lines.reserve(numbers.size());
  // Example: {3, 12} gives "3" and "12", lines that MemberDiscIndex reads back.
  for (const int number : numbers) lines.push_back(std::to_string(number));
  return lines;
}

std::optional<CategoryFailure> StoreCategoryMembers(const std::string& catalogFolder, int category,
                                                    std::vector<int> discs) {
  // An empty list writes nothing and leaves any existing member file as it is.
  if (discs.empty()) return std::nullopt;
  // Example: {5, 2, 5} is written as "2" and "5".
  std::sort(discs.begin(), discs.end());
  discs.erase(std::unique(discs.begin(), discs.end()), discs.end());
  const std::string file = catalogFolder + MemberFileName(category);
  if (const std::error_code error = WriteCatalogFile(file, DecimalLines(discs))) {
    return CategoryFailure{file, error};
  }
  return std::nullopt;
}

// Example: category 3 gives "kt3".
std::string ParkedMemberFileName(int category) { return "kt" + std::to_string(category); }

}  // namespace spinfolio
