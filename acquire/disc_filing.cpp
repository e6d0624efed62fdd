// Filing a read disc and changing a filed disc's data: names, entries and files.

#include "acquire/disc_filing.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "catalog/change_journal.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"

namespace spinfolio {
namespace {

constexpr std::array<std::string_view, 11> kTagTexts = {"<n>", "</n>", "<p>", "<k>", "</k>", "<f>",
                                                        "<z>", "<pr>", "<m>", "<r>", "</r>"};

constexpr std::array<std::string_view, 5> kTypeTags = {"", "<f>", "<z>", "<pr>", "<m>"};

// Deletes a file when it is there, giving its owner write permission first.
std::error_code DeleteIfPresent(const std::filesystem::path& file) {
  if (!PathExists(file)) return {};
  ClearAttributes(file);
  return DeleteFileAt(file);
}

// The photo of a journaled filing or change: a rewritten one keeps its old self first. A photo
// that cannot be stored fails the command, which takes its files back, so the user is told.
std::optional<FilingFailure> StoreJournaledPhoto(JournaledChange& change, const ChangedFile& photo,
                                                 const DiscData& disc, const RgbPicture& picture,
                                                 const CatalogLocation& location) {
  const std::string path = change.pathOf(photo);
  if (const std::error_code error = MakeFolders(location.PhotoFolder)) {
    return FilingFailure{location.PhotoFolder, error};
  }
  if (auto failure = change.keep(photo)) return failure;
  if (const std::error_code error = StorePhoto(disc.photoSource, picture, path)) {
    return FilingFailure{path, error};
  }
  return std::nullopt;
}

// Commits a journaled filing or change that went well, else takes it back; the failure, if any.
std::optional<FilingFailure> Finished(JournaledChange& change, std::optional<FilingFailure> failure,
                                      Lines written, Lines& discList) {
  if (!failure) {
    JournaledChange::Commit commit = change.commit();
    // A clean-up that fails once the change holds leaves only the journal's own files, which the
    // next change or start settles: the change is made.
    if (commit.holds) {
      discList = std::move(written);
      return std::nullopt;
    }
    failure = std::move(commit.failure);
  }
  // A take-back that fails too leaves its journal, which the next start settles.
  change.rollBack();
  return failure;
}

}  // namespace

bool IsDiscNameSafe(const std::string& name) {
  if (name.find_first_of("\r\n") != std::string::npos) return false;
  return std::none_of(kTagTexts.begin(), kTagTexts.end(),
                      [&](std::string_view tag) { return name.find(tag) != std::string::npos; });
}

bool IsDiscNameValid(const Lines& discList, const std::string& name, int exceptIndex) {
  if (name.empty() || !IsDiscNameSafe(name)) return false;
  const std::string wanted = "<n>" + name + "</n>";
  for (std::size_t i = 0; i < discList.size(); ++i) {
    if (static_cast<int>(i) == exceptIndex) continue;
    if (discList[i].find(wanted) != std::string::npos) return false;
  }
  return true;
}

bool IsDiscNameValid(const std::string& catalogFolder, const std::string& name, int exceptIndex) {
  return IsDiscNameValid(ReadLinesOrEmpty(catalogFolder + kDiscListFile), name, exceptIndex);
}

std::string BuildDiscEntry(const DiscData& disc) {
  std::string entry = "<n>" + disc.name + "</n>";
  if (disc.lent) {
    entry += "<p>";
    if (!disc.borrower.empty()) entry += "<k>" + disc.borrower + "</k>";
  }
  if (disc.type >= 1 && disc.type <= 4) {
    entry.insert(0, kTypeTags[static_cast<std::size_t>(disc.type)]);
  }
  return entry;
}

std::error_code StorePhoto(const std::string& source, const RgbPicture& picture,
                           const std::filesystem::path& target) {
  // A file already lying under the target name is replaced, never kept.
  if (const std::error_code error = DeleteIfPresent(target)) return error;
  const std::error_code error = HasJpegExtension(source) ? CopyFileTo(source, target, Replace::Yes)
                                                         : WriteJpeg(target, picture);
  if (error) return error;
  return ClearAttributes(target);
}

std::optional<FilingFailure> FileNewDisc(const CatalogLocation& location, int index,
                                         const DiscData& disc, const RgbPicture& picture,
                                         const PackedLines& content, Lines& discList) {
  const std::string folder = location.catalogFolder();
  const ChangedFile photo{true, PhotoFileName(index)};
  const ChangedFile description{false, DescriptionFileName(index)};
  const ChangedFile contentList{false, ContentFileName(index)};
  const ChangedFile listFile{false, kDiscListFile};
  // The new index must be the one after the last disc: the files the filing clears first would
  // otherwise be a filed disc's.
  const std::string listPath = folder + kDiscListFile;
  if (ReadLinesOrEmpty(listPath).size() != static_cast<std::size_t>(index)) {
    return FilingFailure{listPath, std::make_error_code(std::errc::invalid_argument)};
  }
  // The filing is journaled (catalog/change_journal.h): until "plyty" holds the disc, a failure
  // or a kill takes its files back. Beginning it removes whatever an earlier filing that never
  // reached "plyty" left under the index, so that the new disc inherits no photo or description.
  ChangePlan plan;
  plan.created = {photo, description, contentList};
  (FileExists(listPath) ? plan.rewritten : plan.created).push_back(listFile);
  JournaledChange change(folder, location.PhotoFolder);
  if (auto failure = change.begin(std::move(plan))) return failure;

  std::optional<FilingFailure> failure;
  if (disc.hasPhoto) failure = StoreJournaledPhoto(change, photo, disc, picture, location);
  if (!failure && !disc.description.empty()) {
    failure = change.write(description, disc.description);
  }
  if (!failure) {
    const std::string path = change.pathOf(contentList);
    if (const std::error_code error = WriteLines(path, content)) {
      failure = FilingFailure{path, error};
    }
  }
  Lines written = ReadLinesOrEmpty(listPath);
  written.push_back(BuildDiscEntry(disc));
  if (!failure) failure = change.write(listFile, written);
  return Finished(change, std::move(failure), std::move(written), discList);
}

std::optional<FilingFailure> ChangeDisc(const CatalogLocation& location, int index,
                                        const DiscData& disc, const RgbPicture& picture,
                                        Lines& discList) {
  const std::string folder = location.catalogFolder();
  const ChangedFile photo{true, PhotoFileName(index)};
  const ChangedFile description{false, DescriptionFileName(index)};
  const ChangedFile listFile{false, kDiscListFile};
  const bool photoThere = PathExists(location.PhotoFolder + photo.name);
  const bool descriptionThere = PathExists(folder + description.name);
  const bool storesPhoto =
      disc.hasPhoto && disc.photoSource != location.PhotoFolder + PhotoFileName(index);
  // Journaled as a filing is: a failure, or a run killed half way, leaves the disc's photo,
  // description and entry as they were.
  ChangePlan plan;
  (FileExists(folder + kDiscListFile) ? plan.rewritten : plan.created).push_back(listFile);
  if (storesPhoto) {
    (photoThere ? plan.rewritten : plan.created).push_back(photo);
  } else if (!disc.hasPhoto && photoThere) {
    plan.dropped.push_back(photo);
  }
  if (!disc.description.empty()) {
    (descriptionThere ? plan.rewritten : plan.created).push_back(description);
  } else if (descriptionThere) {
    plan.dropped.push_back(description);
  }
  JournaledChange change(folder, location.PhotoFolder);
  if (auto failure = change.begin(std::move(plan))) return failure;

  std::optional<FilingFailure> failure;
  if (storesPhoto) failure = StoreJournaledPhoto(change, photo, disc, picture, location);
  if (!failure && !disc.description.empty()) {
    failure = change.write(description, disc.description);
  }
  Lines written = ReadLinesOrEmpty(folder + kDiscListFile);
  if (index >= 0 && static_cast<std::size_t>(index) < written.size()) {
    written[static_cast<std::size_t>(index)] = BuildDiscEntry(disc);
  }
  if (!failure) failure = change.write(listFile, written);
  return Finished(change, std::move(failure), std::move(written), discList);
}

}  // namespace spinfolio
