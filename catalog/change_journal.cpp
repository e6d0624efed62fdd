// The journal of a change to several catalog files, and the settling of one a killed run left.
//
// The journal is a small text file naming the change's files, written beside, flushed to the disk
// and renamed into place before the first file changes. Its state is in its name: the number of
// rename batches done, advanced before each batch but the first, and "holds" once every file is
// in place. Until it holds the change is taken back: the rewritten files get their kept selves
// back, the batches are undone from the one under way down to the first (a rename was done when
// its target is there), the state going down with them, and the new files go. Once it holds, only
// the kept copies and the dropped files remain to be removed.

#include "catalog/change_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <utility>

#include "catalog/catalog_files.h"
#include "common/file_descriptor.h"
#include "common/fresh_file.h"
#include "common/path_text.h"

namespace spinfolio {
namespace {

constexpr char kJournalHeader[] = "spinfolio-change 1";
// The journal's last line: a journal without it is not whole.
constexpr char kJournalEnd[] = "end";
constexpr char kHoldsState[] = "holds";
// The journal's temporary while it is written.
constexpr char kJournalTemporary[] = ".change.~new";
// No change has more rename batches: the states a journal can be found in are few.
constexpr std::size_t kMostBatches = 4;
// The temporary under which a catalog file is written before it replaces its target
// (common/replacing_file.h); a kill mid-write leaves it behind.
constexpr char kWritingSuffix[] = ".~writing";

std::string KeptName(const std::string& path) { return path + ".undo"; }

std::error_code ErrorOf(std::errc reason) { return std::make_error_code(reason); }

// Deletes what stands at the path, if anything; never follows a link.
std::error_code Clear(const std::string& path) {
  if (!PathExists(path)) return {};
  return DeleteFileAt(path);
}

std::error_code SyncPath(const std::string& path, int flags) {
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | flags));
  if (!fd.valid()) return LastSystemError();
  return ::fsync(fd.get()) == 0 ? std::error_code{} : LastSystemError();
}

std::error_code SyncFolder(const std::string& folder) {
  return SyncPath(WithoutTrailingSlash(folder), O_DIRECTORY);
}

std::string Hex(const std::string& bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    if (error != std::errc{} || end != text.data() + i + 2) return std::nullopt;
    bytes += static_cast<char>(value);
  }
  return bytes;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// A plain name in its folder: no path, no way out of the folder.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::optional<bool> FolderCode(std::string_view code) {
  if (code == "c") return false;
  if (code == "p") return true;
  return std::nullopt;
}

std::string FileText(const ChangedFile& file) { return (file.inPhotos ? "p " : "c ") + file.name; }

// A journal as it was read back.
struct Journal {
  std::string photoFolder;
  ChangePlan plan;
};

std::optional<Journal> ParseJournal(const Lines& lines) {
  if (lines.size() < 3 || lines.front() != kJournalHeader || lines.back() != kJournalEnd) {
    return std::nullopt;
  }
  Journal journal;
  const std::vector<std::string_view> photos = Words(lines[1]);
  if (photos.size() != 2 || photos[0] != "photos") return std::nullopt;
  std::optional<std::string> photoFolder = FromHex(photos[1]);
  if (!photoFolder) return std::nullopt;
  journal.photoFolder = std::move(*photoFolder);
  ChangePlan& plan = journal.plan;
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    const std::vector<std::string_view> words = Words(lines[i]);
    if (words.size() == 5 && words[0] == "rename") {
      std::size_t batch = 0;
      const auto [end, error] =
          std::from_chars(words[1].data(), words[1].data() + words[1].size(), batch);
      const std::optional<bool> inPhotos = FolderCode(words[2]);
      if (error != std::errc{} || end != words[1].data() + words[1].size() || !inPhotos ||
          !IsPlainName(words[3]) || !IsPlainName(words[4]) || batch > plan.batches.size() ||
          batch >= kMostBatches) {
        return std::nullopt;
      }
      if (batch == plan.batches.size()) plan.batches.emplace_back();
      plan.batches[batch].push_back({{*inPhotos, std::string(words[3])}, std::string(words[4])});
      continue;
    }
    if (words.size() != 3) return std::nullopt;
    const std::optional<bool> inPhotos = FolderCode(words[1]);
    if (!inPhotos || !IsPlainName(words[2])) return std::nullopt;
    ChangedFile file{*inPhotos, std::string(words[2])};
    if (words[0] == "create") {
      plan.created.push_back(std::move(file));
    } else if (words[0] == "rewrite") {
      plan.rewritten.push_back(std::move(file));
    } else if (words[0] == "drop") {
      plan.dropped.push_back(std::move(file));
    } else {
      return std::nullopt;
    }
  }
  return journal;
}

