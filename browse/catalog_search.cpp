#include "browse/catalog_search.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>

#include "browse/byte_classes.h"
#include "browse/case_table.h"
#include "browse/two_workers.h"
#include "catalog/reading_rules.h"
#include "common/catalog_names.h"
#include "common/code_page_text.h"
#include "common/file_descriptor.h"
#include "common/text_file.h"

namespace spinfolio {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kCrLf = "\r\n";

// Bytes of lowered paths, names and size texts, the most common first; a byte not listed is
// rarer than all of them.
constexpr std::string_view kByCommonness = " e\\ta.o0i1nrs2l<>/3mc5d4u6p798kbhgfyw_-()vjxzq";

std::size_t Rarity(char byte) {
  const std::size_t rank = kByCommonness.find(byte);
  return rank == npos ? kByCommonness.size() : rank;
}

// Finds a query in lowered text: memchr looks for the query's rarest byte, then the whole query
// is compared there. Nothing is prepared per call, so resuming after a rejected hit costs little.
class QueryFinder {
 public:
  explicit QueryFinder(std::string_view query) : query_(query) {
    for (std::size_t at = 1; at < query.size(); ++at) {
      if (Rarity(query[at]) >= Rarity(query[rareAt_])) rareAt_ = at;
    }
  }

  /// The first occurrence at or after from; npos when there is none.
  std::size_t find(std::string_view text, std::size_t from = 0) const {
    if (query_.empty()) return from;
    if (text.size() < from + query_.size()) return npos;
    const char rare = query_[rareAt_];
    const char* at = text.data() + from + rareAt_;
    const char* const end = text.data() + text.size() - query_.size() + rareAt_ + 1;
    while (at < end) {
      at = static_cast<const char*>(std::memchr(at, rare, static_cast<std::size_t>(end - at)));
      if (at == nullptr) return npos;
      const char* const start = at - rareAt_;
      if (std::memcmp(start, query_.data(), query_.size()) == 0) {
        return static_cast<std::size_t>(start - text.data());
      }
      ++at;
    }
    return npos;
  }

  bool holds(std::string_view text) const { return find(text) != npos; }

  std::size_t rareAt() const { return rareAt_; }

