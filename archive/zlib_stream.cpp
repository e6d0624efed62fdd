/*
 * Moves data between files and zlib streams. DeflateStream writes the zlib header on its first
 * write, lets BlockDeflater hand compressed blocks back through put to the file, and appends the
 * Adler-32 trailer on finish; an error kept by put surfaces on the next call. InflateStream
 * decompresses on its own thread into a ring of four 64 KiB buffers that the reader takes in order
 * through next or read, under one mutex and condition variable. DeflateFile and InflateFile drive
 * these streams over whole files in 16 KiB chunks.
 */
#include "archive/zlib_stream.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "common/file_descriptor.h"

namespace spinfolio::archive {
namespace {

// While compressing into a file that is to be flushed, the written part is handed to the disk
// every few megabytes, so that the flush at the end has little left to wait for.
constexpr std::int64_t kPushToDiskEvery = 4 << 20;

int IoFailure(std::error_code* ioError) {
  if (ioError != nullptr) *ioError = LastSystemError();
  return kStreamIoError;
}

// The two bytes zlib writes before its deflate data: the method and window, and the level
// band, with the check that makes the pair a multiple of 31.
std::array<unsigned char, 2> ZlibHeader(int level) {
  // Level 0 or 1 gives band 0, 2 to 5 band 1, 6 or the default -1 band 2, and 7 and up band 3.
  const int band = level == 0 || level == 1   ? 0
                   : level >= 2 && level <= 5 ? 1
                   : level == 6 || level < 0  ? 2
                                              : 3;
  int header = (0x78 << 8) | (band << 6);
  // Raises the pair to the next multiple of 31 through its low five bits; for level 6, 0x7880 is
  // 30848, which is 3 past a multiple of 31, so 28 is added, giving 0x789C.
  header += 31 - header % 31;
  return {static_cast<unsigned char>(header >> 8), static_cast<unsigned char>(header & 0xFF)};
}

}  // namespace

DeflateStream::DeflateStream(int targetFd, int level, const DeflateOptions& options)
    : fd_(targetFd),
      options_(options),
      level_(level),
      deflater_(level,
                [this](const unsigned char* bytes, std::size_t size) { return put(bytes, size); }) {
}

// Takes the header, each block BlockDeflater hands back, and the trailer; a failure stays in
// writeError_ for the next write or finish to report.
bool DeflateStream::put(const unsigned char* bytes, std::size_t size) {
  if (options_.failAfterBytes >= 0 &&
      written_ + static_cast<std::int64_t>(size) > options_.failAfterBytes) {
    writeError_ = std::make_error_code(std::errc::io_error);
    return false;
  }
  if (!WriteFully(fd_, bytes, size)) {
    writeError_ = LastSystemError();
    return false;
  }
  written_ += static_cast<std::int64_t>(size);
  // Only starts writeback of everything written since the last push, without waiting, once 4 MiB
  // or more have gathered.
  if (options_.syncTarget && written_ - pushedToDisk_ >= kPushToDiskEvery) {
    ::sync_file_range(fd_, pushedToDisk_, written_ - pushedToDisk_, SYNC_FILE_RANGE_WRITE);
    pushedToDisk_ = written_;
  }
  return true;
}

bool DeflateStream::failed() {
  // Prefers the write error, then the compressor's own, and falls back to EIO.
  const std::error_code reason = writeError_ ? writeError_ : deflater_.failure();
  errno = reason ? reason.value() : EIO;
  return false;
}

bool DeflateStream::write(const void* bytes, std::size_t size) {
  if (writeError_) return failed();
  // The header goes out lazily on the first call, which finish also makes with no data, so even an
  // empty input yields a whole stream.
  if (!started_) {
    started_ = true;
    const auto header = ZlibHeader(level_);
    if (!put(header.data(), header.size())) return failed();
  }
  return deflater_.write(bytes, size) || failed();
}

bool DeflateStream::finish() {
  if (!write(nullptr, 0) || !deflater_.finish()) return failed();
  const std::uint32_t adler = deflater_.adler();
  const std::array<unsigned char, 4> trailer = {
      static_cast<unsigned char>(adler >> 24), static_cast<unsigned char>(adler >> 16),
      static_cast<unsigned char>(adler >> 8), static_cast<unsigned char>(adler)};
  if (!put(trailer.data(), trailer.size())) return failed();
  // fdatasync makes the whole file durable before true is returned, covering what the periodic
  // pushes only started.
  return !options_.syncTarget || ::fdatasync(fd_) == 0;
}

InflateStream::InflateStream(int sourceFd)
    : fd_(sourceFd),
      in_(std::make_unique<unsigned char[]>(kChunkSize)),
      buffers_(std::make_unique<unsigned char[]>(kAheadBuffers * kAheadSize)) {
  // stream_ starts zeroed, so zlib uses its default allocators; if setup fails, no thread starts
  // and done_ makes the first read return nothing, with zlib's code as the result.
  code_ = inflateInit(&stream_);
  initialised_ = code_ == Z_OK;
  if (!initialised_) {
    result_ = code_;
    done_ = true;
    return;
  }
  try {
    thread_ = std::thread([this] { run(); });
  } catch (const std::system_error&) {
    // No thread to decompress on: the stream ends at once with nothing, reported as short of
    // memory.
    result_ = Z_MEM_ERROR;
    done_ = true;
  }
}

InflateStream::~InflateStream() {
  {
    const std::lock_guard lock(mutex_);
    // run checks stopping_ only between buffers, so the join may wait out one buffer's
    // decompression; inflateEnd comes after the join because stream_ is the thread's.
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  if (initialised_) inflateEnd(&stream_);
}

std::size_t InflateStream::inflateInto(unsigned char* out, std::size_t size) {
  stream_.next_out = out;
  stream_.avail_out = static_cast<uInt>(size);
  // Output short of size means the stream ended; any bytes after the stream's end in the file are
  // never read.
  while (!ended_ && stream_.avail_out > 0) {
    if (stream_.avail_in == 0) {
      const ssize_t got = ReadFully(fd_, in_.get(), kChunkSize);
      if (got < 0) {
        readError_ = LastSystemError();
        code_ = kStreamIoError;
        ended_ = true;
        break;
      }
      if (got == 0) {  // the file ended before the stream did
        code_ = Z_DATA_ERROR;
        ended_ = true;
        break;
      }
      stream_.next_in = in_.get();
      stream_.avail_in = static_cast<uInt>(got);
    }
    // Z_OK and Z_BUF_ERROR let the loop continue; a needed dictionary counts as damaged data.
    const int code = inflate(&stream_, Z_NO_FLUSH);
    if (code == Z_STREAM_END) {
      code_ = kStreamOk;
      ended_ = true;
    } else if (code == Z_NEED_DICT || code == Z_DATA_ERROR) {
      code_ = Z_DATA_ERROR;
      ended_ = true;
    } else if (code == Z_MEM_ERROR || code == Z_STREAM_ERROR) {
      code_ = code;
      ended_ = true;
    }
  }
  return size - stream_.avail_out;
}

void InflateStream::run() {
  for (;;) {
    unsigned char* out = nullptr;
    std::size_t index = 0;
    {
      std::unique_lock lock(mutex_);
      // Waits while all four buffers are filled but unreleased; the buffer the reader holds counts
      // among them, so it is never overwritten. With filled_ 6 and released_ 3, index 2 is filled
      // next.
      changed_.wait(lock, [this] { return stopping_ || filled_ - released_ < kAheadBuffers; });
      if (stopping_) return;
      index = static_cast<std::size_t>(filled_ % kAheadBuffers);
      out = buffers_.get() + index * kAheadSize;
    }
    // Decompresses outside the lock so the reader can use the other buffers meanwhile; filled_
    // grows only afterwards, which keeps the half-filled buffer out of the reader's sight.
    const std::size_t size = inflateInto(out, kAheadSize);
    {
      const std::lock_guard lock(mutex_);
      if (size > 0) {
        sizes_[index] = size;
        ++filled_;
      }
      if (ended_) {
        result_ = code_;
        ioError_ = readError_;
        done_ = true;
      }
    }
    changed_.notify_all();
    if (ended_) return;
  }
}

bool InflateStream::advance() {
  std::unique_lock lock(mutex_);
  if (holding_) {
    holding_ = false;
    ++released_;
    changed_.notify_all();
  }
  changed_.wait(lock, [this] { return done_ || filled_ > released_; });
  // Buffers filled before the end are still handed out one by one; false comes only once all are
  // taken and done_ is set.
  if (filled_ == released_) return false;
  holding_ = true;
  const auto index = static_cast<std::size_t>(released_ % kAheadBuffers);
  out_ = buffers_.get() + index * kAheadSize;
  outStart_ = 0;
  outEnd_ = sizes_[index];
  return true;
}

int InflateStream::result() const {
  const std::lock_guard lock(mutex_);
  return result_;
}

std::error_code InflateStream::ioError() const {
  const std::lock_guard lock(mutex_);
  return ioError_;
}

std::string_view InflateStream::next(std::size_t size) {
  // A spent buffer is released here to be refilled, which is why a returned view lasts only until
  // the next call.
  if (outStart_ == outEnd_ && !advance()) return {};
  const std::size_t piece = std::min(size, outEnd_ - outStart_);
  const std::string_view view(reinterpret_cast<const char*>(out_ + outStart_), piece);
  outStart_ += piece;
  return view;
}

std::size_t InflateStream::read(void* buffer, std::size_t size) {
  auto* target = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const std::string_view piece = next(size - done);
    if (piece.empty()) break;
    std::memcpy(target + done, piece.data(), piece.size());
    done += piece.size();
  }
  return done;
}

int DeflateFile(const std::string& source, const std::string& target, int level,
                const DeflateOptions& options, std::error_code* ioError) {
  const FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.valid()) return IoFailure(ioError);
  FileDescriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!out.valid()) return IoFailure(ioError);
  DeflateStream stream(out.get(), level, options);
  if (stream.setUpResult() != Z_OK) return stream.setUpResult();
  std::array<char, kChunkSize> buffer;
  for (;;) {
    const ssize_t got = ReadFully(in.get(), buffer.data(), buffer.size());
    if (got < 0) return IoFailure(ioError);
    if (got == 0) break;
    if (!stream.write(buffer.data(), static_cast<std::size_t>(got))) return IoFailure(ioError);
  }
  if (!stream.finish()) return IoFailure(ioError);
  if (auto error = out.close()) {
    if (ioError != nullptr) *ioError = error;
    return kStreamIoError;
  }
  return kStreamOk;
}

int InflateFile(const std::string& source, const std::string& target, std::error_code* ioError) {
  const FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.valid()) return IoFailure(ioError);
  FileDescriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!out.valid()) return IoFailure(ioError);
  InflateStream stream(in.get());
  std::array<char, kChunkSize> buffer;
  for (;;) {
    // A short read ends the loop after its bytes are written, so decompressed output stays in
    // target; output that is an exact multiple of 16384 costs one more empty round.
    const std::size_t got = stream.read(buffer.data(), buffer.size());
    if (!WriteFully(out.get(), buffer.data(), got)) return IoFailure(ioError);
    if (got < buffer.size()) break;
  }
  // Only a read error carries a system reason; damaged data return -3 with ioError untouched.
  if (stream.result() == kStreamIoError && ioError != nullptr) *ioError = stream.ioError();
  if (stream.result() != kStreamOk) return stream.result();
  if (auto error = out.close()) {
    if (ioError != nullptr) *ioError = error;
    return kStreamIoError;
  }
  return kStreamOk;
}

}  // namespace spinfolio::archive