std::string JournalName(const std::string& state) { return kChangeJournalPrefix + state; }

std::error_code RenameJournal(const std::string& folder, const std::string& from,
                              const std::string& to) {
  if (::rename((folder + JournalName(from)).c_str(), (folder + JournalName(to)).c_str()) != 0) {
    return LastSystemError();
  }
  return {};
}

// The state of the journal standing in the folder; nullopt when there is none.
std::optional<std::string> FindJournalState(const std::string& folder) {
  if (PathExists(folder + JournalName(kHoldsState))) return kHoldsState;
  for (std::size_t batch = 0; batch < kMostBatches; ++batch) {
    if (PathExists(folder + JournalName(std::to_string(batch)))) return std::to_string(batch);
  }
  return std::nullopt;
}

std::optional<std::size_t> BatchesDone(const std::string& state) {
  std::size_t done = 0;
  const auto [end, error] = std::from_chars(state.data(), state.data() + state.size(), done);
  if (error != std::errc{} || end != state.data() + state.size()) return std::nullopt;
  return done;
}

// Puts the files of a change back or finishes it, by what its journal says.
class Settling {
 public:
  Settling(std::string catalogFolder, std::string photoFolder, const ChangePlan& plan)
      : catalogFolder_(std::move(catalogFolder)),
        photoFolder_(std::move(photoFolder)),
        plan_(plan) {}

  std::string pathOf(const ChangedFile& file) const {
    return (file.inPhotos ? photoFolder_ : catalogFolder_) + file.name;
  }

  // The journal says `underWay`: the batches below it were completed, that one may have been
  // started. Each batch undone lowers the state before the one below is touched, so that a
  // take-back cut short is taken up where it stopped.
  std::optional<FileFailure> takeBack(std::size_t underWay) {
    for (const ChangedFile& file : plan_.rewritten) {
      const std::string path = pathOf(file);
      const std::string kept = KeptName(path);
      if (PathExists(kept)) {
        note(path, MoveFileTo(kept, path, Replace::Yes));
        // Both names of one file: the rename leaves them both.
        if (PathExists(kept)) note(kept, DeleteFileAt(kept));
      }
      note(path + kWritingSuffix, Clear(path + kWritingSuffix));
    }
    if (failure_) return std::move(failure_);
    for (std::size_t batch = std::min(underWay + 1, plan_.batches.size()); batch-- > 0;) {
      if (batch < underWay) {
        const std::string state = std::to_string(batch);
        if (const std::error_code error =
                RenameJournal(catalogFolder_, std::to_string(underWay), state)) {
          return FileFailure{catalogFolder_ + JournalName(state), error};
        }
        underWay = batch;
      }
      const std::vector<FileRename>& renames = plan_.batches[batch];
      for (auto rename = renames.rbegin(); rename != renames.rend(); ++rename) {
        const std::string from = pathOf(rename->from);
        const std::string to = pathOf({rename->from.inPhotos, rename->to});
        // A rename that was done left its source free; whatever else stands at both stays.
        if (PathExists(to) && !PathExists(from)) note(to, MoveFileTo(to, from, Replace::No));
      }
      // A rename that cannot be undone keeps the state where it is.
      if (failure_) return std::move(failure_);
    }
    for (const ChangedFile& file : plan_.created) {
      const std::string path = pathOf(file);
      note(path, Clear(path));
      note(path + kWritingSuffix, Clear(path + kWritingSuffix));
    }
    if (failure_) return std::move(failure_);
    return removeJournal(std::to_string(underWay));
  }

  std::optional<FileFailure> finish() {
    for (const ChangedFile& file : plan_.rewritten) {
      const std::string kept = KeptName(pathOf(file));
      note(kept, Clear(kept));
    }
    for (const ChangedFile& file : plan_.dropped) note(pathOf(file), Clear(pathOf(file)));
    if (failure_) return std::move(failure_);
    return removeJournal(kHoldsState);
  }

