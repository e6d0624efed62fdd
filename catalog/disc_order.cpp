// Removing and reordering discs: every moved disc's files are first parked under temporary
// names, then put at their new index, so no file is ever renamed over another disc's. A file
// that is rewritten keeps its old self under a second name (a hard link, which needs no room on a
// full disk) until the change holds. Each step is noted, and a failure takes the noted steps back
// in reverse order.

#include "catalog/disc_order.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>
#include <vector>

#include "catalog/catalog_files.h"
#include "catalog/categories.h"
#include "common/catalog_names.h"

namespace spinfolio {
namespace {

// The per-disc files, each with its place and its temporary name.
struct DiscFile {
  std::string (*name)(int disc);
  std::string (*parked)(int disc);
  bool inPhotoFolder;
};

constexpr std::array<DiscFile, 3> kDiscFiles = {{
    {ContentFileName, ParkedContentFileName, false},
    {PhotoFileName, ParkedPhotoFileName, true},
    {DescriptionFileName, ParkedDescriptionFileName, false},
}};

bool IsMissing(std::error_code error) { return error == std::errc::no_such_file_or_directory; }

// The name that keeps a rewritten file's old self until the change holds.
std::string KeptName(const std::string& file) { return file + ".undo"; }

// Deletes what stands at the path, if anything.
std::error_code Clear(const std::string& path) {
  if (!PathExists(path)) return {};
  return DeleteFileAt(path);
}


// The steps done so far, to be taken back when a later one fails.
class Journal {
 public:
  void noteRename(std::string from, std::string to) {
    renames_.push_back({std::move(from), std::move(to)});
  }
  void noteWrite(std::string file) { writes_.push_back(std::move(file)); }

  // Rewritten files get their old selves back first: they were written after every rename.
  void undo() const {
    for (auto file = writes_.rbegin(); file != writes_.rend(); ++file) {
      MoveFileTo(KeptName(*file), *file, Replace::Yes);
    }
    for (auto rename = renames_.rbegin(); rename != renames_.rend(); ++rename) {
      MoveFileTo(rename->to, rename->from, Replace::No);
    }
  }

  // The change holds: the old selves of the rewritten files go.
  std::optional<FileFailure> forgetOldFiles() const {
    std::optional<FileFailure> failure;
    for (const std::string& file : writes_) {
      const std::error_code error = DeleteFileAt(KeptName(file));
      if (error && !failure) failure = FileFailure{KeptName(file), error};
    }
    return failure;
  }

 private:
  struct Rename {
    std::string from;
    std::string to;
  };
  std::vector<Rename> renames_;
  std::vector<std::string> writes_;
};

class Renumbering {
 public:
  Renumbering(const CatalogLocation& location, const DiscRenumbering& renumbering,
              int categoryCount)
      : catalogFolder_(location.catalogFolder()),
        photoFolder_(location.PhotoFolder),
        renumbering_(renumbering),
        categoryCount_(categoryCount) {}

  DiscListChange run() {
    const std::string listFile = catalogFolder_ + kDiscListFile;
    const std::optional<Lines> before = ReadLines(listFile);
    if (!before) return Refused(listFile, std::errc::io_error);
    if (before->size() != static_cast<std::size_t>(renumbering_.countBefore())) {
      return Refused(listFile, std::errc::invalid_argument);
    }
    if (auto failure = clearParkingPlaces()) return {std::nullopt, std::move(failure)};

    Lines discList = renumbering_.reordered(*before);
    std::optional<FileFailure> failure = parkMovedFiles();
    if (!failure) failure = placeParkedFiles();
    if (!failure) failure = write(listFile, discList);
    if (!failure) failure = renumberMembers();
    if (failure) {
      journal_.undo();
      return {std::nullopt, std::move(failure)};
    }
    std::optional<FileFailure> cleanUp = journal_.forgetOldFiles();
    if (auto leftover = deleteRemovedFiles(); !cleanUp) cleanUp = std::move(leftover);
    return {std::move(discList), std::move(cleanUp)};
  }

 private:
  static DiscListChange Refused(const std::string& file, std::errc reason) {
    return {std::nullopt, FileFailure{file, std::make_error_code(reason)}};
  }

  std::string folderOf(const DiscFile& file) const {
    return file.inPhotoFolder ? photoFolder_ : catalogFolder_;
  }

  // A temporary name left by an interrupted change would be taken for a disc's file.
  std::optional<FileFailure> clearParkingPlaces() const {
    for (int disc = renumbering_.firstChanged(); disc <= renumbering_.lastChanged(); ++disc) {
      for (const DiscFile& file : kDiscFiles) {
        const std::string parked = folderOf(file) + file.parked(disc);
        if (const std::error_code error = Clear(parked)) return FileFailure{parked, error};
      }
    }
    return std::nullopt;
  }

  std::optional<FileFailure> rename(const std::string& from, const std::string& to) {
    const std::error_code error = MoveFileTo(from, to, Replace::No);
    if (IsMissing(error)) return std::nullopt;  // the disc has no such file
    if (error) return FileFailure{from, error};
    journal_.noteRename(from, to);
    return std::nullopt;
  }

  std::optional<FileFailure> parkMovedFiles() {
    for (int disc = renumbering_.firstChanged(); disc <= renumbering_.lastChanged(); ++disc) {
      if (renumbering_.newIndex(disc) == disc) continue;
      for (const DiscFile& file : kDiscFiles) {
        const std::string folder = folderOf(file);
        if (auto failure = rename(folder + file.name(disc), folder + file.parked(disc))) {
          return failure;
        }
      }
    }
    return std::nullopt;
  }

  std::optional<FileFailure> placeParkedFiles() {
    for (int disc = renumbering_.firstChanged(); disc <= renumbering_.lastChanged(); ++disc) {
      const std::optional<int> target = renumbering_.newIndex(disc);
      if (!target || *target == disc) continue;
      for (const DiscFile& file : kDiscFiles) {
        const std::string folder = folderOf(file);
        if (auto failure = rename(folder + file.parked(disc), folder + file.name(*target))) {
          return failure;
        }
      }
    }
    return std::nullopt;
  }

  std::optional<FileFailure> write(const std::string& file, const Lines& lines) {
    const std::string kept = KeptName(file);
    if (const std::error_code error = Clear(kept)) return FileFailure{kept, error};
    if (::link(file.c_str(), kept.c_str()) != 0) {
      return FileFailure{kept, std::error_code(errno, std::generic_category())};
    }
    if (const std::error_code error = WriteCatalogFile(file, lines)) {
      DeleteFileAt(kept);
      return FileFailure{file, error};
    }
    journal_.noteWrite(file);
    return std::nullopt;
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
      if (auto failure = write(file, renumbered)) return failure;
    }
    return std::nullopt;
  }

  // The removed disc's files were parked; now that the change holds, they go.
  std::optional<FileFailure> deleteRemovedFiles() const {
    std::optional<FileFailure> failure;
    for (int disc = renumbering_.firstChanged(); disc <= renumbering_.lastChanged(); ++disc) {
      if (renumbering_.newIndex(disc)) continue;
      for (const DiscFile& file : kDiscFiles) {
        const std::string parked = folderOf(file) + file.parked(disc);
        const std::error_code error = DeleteFileAt(parked);
        if (error && !IsMissing(error) && !failure) failure = FileFailure{parked, error};
      }
    }
    return failure;
  }

  std::string catalogFolder_;
  std::string photoFolder_;
  const DiscRenumbering& renumbering_;
  int categoryCount_;
  Journal journal_;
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
