// Removing and reordering discs: every moved disc's files are first parked under temporary
// names, then put at their new index, so no file is ever renamed over another disc's; then the
// disc list and the member files are rewritten. The whole change is journaled in the catalog
// folder, so that a failure, or a run killed half way, is taken back (catalog/change_journal.h).

#include "catalog/disc_order.h"

#include <array>
#include <utility>

#include "catalog/catalog_files.h"
#include "catalog/categories.h"
#include "catalog/change_journal.h"
#include "catalog/index_moves.h"
#include "common/catalog_names.h"

namespace spinfolio {
namespace {

constexpr std::array<IndexedFile, 3> kDiscFiles = {{
    {ContentFileName, ParkedContentFileName, false},
    {PhotoFileName, ParkedPhotoFileName, true},
    {DescriptionFileName, ParkedDescriptionFileName, false},
}};

class Renumbering {
 public:
  Renumbering(const CatalogLocation& location, const DiscRenumbering& renumbering,
              int categoryCount)
      : catalogFolder_(location.catalogFolder()),
        renumbering_(renumbering),
        categoryCount_(categoryCount),
        change_(catalogFolder_, location.PhotoFolder) {}

  DiscListChange run() {
    const std::string listFile = catalogFolder_ + kDiscListFile;
    const std::optional<Lines> before = ReadLines(listFile);
    if (!before) return Refused(listFile, std::errc::io_error);
    if (before->size() != static_cast<std::size_t>(renumbering_.countBefore())) {
      return Refused(listFile, std::errc::invalid_argument);
    }
    ChangePlan plan = IndexMoves(renumbering_, kDiscFiles);
    plan.rewritten.push_back({false, kDiscListFile});
    for (int category = 0; category < categoryCount_; ++category) {
      if (FileExists(catalogFolder_ + MemberFileName(category))) {
        plan.rewritten.push_back({false, MemberFileName(category)});
      }
    }
    if (auto failure = change_.begin(std::move(plan))) return {std::nullopt, std::move(failure)};

    Lines discList = renumbering_.reordered(*before);
    std::optional<FileFailure> failure = change_.renameAll();
    if (!failure) failure = change_.write({false, kDiscListFile}, discList);
    if (!failure) failure = renumberMembers();
    if (failure) {
      // A take-back that fails too leaves its journal, which the next start settles.
      change_.rollBack();
      return {std::nullopt, std::move(failure)};
    }
    JournaledChange::Commit commit = change_.commit();
    if (!commit.holds) return {std::nullopt, std::move(commit.failure)};
    return {std::move(discList), std::move(commit.failure)};
  }

 private:
  static DiscListChange Refused(const std::string& file, std::errc reason) {
    return {std::nullopt, FileFailure{file, std::make_error_code(reason)}};
  }

  std::optional<FileFailure> renumberMembers() {
    for (int category = 0; category < categoryCount_; ++category) {
      const std::string file = catalogFolder_ + MemberFileName(category);
      if (!FileExists(file)) continue;
      std::optional<Lines> lines = ReadLines(file);
      if (!lines) return FileFailure{file, std::make_error_code(std::errc::io_error)};
      Lines renumbered;
      renumbered.reserve(lines->size());
      for (const std::string& line : *lines) {
        const std::optional<int> disc = MemberDiscIndex(line, renumbering_.countBefore());
        if (!disc) continue;
        if (const std::optional<int> index = renumbering_.newIndex(*disc)) {
          renumbered.push_back(std::to_string(*index));
        }
      }
      if (auto failure = change_.write({false, MemberFileName(category)}, renumbered)) {
        return failure;
      }
    }
    return std::nullopt;
  }

  std::string catalogFolder_;
  const DiscRenumbering& renumbering_;
  int categoryCount_;
  JournaledChange change_;
};

}  // namespace

DiscListChange RenumberDiscs(const CatalogLocation& location, const DiscRenumbering& renumbering,
                             int categoryCount) {
  if (renumbering.changesNothing()) return {};
  return Renumbering(location, renumbering, categoryCount).run();
}

std::string ParkedContentFileName(int disc) { return "cdt" + std::to_string(disc); }

std::string ParkedDescriptionFileName(int disc) { return "opt" + std::to_string(disc); }

std::string ParkedPhotoFileName(int disc) { return "cdt" + std::to_string(disc) + ".jpg"; }

}  // namespace spinfolio
