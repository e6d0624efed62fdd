/*
 * Keeps lines back to back in one string, each end stored as its low 32 bits, with wraps_ listing
 * the first line of each further 4 GiB so endOf can restore full offsets. New ends go through
 * pushEnd, which adds wraps as needed; edits that shift later lines cut ends_ and wraps_ back to
 * the changed line and re-push the rest from their lengths through rebuildEnds. Text already
 * inside the buffer is copied out first, since growing the buffer may move it.
 */
#include "common/packed_lines.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "common/replacing_file.h"

namespace spinfolio {

PackedLines::PackedLines(const Lines& lines) {
  std::size_t total = 0;
  for (const std::string& line : lines) total += line.size();
  reserve(lines.size(), total);
  for (const std::string& line : lines) push_back(line);
}

PackedLines::PackedLines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) push_back(line);
}

std::size_t PackedLines::heldBytes() const {
  return bytes_.capacity() + ends_.capacity() * sizeof(std::uint32_t) +
         wraps_.capacity() * sizeof(std::size_t);
}

void PackedLines::reserve(std::size_t lines, std::size_t bytes) {
  ends_.reserve(lines);
  bytes_.reserve(bytes);
}

void PackedLines::shrinkToFit() {
  bytes_.shrink_to_fit();
  ends_.shrink_to_fit();
}

void PackedLines::clear() {
  bytes_.clear();
  ends_.clear();
  wraps_.clear();
}

void PackedLines::pushEnd(std::size_t end) {
  // A line ending beyond the next 4 GiB starts a new wrap (several for a line that long).
  while ((end >> 32) > wraps_.size()) wraps_.push_back(ends_.size());
  ends_.push_back(static_cast<std::uint32_t>(end));
}

bool PackedLines::holds(std::string_view text) const {
  // The transparent std::less and less_equal give a total order over pointers, so a view into some
  // other buffer compares without undefined behaviour; an empty view never counts.
  return !text.empty() && std::less_equal<>()(bytes_.data(), text.data()) &&
         std::less<>()(text.data(), bytes_.data() + bytes_.size());
}

void PackedLines::push_back(std::string_view line) {
  if (holds(line)) {
    // A line of this list: the buffer may move while it grows.
    push_back(std::string(line));
    return;
  }
  bytes_ += line;
  pushEnd(bytes_.size());
}

void PackedLines::append(const PackedLines& other) {
  // Counted first: the other list may be this one.
  const std::size_t base = bytes_.size();
  const std::size_t count = other.size();
  bytes_ += other.bytes_;
  ends_.reserve(ends_.size() + count);
  for (std::size_t i = 0; i < count; ++i) pushEnd(base + other.endOf(i));
}

void PackedLines::append(PackedLines&& other) {
  if (empty()) {
    *this = std::move(other);
  } else {
    append(other);
  }
}

// Sets the ends of the lines from the first one on whose end is missing, given their lengths.
void PackedLines::rebuildEnds(const std::vector<std::size_t>& lengths) {
  // Precondition: ends_ and wraps_ already stop at the last unchanged line; the new ends continue
  // from its end.
  std::size_t end = ends_.empty() ? 0 : endOf(ends_.size() - 1);
  for (const std::size_t length : lengths) {
    end += length;
    pushEnd(end);
  }
}

void PackedLines::replace(std::size_t index, std::string_view line) {
  if (index >= size()) return;
  if (holds(line)) {
    replace(index, std::string(line));
    return;
  }
  const std::string_view old = (*this)[index];
  const std::size_t begin = static_cast<std::size_t>(old.data() - bytes_.data());
  std::vector<std::size_t> lengths;
  lengths.reserve(size() - index);
  lengths.push_back(line.size());
  // Lengths are taken before the bytes change, since operator[] reads ends that are about to go
  // stale.
  for (std::size_t i = index + 1; i < size(); ++i) lengths.push_back((*this)[i].size());
  bytes_.replace(begin, old.size(), line);
  ends_.resize(index);
  while (!wraps_.empty() && wraps_.back() >= index) wraps_.pop_back();
  rebuildEnds(lengths);
}

