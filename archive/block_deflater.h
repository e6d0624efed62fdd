#pragma once

#include <zlib.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace spinfolio::archive {

/// The container bytes are compressed in blocks of this size, one block per worker at a time.
inline constexpr std::size_t kDeflateBlockSize = 256 * 1024;
/// Deflate looks back at most this far, so a block primed with it compresses as if it were not
/// cut from the bytes before it.
inline constexpr std::size_t kDeflateWindowSize = 32 * 1024;
static_assert(kDeflateBlockSize >= kDeflateWindowSize);

/// Compresses a byte stream into raw deflate data on worker threads, in order. The stream is
/// cut into blocks; each block starts from the 32 KiB before it as its dictionary and ends on a
/// byte boundary (a sync flush), the last one with the final block, so the pieces joined make
/// one deflate stream that any inflater reads, about as small as one compressed in one go.
/// Memory stays bounded: a fixed number of blocks is in flight, and a caller that gets ahead
/// waits for the oldest to be compressed and handed on.
class BlockDeflater {
 public:
  /// Receives the compressed bytes in order, on the caller's thread; false stops the stream.
  using Sink = std::function<bool(const unsigned char* bytes, std::size_t size)>;

  /// level as zlib takes it (-1 default, 0 stored ... 9 best); workers 0 chooses by the cores.
  BlockDeflater(int level, Sink sink, int workers = 0);
  BlockDeflater(const BlockDeflater&) = delete;
  BlockDeflater& operator=(const BlockDeflater&) = delete;
  /// Stops the workers; blocks not yet handed on are dropped.
  ~BlockDeflater();

  /// Z_OK, or zlib's code when a compressor could not be set up.
  int setUpResult() const { return setUp_; }
  /// Takes the next bytes; false once the sink or a compression failed.
  bool write(const void* bytes, std::size_t size);
  /// Compresses what is left with the end of the stream and hands everything on; false as write.
  bool finish();
  /// Why the compression failed, when it was not the sink.
  std::error_code failure() const { return failure_; }
  /// The Adler-32 checksum of every byte taken.
  std::uint32_t adler() const { return static_cast<std::uint32_t>(adler_); }

 private:
  enum class State { Free, Filling, Queued, Done };
  struct Block {
    std::unique_ptr<unsigned char[]> input;  // dictionary, then data
    std::size_t dictionarySize = 0;
    std::size_t size = 0;
    bool last = false;
    State state = State::Free;
    std::vector<unsigned char> output;
    std::size_t outputSize = 0;
    uLong adler = 1;
    int code = Z_OK;
  };
  struct Compressor {
    z_stream stream{};
    bool ready = false;
  };

  void work(Compressor& compressor);
  static void compress(Block& block, z_stream& stream);
  // Queues the filling block; with more to come, takes the next one, its dictionary copied.
  bool submit(bool last);
  // Hands on the blocks compressed, in order; with wait, every block queued.
  bool handOn(bool wait);
  // Waits for a free block, handing on the oldest ones meanwhile; -1 after a failure.
  int takeFreeBlock();
  bool fail(std::error_code reason);

  Sink sink_;
  int setUp_ = Z_OK;
  std::vector<Block> blocks_;
  std::unique_ptr<unsigned char[]> window_;  // the last window of the block queued last
  std::vector<std::unique_ptr<Compressor>> compressors_;
  std::deque<int> queued_;  // for the workers
  std::deque<int> order_;   // every block submitted and not yet handed on, oldest first
  int filling_ = -1;
  bool failed_ = false;
  std::error_code failure_;
  uLong adler_ = 1;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace spinfolio::archive
