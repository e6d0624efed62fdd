/*
 * Reads and writes whole text files, either as bytes or as lines that end in CR LF. Reads go
 * through a raw descriptor and retry on EINTR. Writes go through ReplacingFile, so the target is
 * swapped in only when commit succeeds. SplitLines and JoinLines convert between bytes and Lines,
 * and the line readers and writers build on them.
 */
#include "common/text_file.h"

#include <fcntl.h>

#include "common/file_descriptor.h"
#include "common/replacing_file.h"

namespace spinfolio {
Lines SplitLines(std::string_view bytes) {
  Lines lines;
  ForEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string JoinLines(const Lines& lines) {
  std::size_t total = 0;
  // Each line reserves two extra bytes for its CR LF: lines "ab" and "c" give 4 + 3 = 7 bytes,
  // exactly the joined size.
  for (const auto& line : lines) total += line.size() + 2;
  std::string bytes;
  bytes.reserve(total);
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return std::nullopt;
  std::string bytes;
  std::size_t used = 0;
  // The buffer starts at 64 KiB and doubles each time it is filled. A 100 KiB file fills 64 KiB,
  // grows to 128 KiB, takes the last 36 KiB, then reads 0 and is cut to 100 KiB.
  std::size_t capacity = 64 * 1024;
  for (;;) {
    bytes.resize(capacity);
    const ssize_t got = ::read(fd.get(), bytes.data() + used, capacity - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    // A read of zero bytes is end of file.
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
    if (used == capacity) capacity *= 2;
  }
  bytes.resize(used);
  return bytes;
}

std::optional<Lines> ReadLines(const std::filesystem::path& file) {
  auto bytes = ReadBytes(file);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

Lines ReadLinesOrEmpty(const std::filesystem::path& file) {
  auto lines = ReadLines(file);
  // A file that cannot be read and an empty file both give no lines.
  return lines ? std::move(*lines) : Lines{};
}

std::optional<std::string> ReadFirstLine(const std::filesystem::path& file) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return std::nullopt;
  std::string line;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    // End of file with no break gives what was gathered, which is an empty string for an empty
    // file.
    if (got == 0) return line;
    const std::string_view chunk(buffer, static_cast<std::size_t>(got));
    // The line stops at the first CR or LF, so CR LF ends it at the CR and no more of the file is
    // read.
    const auto end = chunk.find_first_of("\r\n");
    line.append(chunk.substr(0, end));
    if (end != std::string_view::npos) return line;
  }
}

std::error_code WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  // Passed as one string, the path goes to ReplacingFile with AT_FDCWD and so is taken relative to
  // the current folder.
  ReplacingFile out(file.string());
  out.write(bytes);
  return out.commit();
}

std::error_code WriteLines(const std::filesystem::path& file, const Lines& lines) {
  // The lines go out through the file's buffer rather than joined whole first: a list of a
  // million entries would otherwise allocate and fill tens of megabytes before writing them.
  ReplacingFile out(file.string());
  for (const auto& line : lines) {
    out.write(line);
    // Writes the same bytes that JoinLines would build.
    out.write("\r\n");
  }
  return out.commit();
}

}  // namespace spinfolio