void PackedLines::swapWithNext(std::size_t index) {
  if (index + 1 >= size()) return;
  const std::string_view first = (*this)[index];
  const std::size_t begin = static_cast<std::size_t>(first.data() - bytes_.data());
  const std::size_t middle = begin + first.size();
  const std::size_t end = endOf(index + 1);
  // Rotating the pair's byte range puts the second line first: ab then cde becomes cdeab, and the
  // split moves from 2 to 3.
  std::rotate(bytes_.begin() + static_cast<std::ptrdiff_t>(begin),
              bytes_.begin() + static_cast<std::ptrdiff_t>(middle),
              bytes_.begin() + static_cast<std::ptrdiff_t>(end));
  const std::size_t newMiddle = begin + (end - middle);
  if (wraps_.empty()) {
    // The pair covers the same bytes as before, so below 4 GiB only the end between them changes.
    ends_[index] = static_cast<std::uint32_t>(newMiddle);
    return;
  }
  // Beyond 4 GiB the wrap between the two lines may move: their ends are set afresh.
  const std::vector<std::size_t> lengths = [&] {
    std::vector<std::size_t> all;
    all.reserve(size() - index);
    all.push_back(newMiddle - begin);
    all.push_back(end - newMiddle);
    for (std::size_t i = index + 2; i < size(); ++i) all.push_back((*this)[i].size());
    return all;
  }();
  ends_.resize(index);
  while (!wraps_.empty() && wraps_.back() >= index) wraps_.pop_back();
  rebuildEnds(lengths);
}

void PackedLines::removeFlagged(const std::vector<bool>& flags) {
  // Kept lines move down in the same buffer; their ends are written afresh as they go.
  const std::size_t count = size();
  // The old ends are read while pushEnd writes new ones from scratch; clear makes the moved-from
  // vectors empty.
  std::vector<std::uint32_t> ends = std::move(ends_);
  std::vector<std::size_t> wraps = std::move(wraps_);
  ends_.clear();
  wraps_.clear();
  ends_.reserve(count);
  std::size_t written = 0;
  std::size_t begin = 0;
  std::size_t high = 0;
  for (std::size_t i = 0; i < count; ++i) {
    while (high < wraps.size() && wraps[high] <= i) ++high;
    // wraps is ascending, so a running count replaces endOf's scan and keeps the pass linear.
    const std::size_t end = (high << 32) | ends[i];
    if (i >= flags.size() || !flags[i]) {
      if (written != begin) {
        // written never exceeds begin, so the forward copy moves bytes down safely. Example: a,
        // bb, c with flags {false, true} keeps a, then copies c from offset 3 to 1, leaving ac.
        std::copy(bytes_.begin() + static_cast<std::ptrdiff_t>(begin),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(end),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(written));
      }
      written += end - begin;
      pushEnd(written);
    }
    begin = end;
  }
  bytes_.resize(written);
}

PackedLines PackedLines::permuted(const std::vector<std::uint32_t>& order) const {
  // A reordering of all lines takes the bytes there are; other orders let the buffer grow.
  PackedLines result;
  result.reserve(order.size(), order.size() == size() ? bytes_.size() : 0);
  for (const std::uint32_t index : order) result.push_back((*this)[index]);
  return result;
}

Lines PackedLines::toLines() const {
  Lines lines;
  lines.reserve(size());
  for (const std::string_view line : *this) lines.emplace_back(line);
  return lines;
}

PackedLines SplitPackedLines(std::string_view bytes) {
  // The lines are counted first, so that the buffer and the ends are allocated once.
  const std::size_t size = bytes.size();
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // A CR followed by LF is not counted, the LF counts for the pair: a CR LF b CR c counts 2
    // breaks and reserves 3 lines.
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == size || bytes[i + 1] != '\n'))) {
      ++breaks;
    }
  }
  PackedLines lines;
  lines.reserve(breaks + 1, bytes.size());
  ForEachLine(bytes, [&lines](std::string_view line) { lines.push_back(line); });
  return lines;
}

std::optional<PackedLines> ReadPackedLines(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadBytes(file);
  if (!bytes) return std::nullopt;
  return SplitPackedLines(*bytes);
}

std::error_code WriteLines(const std::filesystem::path& file, const PackedLines& lines) {
  ReplacingFile out(file.string());
  for (const std::string_view line : lines) {
    out.write(line);
    // Every line, the last included, ends in CR LF; commit then puts the file in place and gives
    // its result.
    out.write("\r\n");
  }
  return out.commit();
}

}  // namespace spinfolio
