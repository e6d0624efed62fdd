// Removing and reordering discs: every moved disc's files are first parked under temporary
// names, then put at their new index, so no file is ever renamed over another disc's. Each step
// is noted, and a failure takes the noted steps back in reverse order.

#include "catalog/disc_order.h"

#include <array>
#include <utility>
#include <vector>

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

// A file the user marked read-only is not replaced, as with every catalog write.
std::error_code WriteCatalogFile(const std::string& file, const Lines& lines) {
  if (IsMarkedReadOnly(file)) return std::make_error_code(std::errc::permission_denied);
  return WriteLines(file, lines);
}

// The steps done so far, to be taken back when a later one fails.
class Journal {
 public:
  void noteRename(std::string from, std::string to) {
    renames_.push_back({std::move(from), std::move(to)});
  }
  void noteWrite(std::string file, Lines before) {
    writes_.push_back({std::move(file), std::move(before)});
  }

  // Files are written back first: they were written after every rename.
  void undo() const {
    for (auto write = writes_.rbegin(); write != writes_.rend(); ++write) {
      WriteLines(write->file, write->before);
    }
    for (auto rename = renames_.rbegin(); rename != renames_.rend(); ++rename) {
      MoveFileTo(rename->to, rename->from, Replace::No);
    }
  }

 private:
  struct Rename {
    std::string from;
    std::string to;
  };
  struct Write {
    std::string file;
    Lines before;
  };
  std::vector<Rename> renames_;
  std::vector<Write> writes_;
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
    if (!failure) failure = write(listFile, discList, *before);
    if (!failure) failure = renumberMembers();
    if (failure) {
      journal_.undo();
      return {std::nullopt, std::move(failure)};
    }
    return {std::move(discList), deleteRemovedFiles()};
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
        if (!PathExists(parked)) continue;
        if (const std::error_code error = DeleteFileAt(parked)) return FileFailure{parked, error};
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

  std::optional<FileFailure> write(const std::string& file, const Lines& lines, Lines before) {
    if (const std::error_code error = WriteCatalogFile(file, lines)) {
      return FileFailure{file, error};
    }
    journal_.noteWrite(file, std::move(before));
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
      if (auto failure = write(file, renumbered, std::move(*lines))) return failure;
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
