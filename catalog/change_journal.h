#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/file_ops.h"
#include "common/text_file.h"

namespace spinfolio {

// A change to several catalog files at once (filing a disc, removing or reordering discs,
// removing or moving a category) is noted in a journal in the catalog folder before its first
// file changes, so that a run killed half way leaves enough behind for the next one to take the
// change back, or, once it holds, to finish it. The journal lives only while the command runs;
// its name is no catalog file's, so it is never packed.

/// The journal's name in the catalog folder is this + its state: "0", "1"... (the rename batches
/// done), or "holds". The state changes by renaming the journal, which needs no room on the disk,
/// so a change can always be taken back, even on a full disk.
inline constexpr char kChangeJournalPrefix[] = ".change.";

/// A file that a change touches: a name in the catalog folder or in the photo folder.
struct ChangedFile {
  bool inPhotos = false;
  std::string name;

  bool operator==(const ChangedFile&) const = default;
};

/// One file renamed; its folder is the same on both sides.
struct FileRename {
  ChangedFile from;
  std::string to;
};

/// What a change does to the files, in order: its renames, batch after batch; then its new and
/// rewritten files. Within a batch every target is free when the batch starts, no name is both a
/// source and a target, and a rename whose source is not there is skipped: so a rename of the
/// batch under way was done exactly when its target is there.
struct ChangePlan {
  std::vector<std::vector<FileRename>> batches;
  std::vector<ChangedFile> created;    // made new; taken back by removing them
  std::vector<ChangedFile> rewritten;  // replaced whole; each keeps its old self as "<name>.undo"
  std::vector<ChangedFile> dropped;    // removed once the change holds
};

/// A journaled change of the catalog files. Dropped unfinished, it takes the change back.
class JournaledChange {
 public:
  /// photoFolder may be empty when the change touches no photo.
  JournaledChange(std::string catalogFolder, std::string photoFolder);
  JournaledChange(const JournaledChange&) = delete;
  JournaledChange& operator=(const JournaledChange&) = delete;
  ~JournaledChange();

  /// Settles a change that an earlier command left unfinished, removes what stands in the way of
  /// the plan (files at the first batch's targets and at the new files' names, kept copies of the
  /// rewritten files), then writes the journal. A failure changes no catalog file.
  std::optional<FileFailure> begin(ChangePlan plan);
  /// Carries out the renames; a batch done is noted in the journal before the next starts.
  std::optional<FileFailure> renameAll();
  /// Writes one of the plan's new or rewritten files; a rewritten one keeps its old self.
  std::optional<FileFailure> write(const ChangedFile& file, const Lines& lines);
  /// Keeps the old self of a rewritten file that the caller then replaces at pathOf(file).
  std::optional<FileFailure> keep(const ChangedFile& file);
  /// Makes the new files and the folders durable, notes that the change holds, then removes the
  /// kept copies, the dropped files and the journal. A failure before the note takes the change
  /// back (the result then says so); one after it is of the clean-up only.
  struct Commit {
    bool holds = false;
    std::optional<FileFailure> failure;
  };
  Commit commit();
  /// Takes back whatever the change did and removes the journal; a failure leaves the journal
  /// for the next start.
  std::optional<FileFailure> rollBack();

  std::string pathOf(const ChangedFile& file) const;

 private:
  std::string catalogFolder_;
  std::string photoFolder_;
  ChangePlan plan_;
  std::size_t batchUnderWay_ = 0;  // the journal's state while the renames run
  bool open_ = false;  // the journal stands and the change is neither complete nor taken back
};

/// Finds the journal of a change that a killed run (or a failed take-back) left in the catalog
/// folder and takes the change back, or completes it when it already held. Nothing to do without
/// a journal. A failure leaves the journal in place.
std::optional<FileFailure> SettleInterruptedChange(const std::string& catalogFolder);

/// The journal's text, for the tests of the settling.
std::string JournalText(const std::string& photoFolder, const ChangePlan& plan);

}  // namespace spinfolio