 private:
  std::string_view query_;
  std::size_t rareAt_ = 0;  // where the rarest byte stands in the query
};

// Where TagValue(line, "<n>") takes the content path from: after the first "<n>" up to the
// first "</n>" of the line; empty when a tag is missing or the closing one comes first.
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

Span PathSpan(std::string_view line) {
  const auto open = line.find("<n>");
  if (open == npos) return {};
  const auto begin = open + 3;
  const auto close = line.find("</n>");
  if (close == npos || close <= begin) return {};
  return {begin, close};
}

// A growable block of bytes that is not cleared when it grows; reused from file to file.
class ByteBuffer {
 public:
  /// Room for at least size bytes; the first kept bytes stay when the block moves.
  char* reserve(std::size_t size, std::size_t kept = 0) {
    if (size > capacity_) {
      auto larger = std::make_unique_for_overwrite<char[]>(size);
      if (kept > 0) std::memcpy(larger.get(), bytes_.get(), kept);
      bytes_ = std::move(larger);
      capacity_ = size;
    }
    return bytes_.get();
  }
  std::size_t capacity() const { return capacity_; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_ = 0;
};

// Line feeds kept after the bytes of a content list, so that scans may read 32 bytes past any
// byte of the list (64 past a 64-byte step) and always stop at its end.
constexpr std::size_t kPadding = 64;

// Reads a whole regular file with one open, one fstat and normally two reads (the second sees
// the end), followed by kPadding line feeds that are not part of it; nullopt when it is missing
// or cannot be read.
std::optional<std::string_view> ReadWhole(const std::string& path, ByteBuffer& buffer) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.valid()) return std::nullopt;
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  char* data = buffer.reserve(static_cast<std::size_t>(status.st_size) + 1 + kPadding);
  std::size_t used = 0;
  for (;;) {
    if (used == buffer.capacity()) data = buffer.reserve(used * 2, used);  // the file grew
    const ssize_t got = ::read(file.get(), data + used, buffer.capacity() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  data = buffer.reserve(used + kPadding, used);
  std::memset(data + used, '\n', kPadding);
  return std::string_view(data, used);
}

constexpr std::array<char, 128> kAsciiLower = [] {
  std::array<char, 128> table{};
  for (int c = 0; c < 128; ++c) table[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return table;
}();

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Lower-cases eight ASCII bytes at once: the high bit of byte + 0x3F is set from 'A' on, that of
// byte + 0x25 from '[' on; neither sum carries into the next byte.
std::uint64_t LowerAsciiWord(std::uint64_t word) {
  const std::uint64_t fromA = word + kEveryByte * (0x80 - 'A');
  const std::uint64_t pastZ = word + kEveryByte * (0x80 - 'Z' - 1);
  return word | ((fromA & ~pastZ & kHighBits) >> 2);
}

// Whether every ASCII byte stands for itself in the code page whatever stands next to it, so
// that a text can be lowered run by run. Fails for code pages whose double-byte characters can
// end in an ASCII byte (Shift JIS, GBK, Big5) and for those that switch meanings with ASCII
// sequences (ISO-2022, UTF-7).
bool AsciiStandsAlone(const CodePage& codePage) {
  if (codePage.isUtf8()) return true;
  std::string probe;
  for (int high = 0x80; high <= 0xFF; ++high) {
    for (const char ascii : std::string_view("@A\\~a")) {
      probe += static_cast<char>(high);
      probe += ascii;
    }
  }
  probe += "\x1B$BAA\x1B(B+AGE-";
  std::string sent;
  for (const char c : probe) {
    if (static_cast<unsigned char>(c) < 0x80) sent += c;
  }
  std::string seen;
  for (const QChar c : codePage.decode(probe)) {
    if (c.unicode() < 0x80) seen += static_cast<char>(c.unicode());
  }
  return seen == sent;
}

// Lower-cases bytes exactly as CodePage::lower lowers any text they stand in, for code pages in
// which ASCII stands alone: ASCII eight bytes at a time, runs of other bytes by the case table
// when it holds all their characters, else through the code page, each distinct run converted
// once per search.
class Lowerer {
 public:
  Lowerer(const CodePage& codePage, const CaseTable& table) : codePage_(codePage), table_(table) {}

  std::string_view lower(std::string_view bytes, ByteBuffer& buffer) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    char* out = buffer.reserve(size);
    std::size_t read = 0;
    std::size_t written = 0;
    while (read < size) {
      if (read + 8 <= size) {
        std::uint64_t word;
        std::memcpy(&word, in + read, 8);
        if ((word & kHighBits) == 0) {
          word = LowerAsciiWord(word);
          std::memcpy(out + written, &word, 8);
          read += 8;
          written += 8;
          continue;
        }
      }
      if (in[read] < 0x80) {
        out[written++] = kAsciiLower[in[read++]];
        continue;
      }
      std::size_t end = read + 1;
      while (end < size && in[end] >= 0x80) ++end;
      if (table_.lower(in + read, end - read, out + written)) {
        written += end - read;
        read = end;
        continue;
      }
      const std::string_view run = lowerRun(bytes.substr(read, end - read));
      if (run.size() != end - read) {
        out = buffer.reserve(written + run.size() + (size - end), written);
      }
      std::memcpy(out + written, run.data(), run.size());
      written += run.size();
      read = end;
    }
    return std::string_view(out, written);
  }

 private:
  struct RunHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view run) const {
      return std::hash<std::string_view>{}(run);
    }
  };

  std::string_view lowerRun(std::string_view run) {
    if (const auto known = runs_.find(run); known != runs_.end()) return known->second;
    // A letter before the run keeps it from standing at the start of a text, where a UTF-8
    // byte-order mark would be dropped.
    std::string lowered = codePage_.lower("a" + std::string(run));
    lowered.erase(0, 1);
    return runs_.emplace(std::string(run), std::move(lowered)).first->second;
  }

  const CodePage& codePage_;
  const CaseTable& table_;
  std::unordered_map<std::string, std::string, RunHash, std::equal_to<>> runs_;
};

// What the workers of one search share, read only: the query and how it is looked for.
struct SearchPlan {
  explicit SearchPlan(const CatalogSearch& searched)
      : search(searched),
        query(searched.query),
        // Decoding UTF-8 drops a byte-order mark at the very start of a text.
        leadingMark(searched.codePage.isUtf8() ? "\xEF\xBB\xBF" : ""),
        byRuns(query.find_first_of(kCrLf) == npos && AsciiStandsAlone(searched.codePage)),
        finder(query),
        table(CaseTable::For(searched.codePage)),
        queryAscii(IsAscii(query)),
        rare(query.empty() ? '\0' : query[finder.rareAt()]),
        rareUpper(rare >= 'a' && rare <= 'z' ? static_cast<char>(rare - 32) : rare) {}

