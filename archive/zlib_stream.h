#pragma once

#include <zlib.h>

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "archive/block_deflater.h"

namespace spinfolio::archive {

/// Streams work through buffers of this size, so memory does not grow with the data.
inline constexpr std::size_t kChunkSize = 16384;

/// Result codes beside zlib's own (Z_DATA_ERROR -3, Z_MEM_ERROR -4, ...): 0 success, -1 a read
/// or write error.
inline constexpr int kStreamOk = 0;
inline constexpr int kStreamIoError = -1;

/// Options of a compression that tests and the writer set.
struct DeflateOptions {
  /// Push the output to the disk while compressing and flush it before the end, so that a
  /// rename afterwards is safe.
  bool syncTarget = false;
  /// For tests: writing the compressed output fails once this many bytes were written.
  std::int64_t failAfterBytes = -1;
};

/// Compresses what is written to it into an open file as one zlib stream: a zlib header, the
/// deflate data that BlockDeflater makes on the cores in parallel, and the Adler-32 checksum.
class DeflateStream {
 public:
  DeflateStream(int targetFd, int level, const DeflateOptions& options = {});
  DeflateStream(const DeflateStream&) = delete;
  DeflateStream& operator=(const DeflateStream&) = delete;

  /// Z_OK, or zlib's code when the compressor could not be set up.
  int setUpResult() const { return deflater_.setUpResult(); }
  /// False on a write error; errno tells why. A failure may show only on a later call, as the
  /// bytes are compressed and written behind the caller.
  bool write(const void* bytes, std::size_t size);
  /// Ends the stream (and flushes the file when asked); false on a write error.
  bool finish();

 private:
  bool put(const unsigned char* bytes, std::size_t size);
  // Sets errno to the reason of the failure; always false.
  bool failed();

  int fd_;
  DeflateOptions options_;
  int level_;
  std::int64_t written_ = 0;
  std::int64_t pushedToDisk_ = 0;
  bool started_ = false;
  std::error_code writeError_;
  BlockDeflater deflater_;
};

/// Reads the decompressed bytes of a zlib stream from an open file. A thread of its own reads
/// and decompresses ahead into a few fixed buffers, so the caller's work on the bytes overlaps
/// the decompression and memory does not grow with the data.
class InflateStream {
 public:
  explicit InflateStream(int sourceFd);
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;
  /// Stops the decompression where it is.
  ~InflateStream();

  /// Up to size decompressed bytes; fewer only at the end of the stream or on a failure.
  std::size_t read(void* buffer, std::size_t size);
  /// The next decompressed bytes, at most size of them, without copying: the view stays valid
  /// until the next call. Empty only at the end of the stream or on a failure.
  std::string_view next(std::size_t size);
  /// 0 once the stream ended properly, -3 when the data are damaged or end too early, -1 on a
  /// read error, or zlib's code; meaningful once read gave fewer bytes than asked.
  int result() const;
  /// The system's reason of a read error.
  std::error_code ioError() const;

 private:
  static constexpr int kAheadBuffers = 4;
  static constexpr std::size_t kAheadSize = 64 * 1024;

  // On the decompressing thread: fills the buffers ahead of the reader until the stream ends.
  void run();
  // Decompresses the next piece into out; its size, 0 when nothing more comes.
  std::size_t inflateInto(unsigned char* out, std::size_t size);
  // Gives the buffer read back and waits for the next one; false at the end.
  bool advance();

  int fd_;
  // The decompressing thread's own.
  z_stream stream_{};
  bool initialised_ = false;
  int code_ = Z_OK;
  bool ended_ = false;
  std::error_code readError_;
  std::unique_ptr<unsigned char[]> in_;

  // Shared: the ring of buffers, filled in turn and read in the same order.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::unique_ptr<unsigned char[]> buffers_;
  std::array<std::size_t, kAheadBuffers> sizes_{};
  std::int64_t filled_ = 0;
  std::int64_t released_ = 0;
  bool done_ = false;
  bool stopping_ = false;
  int result_ = Z_OK;
  std::error_code ioError_;

  // The reader's own: the buffer it reads from.
  bool holding_ = false;
  const unsigned char* out_ = nullptr;
  std::size_t outStart_ = 0;
  std::size_t outEnd_ = 0;
  std::thread thread_;
};

/// Compresses the whole file source into a new file target as one zlib stream at the level
/// (-1 default, 0 stored ... 9 best). 0 on success, -1 on a read or write error, or zlib's code
/// when the compressor cannot be set up. ioError, when given, receives the system's reason.
int DeflateFile(const std::string& source, const std::string& target, int level,
                const DeflateOptions& options = {}, std::error_code* ioError = nullptr);

/// Decompresses the zlib stream in the file source into a new file target. 0 when the stream
/// ended properly, -3 when the data are damaged or end too early, -1 on a read or write error,
/// or zlib's code (-4, out of memory). What was decompressed before a failure stays in target.
int InflateFile(const std::string& source, const std::string& target,
                std::error_code* ioError = nullptr);

}  // namespace spinfolio::archive