 private:
  // Every step is tried; the first failure is the one told.
  void note(const std::string& path, std::error_code error) {
    if (error && !failure_) failure_ = FileFailure{path, error};
  }

  std::optional<FileFailure> removeJournal(const std::string& state) const {
    const std::string journal = catalogFolder_ + JournalName(state);
    if (const std::error_code error = Clear(journal)) return FileFailure{journal, error};
    // Gone for good before the command says it is done.
    if (const std::error_code error = SyncFolder(catalogFolder_)) {
      return FileFailure{catalogFolder_, error};
    }
    return std::nullopt;
  }

  std::string catalogFolder_;
  std::string photoFolder_;
  const ChangePlan& plan_;
  std::optional<FileFailure> failure_;
};

}  // namespace

std::string JournalText(const std::string& photoFolder, const ChangePlan& plan) {
  std::string text = std::string(kJournalHeader) + "\n";
  text += "photos " + Hex(photoFolder) + "\n";
  for (std::size_t batch = 0; batch < plan.batches.size(); ++batch) {
    for (const FileRename& rename : plan.batches[batch]) {
      text +=
          "rename " + std::to_string(batch) + " " + FileText(rename.from) + " " + rename.to + "\n";
    }
  }
  for (const ChangedFile& file : plan.created) text += "create " + FileText(file) + "\n";
  for (const ChangedFile& file : plan.rewritten) text += "rewrite " + FileText(file) + "\n";
  for (const ChangedFile& file : plan.dropped) text += "drop " + FileText(file) + "\n";
  return text + kJournalEnd + "\n";
}

std::optional<FileFailure> SettleInterruptedChange(const std::string& catalogFolder) {
  // A journal that was being written when the run ended never stood: nothing had changed.
  const std::string temporary = catalogFolder + kJournalTemporary;
  if (const std::error_code error = Clear(temporary)) return FileFailure{temporary, error};
  const std::optional<std::string> state = FindJournalState(catalogFolder);
  if (!state) return std::nullopt;
  const std::string path = catalogFolder + JournalName(*state);
  const std::optional<Lines> lines = ReadLines(path);
  if (!lines) return FileFailure{path, ErrorOf(std::errc::io_error)};
  const std::optional<Journal> journal = ParseJournal(*lines);
  if (!journal) return FileFailure{path, ErrorOf(std::errc::illegal_byte_sequence)};
  Settling settling(catalogFolder, journal->photoFolder, journal->plan);
  if (*state == kHoldsState) return settling.finish();
  return settling.takeBack(*BatchesDone(*state));
}

JournaledChange::JournaledChange(std::string catalogFolder, std::string photoFolder)
    : catalogFolder_(std::move(catalogFolder)), photoFolder_(std::move(photoFolder)) {}

JournaledChange::~JournaledChange() {
  // A failure here stays in the journal, which the next start settles.
  if (open_) rollBack();
}

std::string JournaledChange::pathOf(const ChangedFile& file) const {
  return (file.inPhotos ? photoFolder_ : catalogFolder_) + file.name;
}

std::optional<FileFailure> JournaledChange::begin(ChangePlan plan) {
  if (auto failure = SettleInterruptedChange(catalogFolder_)) return failure;
  if (plan.batches.size() > kMostBatches) {
    return FileFailure{catalogFolder_, ErrorOf(std::errc::invalid_argument)};
  }
  plan_ = std::move(plan);
  std::vector<std::string> inTheWay;
  if (!plan_.batches.empty()) {
    for (const FileRename& rename : plan_.batches.front()) {
      inTheWay.push_back(pathOf({rename.from.inPhotos, rename.to}));
    }
  }
  for (const ChangedFile& file : plan_.created) inTheWay.push_back(pathOf(file));
  for (const ChangedFile& file : plan_.rewritten) inTheWay.push_back(KeptName(pathOf(file)));
  for (const std::string& path : inTheWay) {
    if (const std::error_code error = Clear(path)) return FileFailure{path, error};
  }

  const std::string temporary = catalogFolder_ + kJournalTemporary;
  const std::string journal = catalogFolder_ + JournalName("0");
  const std::string text = JournalText(photoFolder_, plan_);
  FileDescriptor file = CreateFreshFile(temporary, 0600);
  if (!file.valid()) return FileFailure{temporary, LastSystemError()};
  std::error_code error;
  if (!WriteFully(file.get(), text.data(), text.size()) || ::fsync(file.get()) != 0) {
    error = LastSystemError();
  }
  if (const std::error_code closed = file.close(); !error) error = closed;
  if (!error && ::rename(temporary.c_str(), journal.c_str()) != 0) error = LastSystemError();
  if (error) {
    ::unlink(temporary.c_str());
    return FileFailure{journal, error};
  }
  batchUnderWay_ = 0;
  open_ = true;
  // The journal must be on the disk before the first file changes.
  if (const std::error_code synced = SyncFolder(catalogFolder_)) {
    rollBack();
    return FileFailure{catalogFolder_, synced};
  }
  return std::nullopt;
}

