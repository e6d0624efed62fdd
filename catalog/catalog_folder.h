#pragma once

#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include "common/file_descriptor.h"
#include "common/file_ops.h"

namespace spinfolio {

/// How a move of the catalog folder to another temp root ended.
struct FolderMove {
  bool moved = false;  // the folder, with all it holds, now lies under the new temp root
  /// Not moved: the file that could not be carried and why; the folder stays whole where it was.
  /// Moved: what of the old folder could not be removed, when something could not (the folder
  /// is then kept aside, so that it is never taken for a leftover).
  FileFailure failure;
};

/// The note a run keeps in its catalog folder: the archive the catalog belongs to, so that a
/// folder left behind by a run that did not end is saved into its own archive. Its name is no
/// catalog file's, so it is never packed.
inline constexpr char kArchiveNoteFile[] = ".archive";

/// The catalog folder of this run in the temp root: made new under a name that no other folder
/// has, or taken over from a run that ended without shutting down, and locked for as long as the
/// object lives (the system releases the lock when the process ends, however it ends), so that
/// no other copy of the program takes it for its own or for a leftover.
class CatalogFolder {
 public:
  /// Makes a folder private to the user in the temp root named baseName (ending in "/") or,
  /// when that name is taken, baseName with "_2", "_3"... before its "/", and locks it. The
  /// error tells why no folder could be made.
  std::error_code create(const std::string& tempRoot, const std::string& baseName);
  /// Takes over a leftover folder of the temp root; false when another copy holds it or it is
  /// no longer a folder.
  bool adopt(const std::string& tempRoot, const std::string& name);

  /// The folder's name in the temp root, ending in "/"; empty while none is held.
  const std::string& name() const { return name_; }
  /// Whether the folder is held and still there (a closing save removes it).
  bool exists() const;

  /// Puts the unpack mark into the folder before an unpack; the archive library removes it once
  /// the unpack has completed.
  std::error_code markUnpackPending() const;
  /// The folder holds the whole of what was unpacked into it: it is there and carries no
  /// unpack mark.
  bool unpackedWhole() const;
  /// Notes the archive the catalog belongs to; a failure only loses the note.
  void noteArchive(const std::string& archivePath) const;

  /// Moves the folder with every file in it under another temp root (made when missing), under
  /// its own name when that is free there, else a numbered one; the folder stays held. Every
  /// file moves or none does.
  FolderMove moveTo(const std::string& newTempRoot);

 private:
  std::string path() const { return tempRoot_ + name_; }
  bool lock(const std::string& path);
  FolderMove copyTo(const std::string& newTempRoot);

  std::string tempRoot_;
  std::string name_;
  FileDescriptor lock_;
};

/// A catalog folder that an earlier run of this user left in the temp root (it crashed, was
/// killed, or kept the folder because its last save failed).
struct LeftoverCatalog {
  std::string name;            // in the temp root, ending in "/"
  std::time_t lastChange = 0;  // the newest change of the folder and its files
  int discCount = 0;           // lines of its "plyty"
  bool unpackedWhole = true;   // false: its unpack never completed
  std::string archivePath;     // from its note; empty when it has none
};

/// The folders of earlier runs of this user in the temp root that no running copy holds, newest
/// first. Folders kept aside are not among them; folders that hold nothing but the run's own
/// marks (a run that ended before its unpack) are removed on the way.
std::vector<LeftoverCatalog> FindLeftoverCatalogs(const std::string& tempRoot);

/// A leftover folder moved aside to a name that says it was kept: its name + "-kept", or
/// "-kept2", "-kept3"... when that is taken. Such folders are never offered again.
struct KeptFolder {
  std::string name;  // the new name in the temp root, ending in "/"
  std::error_code error;
};
KeptFolder KeepAside(const std::string& tempRoot, const std::string& name);

}  // namespace spinfolio
