#pragma once

#include <fcntl.h>

#include <string>
#include <string_view>
#include <system_error>

#include "common/file_descriptor.h"

namespace spinfolio {

/// A file written whole under a temporary name beside its target ("<name>.~writing") and renamed
/// over the target once complete, so that a failed write (a full disk) leaves the old file whole,
/// and a link that stands at the target is replaced, never written through. Writes are buffered;
/// the first failure is kept and later writes do nothing. A file dropped without commit() leaves
/// the target as it was and its temporary removed.
class ReplacingFile {
 public:
  /// The file `name` in the open folder folderFd, which must outlive the object; with AT_FDCWD
  /// `name` is a path.
  ReplacingFile(int folderFd, std::string name);
  explicit ReplacingFile(std::string path) : ReplacingFile(AT_FDCWD, std::move(path)) {}
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();

  void write(std::string_view bytes);

  /// Writes what is buffered, closes the file and renames it over the target; the first failure
  /// of any step since the file was started. Later writes and commits do nothing.
  std::error_code commit();

 private:
  void flush();
  void fail(std::error_code error);
  void removeTemporary();

  int folderFd_;
  std::string name_;
  std::string temporary_;
  FileDescriptor file_;
  std::string buffer_;
  std::error_code error_;
  bool temporaryMade_ = false;  // the temporary is ours and still stands under its name
  bool committed_ = false;
};

}  // namespace spinfolio