  const CatalogSearch& search;
  const std::string_view query;
  const std::string_view leadingMark;
  const bool byRuns;
  const QueryFinder finder;
  const CaseTable& table;
  const bool queryAscii;
  const char rare;       // the query's rarest byte
  const char rareUpper;  // the other byte that lowers to it in ASCII (or the same)
};

// Where the path of one content line lies, and where the line ends.
struct LinePath {
  std::size_t pathBegin = 0;
  std::size_t pathEnd = 0;
  std::size_t end = 0;  // the line break, or the end of the bytes
  bool high = false;    // the path may hold bytes of the upper half
  bool held = false;    // the query was found in the path, taken as ASCII
};

// Any other line: found whole, then its path taken as TagValue takes it.
LinePath ScanOtherLine(std::string_view bytes, std::size_t start) {
  std::size_t end = start;
  for (;; end += 16) {
    if (const std::uint32_t breaks = LineBreaks(bytes.data() + end); breaks != 0) {
      end += static_cast<std::size_t>(std::countr_zero(breaks));
      break;
    }
  }
  end = std::min(end, bytes.size());
  const Span span = PathSpan(bytes.substr(start, end - start));
  const std::string_view path = bytes.substr(start + span.begin, span.end - span.begin);
  return {.pathBegin = start + span.begin,
          .pathEnd = start + span.end,
          .end = end,
          .high = !IsAscii(path)};
}

// Decides disc by disc whether the searched text holds the query; one per worker. The text is
// never built: a content list is searched path by path, where the query may only be found, and
// the other pieces are lowered and searched one by one. Queries holding a line break, and code
// pages in which ASCII does not stand alone, build the text as it is defined instead.
class DiscMatcher {
 public:
  explicit DiscMatcher(const SearchPlan& plan)
      : plan_(plan), lowerer_(plan.search.codePage, plan.table) {}

  bool found(int disc) {
    if (plan_.query.empty()) return true;
    return plan_.byRuns ? foundByRuns(disc) : foundByDefinition(disc);
  }

 private:
  std::string_view entry(int disc) const {
    const auto index = static_cast<std::size_t>(disc);
    const auto entries = plan_.search.discEntries;
    return index < entries.size() ? std::string_view(entries[index]) : std::string_view();
  }

  const std::string& filePath(const std::string& name) {
    path_.assign(plan_.search.catalogFolder);
    path_ += name;
    return path_;
  }

  // Without a line break in the query, a hit lies inside one line of the text, so the pieces
  // can be searched one by one, in any order. Only the first piece differs: a byte-order mark
  // at its start is dropped.
  bool foundByRuns(int disc) {
    const SearchScopes& scopes = plan_.search.scopes;
    const std::string name = scopes.titles ? DiscName(entry(disc)) : std::string();
    // A name holding the query without its mark holds it wherever it stands, so it is tried
    // before any file is read.
    if (scopes.titles && pieceHolds(name, true)) return true;
    bool first = true;
    if (scopes.content) {
      const ContentResult content = pathsHold(disc, first);
      if (content.held) return true;
      first = !content.anyLine;
    }
    if (scopes.titles) {
      if (!first && startsWithMark(name) && pieceHolds(name, false)) return true;
      first = false;
    }
    return scopes.descriptions && descriptionHolds(disc, first);
  }

  bool startsWithMark(std::string_view piece) const {
    return !plan_.leadingMark.empty() && piece.starts_with(plan_.leadingMark);
  }

  bool pieceHolds(std::string_view piece, bool first) {
    if (first && startsWithMark(piece)) piece.remove_prefix(plan_.leadingMark.size());
    return plan_.finder.holds(lowerer_.lower(piece, scratch_));
  }

  struct ContentResult {
    bool held = false;
    bool anyLine = false;
  };

  ContentResult pathsHold(int disc, bool first) {
    const auto bytes = ReadWhole(filePath(ContentFileName(disc)), raw_);
    if (!bytes || bytes->empty()) return {};
    return {anyPathHolds(*bytes, first), true};
  }