std::optional<FileFailure> JournaledChange::renameAll() {
  for (std::size_t batch = 0; batch < plan_.batches.size(); ++batch) {
    if (batch > batchUnderWay_) {
      const std::string state = std::to_string(batch);
      if (const std::error_code error =
              RenameJournal(catalogFolder_, std::to_string(batchUnderWay_), state)) {
        return FileFailure{catalogFolder_ + JournalName(state), error};
      }
      batchUnderWay_ = batch;
      if (const std::error_code error = SyncFolder(catalogFolder_)) {
        return FileFailure{catalogFolder_, error};
      }
    }
    for (const FileRename& rename : plan_.batches[batch]) {
      const std::string from = pathOf(rename.from);
      const std::string to = pathOf({rename.from.inPhotos, rename.to});
      // Only a file moves: a missing one, or anything else under its name, stays.
      if (!FileExists(from)) continue;
      if (const std::error_code error = MoveFileTo(from, to, Replace::No)) {
        // Name the file in the way when there is one, else the file that would not move.
        return FileFailure{error == std::errc::file_exists ? to : from, error};
      }
    }
  }
  return std::nullopt;
}

std::optional<FileFailure> JournaledChange::keep(const ChangedFile& file) {
  const std::string path = pathOf(file);
  const bool keepsOldSelf =
      std::find(plan_.rewritten.begin(), plan_.rewritten.end(), file) != plan_.rewritten.end();
  if (keepsOldSelf && ::link(path.c_str(), KeptName(path).c_str()) != 0) {
    return FileFailure{KeptName(path), LastSystemError()};
  }
  return std::nullopt;
}

std::optional<FileFailure> JournaledChange::write(const ChangedFile& file, const Lines& lines) {
  if (auto failure = keep(file)) return failure;
  const std::string path = pathOf(file);
  if (const std::error_code error = WriteCatalogFile(path, lines)) {
    return FileFailure{path, error};
  }
  return std::nullopt;
}

JournaledChange::Commit JournaledChange::commit() {
  // The journal must not say "holds" before what it vouches for is on the disk.
  std::vector<std::string> written;
  for (const ChangedFile& file : plan_.created) written.push_back(pathOf(file));
  for (const ChangedFile& file : plan_.rewritten) written.push_back(pathOf(file));
  std::optional<FileFailure> failure;
  for (const std::string& path : written) {
    if (!FileExists(path)) continue;
    if (const std::error_code error = SyncPath(path, 0)) {
      failure = FileFailure{path, error};
      break;
    }
  }
  for (const std::string& folder : {catalogFolder_, photoFolder_}) {
    if (failure || folder.empty() || !FolderExists(folder)) continue;
    if (const std::error_code error = SyncFolder(folder)) failure = FileFailure{folder, error};
  }
  if (!failure) {
    if (const std::error_code error =
            RenameJournal(catalogFolder_, std::to_string(batchUnderWay_), kHoldsState)) {
      failure = FileFailure{catalogFolder_ + JournalName(kHoldsState), error};
    }
  }
  if (failure) {
    rollBack();
    return {false, std::move(failure)};
  }
  // From here on the change holds, whatever else fails; its clean-up follows the note on disk.
  open_ = false;
  if (const std::error_code error = SyncFolder(catalogFolder_)) {
    return {true, FileFailure{catalogFolder_, error}};
  }
  return {true, Settling(catalogFolder_, photoFolder_, plan_).finish()};
}

std::optional<FileFailure> JournaledChange::rollBack() {
  if (!open_) return std::nullopt;
  open_ = false;
  return Settling(catalogFolder_, photoFolder_, plan_).takeBack(batchUnderWay_);
}

}  // namespace spinfolio
