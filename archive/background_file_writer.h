#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "common/file_descriptor.h"

namespace spinfolio::archive {

/// A file that could not be created, written or closed, and the system's reason.
struct FileWriteFailure {
  std::string file;
  std::error_code reason;
};

/// Changes the bytes of one file on their way to it, on the writing thread.
class ByteFilter {
 public:
  virtual ~ByteFilter() = default;
  /// Appends to out what the next bytes of the file give.
  virtual void feed(std::string_view bytes, std::string& out) = 0;
  /// Appends to out what the end of the file gives.
  virtual void finish(std::string& out) = 0;
};

/// Creates and writes files on a thread of its own, so that unpacking decompresses while the
/// file system makes the many small files of a catalog. Memory stays bounded: the bytes wait in
/// a fixed number of buffers, and a caller that gets ahead waits for one to come free.
/// Files are created afresh, never through a link at their path. Every create, write and close
/// is checked: after the first failure nothing more is written, and finish tells which file
/// failed and why.
class BackgroundFileWriter {
 public:
  BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;
  /// Finishes every file handed over.
  ~BackgroundFileWriter();

  /// Closes the current file and creates (or empties) the one at path; later bytes go there,
  /// through the filter when one is given.
  void startFile(std::string path, std::shared_ptr<ByteFilter> filter = nullptr);
  /// Bytes for the current file; copied before the call returns.
  void write(std::string_view bytes);
  /// Returns once every file handed over is written and closed; the first failure, if any.
  std::optional<FileWriteFailure> finish();
  /// Whether a file has failed so far; the caller may stop handing over more.
  bool failed();

 private:
  struct Task {
    std::string path;  // not empty: start this file
    int buffer = -1;   // -1: no bytes
    std::size_t size = 0;
    std::shared_ptr<ByteFilter> filter = nullptr;  // of the file started
  };

  void run();
  void push(Task task);
  // The writing thread's open file.
  struct OpenFile {
    FileDescriptor fd;
    std::string path;
    std::shared_ptr<ByteFilter> filter;
    std::string filtered;  // what the filter gave, reused
  };
  // On the writing thread: carries out one task on the open file; false when it failed.
  bool carryOut(Task& task, OpenFile& file);
  // Remembers the first failure; always false.
  bool fail(const std::string& file, std::error_code reason);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Task> tasks_;
  std::vector<std::unique_ptr<char[]>> buffers_;
  std::vector<int> freeBuffers_;
  bool busy_ = false;
  bool stopping_ = false;
  std::optional<FileWriteFailure> failure_;
  std::thread thread_;
};

}  // namespace spinfolio::archive