  // Lines before the first byte of the upper half or the query's rarest byte cannot hold the
  // query, so the search starts at the line of that byte. Each line's end is where the next one
  // starts, a chain of dependent steps; the rest is cut in two at a line start and both halves
  // are walked in step, so that the processor can work on two chains at once.
  bool anyPathHolds(std::string_view bytes, bool first) {
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t start = FirstSoughtOrHigh(data, size, plan_.rare, plan_.rareUpper);
    while (start > 0 && data[start - 1] != '\r' && data[start - 1] != '\n') --start;
    LineCursor front{start, LineStartFrom(bytes, start + (size - start + 1) / 2)};
    LineCursor back{front.end, size};
    while (front.start < front.end || back.start < back.end) {
      if (front.start < front.end && lineHolds(bytes, front, first)) return true;
      if (back.start < back.end && lineHolds(bytes, back, false)) return true;
    }
    return false;
  }

  // The lines from start up to end, walked one at a time.
  struct LineCursor {
    std::size_t start = 0;
    std::size_t end = 0;
  };

  // The first line start at or after `from` (the size when none).
  static std::size_t LineStartFrom(std::string_view bytes, std::size_t from) {
    if (from == 0) return 0;
    // A break at from - 1 ends a line, unless it is the CR of a CR LF.
    std::size_t at = from - 1;
    while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n') ++at;
    if (at >= bytes.size()) return bytes.size();
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
    return at + 1;
  }

  // Searches the path of the cursor's line and moves the cursor to the next line.
  bool lineHolds(std::string_view bytes, LineCursor& cursor, bool first) {
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    const std::size_t start = cursor.start;
    const bool tagged = size - start >= 3 && std::memcmp(data + start, "<n>", 3) == 0;
    const LinePath line = tagged ? scanTaggedLine(data, size, start) : ScanOtherLine(bytes, start);
    const std::size_t end = line.end;
    cursor.start = end + (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
    if (line.pathEnd <= line.pathBegin) return false;
    if (tagged && settledByScan(line, data)) return line.held;
    std::string_view path(data + line.pathBegin, line.pathEnd - line.pathBegin);
    if (first && start == 0 && startsWithMark(path)) path.remove_prefix(3);
    return pathHolds(path, line.high);
  }

  // The scan compared the query in the path as it stands, which is its lowered form when the
  // path is ASCII or the case table lowers all its other characters to non-ASCII ones.
  bool settledByScan(const LinePath& line, const char* data) const {
    return !line.high ||
           (plan_.queryAscii &&
            plan_.table.coversAll(reinterpret_cast<const unsigned char*>(data + line.pathBegin),
                                  line.pathEnd - line.pathBegin));
  }

  // A line that starts with "<n>", the way the disc reader writes every line: the path ends at
  // the first "</n>", found by scanning 32 bytes at a time for '<' and line breaks. The same
  // scan notes bytes of the upper half and compares the query wherever its rarest byte stands,
  // which settles an ASCII path. Relies on the line feeds that ReadWhole puts after the bytes.
  LinePath scanTaggedLine(const char* data, std::size_t size, std::size_t start) const {
    const std::size_t begin = start + 3;
    const std::size_t length = plan_.query.size();
    const std::size_t rareAt = plan_.finder.rareAt();
    std::size_t match = npos;  // where the query first stands from the path on
    const auto compare = [&](std::uint32_t candidates, std::size_t chunk) {
      for (; candidates != 0 && match == npos; candidates &= candidates - 1) {
        const std::size_t rare = chunk + static_cast<std::size_t>(std::countr_zero(candidates));
        if (rare < begin + rareAt) continue;
        const std::size_t at = rare - rareAt;
        if (at + length <= size && matchesAt(data + at)) match = at;
      }
    };
    std::size_t at = begin;
    std::uint32_t high = 0;
    for (;;) {
      const PathBytes classes = ClassifyPath(data + at, plan_.rare, plan_.rareUpper);
      if (classes.stops == 0) {
        high |= classes.high;
        compare(classes.sought, at);
        at += 32;
        continue;
      }
      const int stop = std::countr_zero(classes.stops);
      const std::uint32_t before = (1u << stop) - 1;
      high |= classes.high & before;
      compare(classes.sought & before, at);
      at += static_cast<std::size_t>(stop);
      if (data[at] != '<') return {.end = at};  // the line ends before any "</n>"
      if (at + 4 <= size && std::memcmp(data + at, "</n>", 4) == 0) break;
      ++at;
    }
    // A later match would end later still.
    LinePath line{.pathBegin = begin,
                  .pathEnd = at,
                  .high = high != 0,
                  .held = match != npos && match + length <= at};
    for (at += 4;; at += 16) {
      if (const std::uint32_t breaks = LineBreaks(data + at); breaks != 0) {
        line.end = at + static_cast<std::size_t>(std::countr_zero(breaks));
        return line;
      }
    }
  }

  // An ASCII path, or one whose other characters the case table lowers to bytes of the upper
  // half, is searched as it stands, without lowering it first; any other is lowered exactly.
  bool pathHolds(std::string_view path, bool high) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(path.data());
    if (!high || (plan_.queryAscii && plan_.table.coversAll(bytes, path.size()))) {
      return holdsAsItStands(path);
    }
    return plan_.finder.holds(lowerer_.lower(path, scratch_));
  }

