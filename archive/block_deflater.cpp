#include "archive/block_deflater.h"

#include <algorithm>
#include <cstring>

namespace spinfolio::archive {
namespace {

// Two blocks per worker keep the workers busy while the caller fills and hands on the others.
constexpr int kBlocksPerWorker = 2;
constexpr int kMaxWorkers = 4;

int WorkerCount(int asked) {
  if (asked > 0) return asked;
  const auto cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, kMaxWorkers);
}

}  // namespace

BlockDeflater::BlockDeflater(int level, Sink sink, int workers) : sink_(std::move(sink)) {
  const int count = WorkerCount(workers);
  for (int i = 0; i < count; ++i) {
    auto compressor = std::make_unique<Compressor>();
    // Raw deflate: the caller writes the zlib header and the checksum around the pieces.
    setUp_ = deflateInit2(&compressor->stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    if (setUp_ != Z_OK) return;
    compressor->ready = true;
    compressors_.push_back(std::move(compressor));
  }
  blocks_.resize(static_cast<std::size_t>(count * kBlocksPerWorker + 1));
  for (Block& block : blocks_) {
    block.input = std::make_unique<unsigned char[]>(kDeflateWindowSize + kDeflateBlockSize);
  }
  window_ = std::make_unique<unsigned char[]>(kDeflateWindowSize);
  filling_ = 0;
  blocks_.front().state = State::Filling;
  for (auto& compressor : compressors_) {
    try {
      workers_.emplace_back([this, &compressor = *compressor] { work(compressor); });
    } catch (const std::system_error&) {
      // The workers already running do the work; without any, nothing can be compressed.
      if (workers_.empty()) setUp_ = Z_MEM_ERROR;
      break;
    }
  }
}

BlockDeflater::~BlockDeflater() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  for (auto& compressor : compressors_) {
    if (compressor->ready) deflateEnd(&compressor->stream);
  }
}

void BlockDeflater::work(Compressor& compressor) {
  for (;;) {
    int index = -1;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
      if (stopping_) return;
      index = queued_.front();
      queued_.pop_front();
    }
    Block& block = blocks_[static_cast<std::size_t>(index)];
    compress(block, compressor.stream);
    {
      const std::lock_guard lock(mutex_);
      block.state = State::Done;
    }
    changed_.notify_all();
  }
}

void BlockDeflater::compress(Block& block, z_stream& stream) {
  deflateReset(&stream);
  block.code = block.dictionarySize > 0
                   ? deflateSetDictionary(&stream, block.input.get(),
                                          static_cast<uInt>(block.dictionarySize))
                   : Z_OK;
  if (block.code != Z_OK) return;
  unsigned char* data = block.input.get() + block.dictionarySize;
  block.adler = adler32(1, data, static_cast<uInt>(block.size));
  stream.next_in = data;
  stream.avail_in = static_cast<uInt>(block.size);
  const std::size_t bound = deflateBound(&stream, block.size) + 16;
  if (block.output.size() < bound) block.output.resize(bound);
  const int flush = block.last ? Z_FINISH : Z_SYNC_FLUSH;
  block.outputSize = 0;
  int code = Z_OK;
  do {
    if (block.outputSize == block.output.size()) block.output.resize(block.output.size() * 2);
    stream.next_out = block.output.data() + block.outputSize;
    stream.avail_out = static_cast<uInt>(block.output.size() - block.outputSize);
    code = deflate(&stream, flush);
    block.outputSize = block.output.size() - stream.avail_out;
  } while (code == Z_OK && (block.last || stream.avail_out == 0));
  // A sync flush that found nothing more to do reports that no progress was possible.
  const bool ended = block.last ? code == Z_STREAM_END : code == Z_OK || code == Z_BUF_ERROR;
  block.code = ended ? Z_OK : code;
}

bool BlockDeflater::fail(std::error_code reason) {
  failed_ = true;
  failure_ = reason;
  return false;
}

bool BlockDeflater::handOn(bool wait) {
  while (!order_.empty() && !failed_) {
    const int index = order_.front();
    Block& block = blocks_[static_cast<std::size_t>(index)];
    {
      std::unique_lock lock(mutex_);
      if (!wait && block.state != State::Done) return true;
      changed_.wait(lock, [&block] { return block.state == State::Done; });
    }
    if (block.code != Z_OK) {
      return fail(std::make_error_code(block.code == Z_MEM_ERROR ? std::errc::not_enough_memory
                                                                 : std::errc::io_error));
    }
    if (!sink_(block.output.data(), block.outputSize)) {
      failed_ = true;  // the sink knows why
      return false;
    }
    adler_ = adler32_combine(adler_, block.adler, static_cast<z_off_t>(block.size));
    order_.pop_front();
    const std::lock_guard lock(mutex_);
    block.state = State::Free;
  }
  return !failed_;
}

int BlockDeflater::takeFreeBlock() {
  for (;;) {
    if (!handOn(false)) return -1;
    std::unique_lock lock(mutex_);
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
      if (blocks_[i].state == State::Free) return static_cast<int>(i);
    }
    // Every block is in flight: the oldest one is the next to hand on.
    const Block& oldest = blocks_[static_cast<std::size_t>(order_.front())];
    changed_.wait(lock, [&oldest] { return oldest.state == State::Done; });
  }
}

bool BlockDeflater::submit(bool last) {
  Block& block = blocks_[static_cast<std::size_t>(filling_)];
  block.last = last;
  {
    const std::lock_guard lock(mutex_);
    block.state = State::Queued;
    queued_.push_back(filling_);
  }
  order_.push_back(filling_);
  changed_.notify_all();
  filling_ = -1;
  if (last) return handOn(true);

  // Only a full block is ever followed by another, so its last window is all data. It is kept
  // aside first: waiting for a free block may hand this one on and give it out again.
  std::memcpy(window_.get(),
              block.input.get() + block.dictionarySize + block.size - kDeflateWindowSize,
              kDeflateWindowSize);
  const int next = takeFreeBlock();
  if (next < 0) return false;
  Block& fresh = blocks_[static_cast<std::size_t>(next)];
  std::memcpy(fresh.input.get(), window_.get(), kDeflateWindowSize);
  fresh.dictionarySize = kDeflateWindowSize;
  fresh.size = 0;
  fresh.state = State::Filling;
  filling_ = next;
  return true;
}

bool BlockDeflater::write(const void* bytes, std::size_t size) {
  if (failed_ || setUp_ != Z_OK || filling_ < 0) return false;
  const auto* from = static_cast<const unsigned char*>(bytes);
  while (size > 0) {
    // A full block is queued only once more bytes come, so the last one always holds data.
    if (blocks_[static_cast<std::size_t>(filling_)].size == kDeflateBlockSize && !submit(false)) {
      return false;
    }
    Block& block = blocks_[static_cast<std::size_t>(filling_)];
    const std::size_t piece = std::min(size, kDeflateBlockSize - block.size);
    std::memcpy(block.input.get() + block.dictionarySize + block.size, from, piece);
    block.size += piece;
    from += piece;
    size -= piece;
  }
  return true;
}

bool BlockDeflater::finish() {
  if (failed_ || setUp_ != Z_OK || filling_ < 0) return false;
  return submit(true);
}

}  // namespace spinfolio::archive
