/*
 * Creates and writes files on one thread of its own, fed through a queue of tasks under one mutex.
 * A task either starts a file, carries bytes in one of a fixed set of buffers, or is empty and
 * only closes the open file. Callers copy their bytes into a free buffer and queue it; the thread
 * carries the tasks out in order and hands each buffer back afterwards. Only the first failure is
 * kept. The thread still drains the queue after a failure, so buffers come back and finish
 * returns.
 */
#include "archive/background_file_writer.h"

#include <fcntl.h>

#include <cstring>

#include "archive/zlib_stream.h"
#include "common/file_descriptor.h"
#include "common/fresh_file.h"

namespace spinfolio::archive {
namespace {

// Memory is bounded to this many chunks; a write that finds all of them queued waits for the
// thread to hand one back.
constexpr int kBufferCount = 8;

}  // namespace

BackgroundFileWriter::BackgroundFileWriter() {
  for (int i = 0; i < kBufferCount; ++i) {
    buffers_.push_back(std::make_unique<char[]>(kChunkSize));
    freeBuffers_.push_back(i);
  }
  thread_ = std::thread([this] { run(); });
}

// The last file is closed and checked before the thread is told to stop. run returns only on an
// empty queue, so stopping never drops a queued task.
BackgroundFileWriter::~BackgroundFileWriter() {
  finish();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundFileWriter::push(Task task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  changed_.notify_all();
}

void BackgroundFileWriter::startFile(std::string path, std::shared_ptr<ByteFilter> filter) {
  push({std::move(path), -1, 0, std::move(filter)});
}

void BackgroundFileWriter::write(std::string_view bytes) {
  while (!bytes.empty()) {
    int buffer = -1;
    {
      std::unique_lock lock(mutex_);
      // Blocks the caller while every buffer is still queued or being written.
      changed_.wait(lock, [this] { return !freeBuffers_.empty(); });
      buffer = freeBuffers_.back();
      freeBuffers_.pop_back();
    }
    // Bytes longer than a chunk are split over several tasks, each in its own buffer, queued in
    // order.
    const std::size_t size = std::min(bytes.size(), kChunkSize);
    std::memcpy(buffers_[static_cast<std::size_t>(buffer)].get(), bytes.data(), size);
    push({std::string(), buffer, size});
    bytes.remove_prefix(size);
  }
}

std::optional<FileWriteFailure> BackgroundFileWriter::finish() {
  // An empty path with buffer -1 makes carryOut close the open file and open none.
  push({});  // an empty task closes the current file
  std::unique_lock lock(mutex_);
  // busy_ covers a task already popped but not yet done; without it, finish could return while the
  // last close is still running.
  changed_.wait(lock, [this] { return tasks_.empty() && !busy_; });
  return failure_;
}

bool BackgroundFileWriter::failed() {
  const std::lock_guard lock(mutex_);
  return failure_.has_value();
}

bool BackgroundFileWriter::fail(const std::string& file, std::error_code reason) {
  const std::lock_guard lock(mutex_);
  if (!failure_) failure_ = FileWriteFailure{file, reason};
  return false;
}

bool BackgroundFileWriter::carryOut(Task& task, OpenFile& file) {
  const auto put = [&file](const char* bytes, std::size_t size) {
    if (file.filter == nullptr) return WriteFully(file.fd.get(), bytes, size);
    file.filtered.clear();
    file.filter->feed(std::string_view(bytes, size), file.filtered);
    return WriteFully(file.fd.get(), file.filtered.data(), file.filtered.size());
  };
  const bool writing = task.buffer >= 0;
  if (!writing) {
    // A new file, or the end: the open file is complete and its close is checked too.
    if (file.fd.valid()) {
      if (file.filter != nullptr) {
        file.filtered.clear();
        file.filter->finish(file.filtered);
        if (!WriteFully(file.fd.get(), file.filtered.data(), file.filtered.size())) {
          return fail(file.path, LastSystemError());
        }
      }
      if (const std::error_code error = file.fd.close()) return fail(file.path, error);
    }
    // On the closing task the filter is null, so the old file's filter is dropped here.
    file.filter = std::move(task.filter);
    if (task.path.empty()) return true;
    file.path = task.path;
    file.fd = CreateFreshFile(file.path);
    return file.fd.valid() || fail(file.path, LastSystemError());
  }
  const char* bytes = buffers_[static_cast<std::size_t>(task.buffer)].get();
  // Bytes that arrive with no file open are dropped and count as success.
  return !file.fd.valid() || put(bytes, task.size) || fail(file.path, LastSystemError());
}

void BackgroundFileWriter::run() {
  OpenFile file;
  bool healthy = true;  // after the first failure nothing more is written
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
      busy_ = true;
    }
    // Once a task has failed, tasks are still taken, so their buffers come back and the waits in
    // write and finish end.
    if (healthy) healthy = carryOut(task, file);
    {
      const std::lock_guard lock(mutex_);
      if (task.buffer >= 0) freeBuffers_.push_back(task.buffer);
      busy_ = false;
    }
    changed_.notify_all();
  }
}

}  // namespace spinfolio::archive