  // Looks for the query's rarest byte in either case, 16 bytes at a time, and compares the
  // query lowered byte by byte there. A byte of the upper half never matches an ASCII one. The
  // path lies in a content list read by ReadWhole, so 16 bytes past any of its bytes are there.
  bool holdsAsItStands(std::string_view path) const {
    const std::size_t length = plan_.query.size();
    if (path.size() < length) return false;
    const std::size_t rareAt = plan_.finder.rareAt();
    const std::size_t last = path.size() - length + rareAt;  // where the rare byte stands last
    for (std::size_t chunk = rareAt; chunk <= last; chunk += 16) {
      for (std::uint32_t hits = EitherByte(path.data() + chunk, plan_.rare, plan_.rareUpper);
           hits != 0; hits &= hits - 1) {
        const std::size_t at = chunk + static_cast<std::size_t>(std::countr_zero(hits));
        if (at > last) return false;
        if (matchesAt(path.data() + at - rareAt)) return true;
      }
    }
    return false;
  }

  bool matchesAt(const char* start) const {
    for (std::size_t i = 0; i < plan_.query.size(); ++i) {
      const auto byte = static_cast<unsigned char>(start[i]);
      const char lowered = byte < 0x80 ? kAsciiLower[byte] : start[i];
      if (lowered != plan_.query[i]) return false;
    }
    return true;
  }

  bool descriptionHolds(int disc, bool first) {
    const auto bytes = ReadWhole(filePath(DescriptionFileName(disc)), raw_);
    return bytes && pieceHolds(*bytes, first);
  }

  // The text as it is defined: built whole and lowered whole.
  bool foundByDefinition(int disc) {
    const SearchScopes& scopes = plan_.search.scopes;
    std::string text;
    const auto addLine = [&text](std::string_view line) {
      text += line;
      text += kCrLf;
    };
    if (scopes.content) {
      for (const auto& line : fileLines(ContentFileName(disc))) addLine(TagValue(line, "<n>"));
    }
    if (scopes.titles) addLine(DiscName(entry(disc)));
    if (scopes.descriptions) {
      for (const auto& line : fileLines(DescriptionFileName(disc))) addLine(line);
    }
    return plan_.finder.holds(plan_.search.codePage.lower(text));
  }

  Lines fileLines(const std::string& name) {
    const auto bytes = ReadWhole(filePath(name), raw_);
    return bytes ? SplitLines(*bytes) : Lines{};
  }

  const SearchPlan& plan_;
  Lowerer lowerer_;
  ByteBuffer raw_;
  ByteBuffer scratch_;
  std::string path_;
};

}  // namespace

std::vector<int> SearchCatalog(const CatalogSearch& search) {
  const SearchPlan plan(search);
  std::vector<char> found(static_cast<std::size_t>(std::max(search.discCount, 0)), 0);
  // Each worker has its own matcher; they share only the plan and write only their own discs.
  VisitOnTwoWorkers(
      search.discCount,
      [&plan, &found]() -> ItemVisitor {
        auto matcher = std::make_shared<DiscMatcher>(plan);
        return [matcher, &found](int disc) {
          found[static_cast<std::size_t>(disc)] = matcher->found(disc) ? 1 : 0;
        };
      },
      search.progress, search.progressInterval);
  std::vector<int> discs;
  for (std::size_t disc = 0; disc < found.size(); ++disc) {
    if (found[disc] != 0) discs.push_back(static_cast<int>(disc));
  }
  return discs;
}

}  // namespace spinfolio
