#include "common/line_reader.h"

#include <fcntl.h>

#include <cstring>

namespace spinfolio {

LineReader::LineReader(std::size_t bufferSize)
    : capacity_(bufferSize > 0 ? bufferSize : 1),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

std::error_code LineReader::open(const std::string& path) {
  file_ = FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  begin_ = scanned_ = end_ = 0;
  atEnd_ = false;
  error_.clear();
  // A file that cannot be opened reads as no lines; error() tells of reading only.
  return file_.valid() ? std::error_code() : LastSystemError();
}

std::optional<std::string_view> LineReader::next() {
  if (error_ || !file_.valid()) return std::nullopt;
  for (;;) {
    const char* const data = buffer_.get();
    std::size_t at = begin_ + scanned_;
    while (at < end_ && data[at] != '\r' && data[at] != '\n') ++at;
    // A CR that ends the bytes read may be the first half of CR LF: read on to see.
    const bool breakKnown = at < end_ && (data[at] == '\n' || at + 1 < end_ || atEnd_);
    if (breakKnown) {
      const std::string_view line(data + begin_, at - begin_);
      begin_ = at + 1;
      if (data[at] == '\r' && begin_ < end_ && data[begin_] == '\n') ++begin_;
      scanned_ = 0;
      return line;
    }
    if (atEnd_) {
      if (begin_ == end_) return std::nullopt;
      const std::string_view last(data + begin_, end_ - begin_);
      begin_ = end_;
      return last;
    }
    scanned_ = at - begin_;
    if (!refill()) return std::nullopt;
  }
}

// Moves the unread bytes to the front, grows the buffer when they fill it, and reads more.
bool LineReader::refill() {
  const std::size_t kept = end_ - begin_;
  if (kept == capacity_) {
    auto larger = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
    std::memcpy(larger.get(), buffer_.get() + begin_, kept);
    buffer_ = std::move(larger);
    capacity_ *= 2;
  } else if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, kept);
  }
  begin_ = 0;
  end_ = kept;
  const ssize_t got = ReadFully(file_.get(), buffer_.get() + end_, capacity_ - end_);
  if (got < 0) {
    error_ = LastSystemError();
    return false;
  }
  end_ += static_cast<std::size_t>(got);
  atEnd_ = end_ < capacity_;
  return true;
}

}  // namespace spinfolio
