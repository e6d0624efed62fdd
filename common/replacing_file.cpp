/*
 * Replaces a file as a whole: bytes go through a 1 MiB buffer into a fresh temporary in the same
 * folder, named after the target with .~writing appended, and commit renames it over the target.
 * The first failure is kept and the temporary deleted, after which writes do nothing; the
 * destructor deletes a temporary that was never committed.
 */
#include "common/replacing_file.h"

#include <unistd.h>

#include "common/fresh_file.h"

namespace spinfolio {
namespace {

// Large enough that a write call costs little against the bytes it carries.
constexpr std::size_t kBufferSize = 1 << 20;

}  // namespace

ReplacingFile::ReplacingFile(int folderFd, std::string name)
    : folderFd_(folderFd), name_(std::move(name)), temporary_(name_ + ".~writing") {
  file_ = CreateFreshFileAt(folderFd_, temporary_);
  if (!file_.valid()) {
    error_ = LastSystemError();
    return;
  }
  temporaryMade_ = true;
  buffer_.reserve(kBufferSize);
}

ReplacingFile::~ReplacingFile() { removeTemporary(); }

void ReplacingFile::write(std::string_view bytes) {
  if (error_ || committed_) return;
  if (buffer_.size() + bytes.size() > kBufferSize) flush();
  // A chunk at least a buffer long goes straight to the file after the buffer is flushed, so the
  // order of bytes is kept.
  if (bytes.size() >= kBufferSize) {
    if (!error_ && !WriteFully(file_.get(), bytes.data(), bytes.size())) fail(LastSystemError());
    return;
  }
  buffer_.append(bytes);
}

void ReplacingFile::flush() {
  if (error_ || buffer_.empty()) return;
  if (!WriteFully(file_.get(), buffer_.data(), buffer_.size())) fail(LastSystemError());
  buffer_.clear();
}

void ReplacingFile::fail(std::error_code error) {
  if (!error_) error_ = error;
  removeTemporary();
}

void ReplacingFile::removeTemporary() {
  if (!temporaryMade_) return;
  temporaryMade_ = false;
  file_.close();
  ::unlinkat(folderFd_, temporary_.c_str(), 0);
}

std::error_code ReplacingFile::commit() {
  if (committed_) return {};
  flush();
  if (error_) return error_;
  if (const std::error_code closed = file_.close()) {
    fail(closed);
    return error_;
  }
  if (::renameat(folderFd_, temporary_.c_str(), folderFd_, name_.c_str()) != 0) {
    fail(LastSystemError());
    return error_;
  }
  // Cleared so that the destructor does not unlink the temporary name, which no longer holds this
  // file.
  temporaryMade_ = false;
  committed_ = true;
  return {};
}

}  // namespace spinfolio
