#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "common/file_descriptor.h"

namespace spinfolio {

/// Reads a text file line by line through a buffer, so that a file of any size is read in little
/// memory. Lines are split as SplitLines splits them: a line ends at CR LF, a lone LF or a lone
/// CR, and a break at the very end adds no empty line.
class LineReader {
 public:
  explicit LineReader(std::size_t bufferSize = 64 * 1024);

  /// Opens the file to read from its start; the system's reason when it cannot be opened
  /// (ENOENT for a missing file), and it then reads as no lines.
  std::error_code open(const std::string& path);

  /// The next line, valid until the next call; nullopt at the end of the file or when reading
  /// failed, which error() then tells.
  std::optional<std::string_view> next();

  const std::error_code& error() const { return error_; }

 private:
  bool refill();

  FileDescriptor file_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;    // the first byte not yet handed out
  std::size_t scanned_ = 0;  // bytes from begin_ on known to hold no line break
  std::size_t end_ = 0;      // the end of the bytes read
  bool atEnd_ = false;
  std::error_code error_;
};

}  // namespace spinfolio
