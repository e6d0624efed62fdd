#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/text_file.h"

namespace spinfolio {

/// A list of text lines held in one contiguous byte buffer, in order, with the end of each line
/// kept as four bytes: a million lines cost their bytes and 4 MB, not a string object each.
/// Lines are read as string views, which stay valid until the list is next changed.
class PackedLines {
 public:
  using value_type = std::string_view;
  using size_type = std::size_t;

  /// A random-access iterator over the lines, giving string views.
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const PackedLines* lines, std::size_t index) : lines_(lines), index_(index) {}

    std::string_view operator*() const { return (*lines_)[index_]; }
    std::string_view operator[](difference_type n) const { return *(*this + n); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++index_;
      return was;
    }
    const_iterator& operator--() {
      --index_;
      return *this;
    }
    const_iterator operator--(int) {
      const_iterator was = *this;
      --index_;
      return was;
    }
    const_iterator& operator+=(difference_type n) {
      index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
      return *this;
    }
    const_iterator& operator-=(difference_type n) { return *this += -n; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.index_ == b.index_;
    }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
      return a.index_ <=> b.index_;
    }

   private:
    const PackedLines* lines_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = const_iterator;

  PackedLines() = default;
  /// Packs separate lines; implicit, so that code holding Lines can hand them over.
  PackedLines(const Lines& lines);  // NOLINT(google-explicit-constructor)
  PackedLines(std::initializer_list<std::string_view> lines);

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  /// The line at the index, which must be below size().
  std::string_view operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : endOf(index - 1);
    return std::string_view(bytes_).substr(begin, endOf(index) - begin);
  }
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  /// The bytes of all lines, one after another, without separators.
  std::string_view bytes() const { return bytes_; }
  /// The memory the list holds for its lines and their ends, allocated room included.
  std::size_t heldBytes() const;

  /// Makes room for so many lines of so many bytes in all.
  void reserve(std::size_t lines, std::size_t bytes);
  /// Gives back room that is not used.
  void shrinkToFit();
  void clear();
  /// A new last line.
  void push_back(std::string_view line);
  /// All lines of another list as new last lines.
  void append(const PackedLines& other);
  void append(PackedLines&& other);
  /// The line at the index replaced; the lines after it move in the buffer.
  void replace(std::size_t index, std::string_view line);
  /// Lines `index` and `index + 1` change places.
  void swapWithNext(std::size_t index);
  /// Removes the lines whose flag is set, keeping the order of the rest; lines without a flag
  /// stay.
  void removeFlagged(const std::vector<bool>& flags);
  /// The lines in the order given: line i of the result is line order[i] of this list. Every
  /// index must be below size().
  PackedLines permuted(const std::vector<std::uint32_t>& order) const;

  /// The lines as separate strings.
  Lines toLines() const;

  friend bool operator==(const PackedLines& a, const PackedLines& b) {
    return a.bytes_ == b.bytes_ && a.ends_ == b.ends_;
  }

 private:
  // The end of a line in the buffer. Ends are stored modulo 2^32; wraps_ holds, ascending, the
  // first line of each further 4 GiB, so a list of any size is held.
  std::size_t endOf(std::size_t index) const {
    std::size_t high = 0;
    for (const std::size_t wrap : wraps_) {
      if (wrap > index) break;
      ++high;
    }
    return (high << 32) | ends_[index];
  }
  // Whether the text lies in the buffer.
  bool holds(std::string_view text) const;
  void pushEnd(std::size_t end);
  void rebuildEnds(const std::vector<std::size_t>& lengths);

  std::string bytes_;
  std::vector<std::uint32_t> ends_;
  std::vector<std::size_t> wraps_;
};

/// Splits bytes into lines as SplitLines does: a line ends at CR LF, a lone LF or a lone CR; a
/// break at the very end adds no empty line; nothing is trimmed.
PackedLines SplitPackedLines(std::string_view bytes);

/// Reads a whole text file into packed lines; nullopt when it cannot be opened or read.
std::optional<PackedLines> ReadPackedLines(const std::filesystem::path& file);

/// Writes a whole text file as WriteLines does: every line followed by CR LF.
std::error_code WriteLines(const std::filesystem::path& file, const PackedLines& lines);

}  // namespace spinfolio
