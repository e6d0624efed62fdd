#include "acquire/content_edits.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "catalog/reading_rules.h"

namespace spinfolio {
namespace {

constexpr std::string_view kNameOpen = "<n>";
constexpr std::string_view kNameClose = "</n>";
constexpr std::string_view kSizeOpen = "<r>";
constexpr std::string_view kSizeClose = "</r>";

// Below this many lines the work is not split over threads.
constexpr std::size_t kParallelFrom = 20000;

// Lines decoded at once before their sort keys are made.
constexpr std::size_t kDecodeBatch = 4096;

std::size_t WorkerCount(std::size_t items) {
  if (items < kParallelFrom) return 1;
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

// Runs work(worker, begin, end) on `workers` even slices of [0, items), the last one on this
// thread.
template <typename Work>
void RunSliced(std::size_t items, std::size_t workers, const Work& work) {
  std::vector<std::jthread> threads;
  threads.reserve(workers - 1);
  for (std::size_t w = 0; w + 1 < workers; ++w) {
    threads.emplace_back(
        [&work, items, workers, w] { work(w, items * w / workers, items * (w + 1) / workers); });
  }
  work(workers - 1, items * (workers - 1) / workers, items);
}

// Text decoded from the code page, each piece followed by an LF, with where each piece starts.
struct DecodedPieces {
  QString text;
  std::vector<qsizetype> starts;  // One more than there are pieces: the last is the text's end.

  QString piece(std::size_t i) const {
    // A view into `text` without a copy; `text` outlives every use.
    return QString::fromRawData(text.constData() + starts[i], starts[i + 1] - starts[i] - 1);
  }
};

// Decodes byte pieces, each followed by an LF in `joined`. In the code pages catalogs use an LF
// is a character of its own that no conversion swallows or splits, so one conversion of the
// whole gives what converting piece by piece gives, at a fraction of the cost (a non-UTF-8 code
// page opens a converter per call). Empty when the LFs do not come back one for one.
std::optional<DecodedPieces> DecodeJoined(std::string_view joined, std::size_t pieces,
                                          const CodePage& codePage) {
  if (static_cast<std::size_t>(std::count(joined.begin(), joined.end(), '\n')) != pieces) {
    return std::nullopt;
  }
  DecodedPieces decoded{codePage.decode(joined), {}};
  decoded.starts.reserve(pieces + 1);
  decoded.starts.push_back(0);
  const QChar* const begin = decoded.text.constData();
  const QChar* const end = begin + decoded.text.size();
  for (const QChar* at = begin; at != end; ++at) {
    if (*at == u'\n') decoded.starts.push_back(at - begin + 1);
  }
  if (decoded.starts.size() != pieces + 1 || decoded.starts.back() != decoded.text.size()) {
    return std::nullopt;
  }
  return decoded;
}

// Lines or PackedLines.
template <typename LineList>
DecodedPieces DecodeLines(const LineList& lines, std::size_t begin, std::size_t end,
                          const CodePage& codePage) {
  {
    std::size_t total = 0;
    for (std::size_t i = begin; i < end; ++i) total += lines[i].size() + 1;
    std::string joined;
    joined.reserve(total);
    for (std::size_t i = begin; i < end; ++i) {
      joined += lines[i];
      joined += '\n';
    }
    if (auto decoded = DecodeJoined(joined, end - begin, codePage)) return std::move(*decoded);
  }
  // A line holds an LF itself: decode the lines one by one.
  DecodedPieces decoded;
  decoded.starts.reserve(end - begin + 1);
  decoded.starts.push_back(0);
  for (std::size_t i = begin; i < end; ++i) {
    decoded.text += codePage.decode(lines[i]);
    decoded.text += u'\n';
    decoded.starts.push_back(decoded.text.size());
  }
  return decoded;
}

// Owns an ICU collator.
class IcuCollator {
 public:
  // The collator QCollator sets up for the locale when letter case does not count: normalization
  // on, secondary strength (accents count, case does not), digits one by one, punctuation kept.
  explicit IcuCollator(const QLocale& locale) {
    const std::string name = locale.bcp47Name().replace(u'-', u'_').toStdString();
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ::ucol_open(name.c_str(), &status);
    if (U_FAILURE(status)) {
      Close();
      return;
    }
    ::ucol_setAttribute(collator_, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ::ucol_setAttribute(collator_, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ::ucol_setAttribute(collator_, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ::ucol_setAttribute(collator_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status)) Close();
  }
  IcuCollator(const IcuCollator&) = delete;
  IcuCollator& operator=(const IcuCollator&) = delete;
  ~IcuCollator() { Close(); }

  bool valid() const { return collator_ != nullptr; }

  // Appends the null-terminated sort key of the text to the arena; ICU keys hold no other zero
  // byte, so they compare as strcmp compares them.
  void appendKey(QStringView text, std::string& arena) const {
    const auto* const chars = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<std::int32_t>(text.size());
    const std::size_t used = arena.size();
    auto room = static_cast<std::int32_t>(3 * text.size() + 16);
    arena.resize(used + static_cast<std::size_t>(room));
    std::int32_t needed = ::ucol_getSortKey(
        collator_, chars, length, reinterpret_cast<std::uint8_t*>(arena.data() + used), room);
    if (needed > room) {
      room = needed;
      arena.resize(used + static_cast<std::size_t>(room));
      needed = ::ucol_getSortKey(collator_, chars, length,
                                 reinterpret_cast<std::uint8_t*>(arena.data() + used), room);
    }
    arena.resize(used + static_cast<std::size_t>(std::clamp(needed, 0, room)));
    if (needed <= 0) arena += '\0';
  }

 private:
  void Close() {
    if (collator_ != nullptr) ::ucol_close(collator_);
    collator_ = nullptr;
  }

  UCollator* collator_ = nullptr;
};

// Appends a null-terminated key for the C locale, where QCollator compares code points without
// regard to case: the case-folded text in UTF-8 (which orders as code points do), bytes 0 and 1
// written as 1 1 and 1 2 so that the key holds no zero byte before its end.
void AppendFoldedKey(QStringView text, std::string& arena) {
  const QByteArray folded = text.toString().toCaseFolded().toUtf8();
  for (const char c : folded) {
    if (c == '\0' || c == '\1') {
      arena += '\1';
      arena += static_cast<char>(c + 1);
    } else {
      arena += c;
    }
  }
  arena += '\0';
}

// One record of the sort: eight bytes of a key, big-endian, from the depth being sorted on.
struct Record {
  std::uint64_t chunk;
  std::uint32_t index;
};

std::uint64_t Chunk(const char* key, std::size_t depth) {
  std::uint64_t chunk = 0;
  int taken = 0;
  // The key goes on to at least `depth`: shorter ones were settled on an earlier chunk.
  for (const char* at = key + depth; taken < 8 && *at != '\0'; ++at, ++taken) {
    chunk = (chunk << 8) | static_cast<unsigned char>(*at);
  }
  // A key that ends at `depth` has the chunk 0; a shift by all 64 bits would be undefined.
  return taken == 0 ? 0 : chunk << (8 * (8 - taken));
}

bool ByChunk(const Record& a, const Record& b) {
  return a.chunk != b.chunk ? a.chunk < b.chunk : a.index < b.index;
}

// Records sorted by their chunks at `depth`: runs of records with the same chunk are sorted
// further on the next eight bytes, unless their keys ended within the chunk (a zero last byte),
// in which case they are equal and stay in line order.
void RefineRuns(Record* begin, Record* end, std::size_t depth,
                const std::vector<const char*>& keys);

void SortRecords(Record* begin, Record* end, std::size_t depth,
                 const std::vector<const char*>& keys) {
  for (Record* record = begin; record != end; ++record) {
    record->chunk = Chunk(keys[record->index], depth);
  }
  std::sort(begin, end, ByChunk);
  RefineRuns(begin, end, depth, keys);
}

void RefineRuns(Record* begin, Record* end, std::size_t depth,
                const std::vector<const char*>& keys) {
  for (Record* run = begin; run != end;) {
    Record* runEnd = run + 1;
    while (runEnd != end && runEnd->chunk == run->chunk) ++runEnd;
    if (runEnd - run > 1 && (run->chunk & 0xFF) != 0) SortRecords(run, runEnd, depth + 8, keys);
    run = runEnd;
  }
}

// Line indices in the order of their null-terminated keys, lines with equal keys in line order:
// a most-significant-first sort on eight key bytes at a time, from the bytes all keys share.
std::vector<std::uint32_t> SortedOrder(const std::vector<const char*>& keys, std::size_t workers) {
  const std::size_t count = keys.size();
  std::size_t shared = std::strlen(keys.front());
  for (const char* key : keys) {
    std::size_t same = 0;
    while (same < shared && key[same] == keys.front()[same]) ++same;
    shared = same;
  }
  std::vector<Record> records(count);
  RunSliced(count, workers,
            [&records, &keys, shared](std::size_t, std::size_t begin, std::size_t end) {
              for (std::size_t i = begin; i < end; ++i) {
                records[i] = {Chunk(keys[i], shared), static_cast<std::uint32_t>(i)};
              }
              std::sort(records.begin() + static_cast<std::ptrdiff_t>(begin),
                        records.begin() + static_cast<std::ptrdiff_t>(end), ByChunk);
            });
  for (std::size_t w = 1; w < workers; ++w) {
    std::inplace_merge(
        records.begin(), records.begin() + static_cast<std::ptrdiff_t>(count * w / workers),
        records.begin() + static_cast<std::ptrdiff_t>(count * (w + 1) / workers), ByChunk);
  }
  // The runs to refine are shared out at run boundaries.
  std::vector<std::size_t> bounds = {0};
  for (std::size_t w = 1; w < workers; ++w) {
    std::size_t at = std::max(bounds.back(), count * w / workers);
    while (at > 0 && at < count && records[at].chunk == records[at - 1].chunk) ++at;
    bounds.push_back(at);
  }
  bounds.push_back(count);
  RunSliced(count, workers,
            [&records, &keys, &bounds, shared](std::size_t worker, std::size_t, std::size_t) {
              RefineRuns(records.data() + bounds[worker], records.data() + bounds[worker + 1],
                         shared, keys);
            });
  std::vector<std::uint32_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = records[i].index;
  return order;
}

void Reorder(Lines& lines, const std::vector<std::uint32_t>& order, std::size_t /*workers*/) {
  Lines sorted;
  sorted.reserve(lines.size());
  for (const auto index : order) sorted.push_back(std::move(lines[index]));
  lines.swap(sorted);
}

// Each worker gathers its slice of the order into a list of its own; the lists are joined.
void Reorder(PackedLines& lines, const std::vector<std::uint32_t>& order, std::size_t workers) {
  std::vector<PackedLines> gathered(workers);
  const std::size_t bytes = lines.bytes().size();
  RunSliced(order.size(), workers, [&](std::size_t worker, std::size_t begin, std::size_t end) {
    PackedLines& own = gathered[worker];
    // Room for the slice's share of the bytes and a little more; a list grows when it needs to.
    own.reserve(end - begin, bytes / order.size() * (end - begin) * 9 / 8);
    for (std::size_t i = begin; i < end; ++i) own.push_back(lines[order[i]]);
  });
  PackedLines sorted = std::move(gathered.front());
  for (std::size_t w = 1; w < workers; ++w) sorted.append(gathered[w]);
  lines = std::move(sorted);
}

void SwapWithNext(Lines& lines, std::size_t index) { std::swap(lines[index], lines[index + 1]); }
void SwapWithNext(PackedLines& lines, std::size_t index) { lines.swapWithNext(index); }

template <typename LineList>
bool MoveUp(LineList& lines, std::vector<bool>& selected) {
  const std::size_t count = lines.size();
  if (count < 2 || selected.size() != count || selected.front()) return false;
  if (std::find(selected.begin(), selected.end(), true) == selected.end()) return false;
  for (std::size_t i = 1; i < count; ++i) {
    if (!selected[i]) continue;
    SwapWithNext(lines, i - 1);
    selected[i - 1] = true;
    selected[i] = false;
  }
  return true;
}

template <typename LineList>
bool MoveDown(LineList& lines, std::vector<bool>& selected) {
  const std::size_t count = lines.size();
  if (count < 2 || selected.size() != count || selected.back()) return false;
  if (std::find(selected.begin(), selected.end(), true) == selected.end()) return false;
  for (std::size_t i = count - 1; i-- > 0;) {
    if (!selected[i]) continue;
    SwapWithNext(lines, i);
    selected[i + 1] = true;
    selected[i] = false;
  }
  return true;
}

template <typename LineList>
void Sort(LineList& lines, const CodePage& codePage, const QLocale& locale) {
  const std::size_t count = lines.size();
  if (count < 2) return;
  const std::size_t workers = WorkerCount(count);
  const bool byCodePoints = locale.language() == QLocale::C;
  // Each worker decodes its slice of the lines and appends their keys to an arena of its own.
  std::vector<std::string> arenas(workers);
  std::vector<std::size_t> offsets(count);
  RunSliced(count, workers, [&](std::size_t worker, std::size_t begin, std::size_t end) {
    std::string& arena = arenas[worker];
    arena.reserve((end - begin) * 128);
    std::optional<IcuCollator> collator;
    if (!byCodePoints) collator.emplace(locale);
    // Decoded a batch at a time, so that the text stays in the cache while its keys are made.
    for (std::size_t batch = begin; batch < end; batch += kDecodeBatch) {
      const std::size_t batchEnd = std::min(end, batch + kDecodeBatch);
      const DecodedPieces decoded = DecodeLines(lines, batch, batchEnd, codePage);
      for (std::size_t i = batch; i < batchEnd; ++i) {
        offsets[i] = arena.size();
        const QString text = decoded.piece(i - batch);
        if (collator && collator->valid()) {
          collator->appendKey(text, arena);
        } else {
          AppendFoldedKey(text, arena);
        }
      }
    }
  });
  std::vector<const char*> keys(count);
  for (std::size_t w = 0; w < workers; ++w) {
    for (std::size_t i = count * w / workers; i < count * (w + 1) / workers; ++i) {
      keys[i] = arenas[w].data() + offsets[i];
    }
  }
  Reorder(lines, SortedOrder(keys, workers), workers);
}

}  // namespace

bool IsEntryTextSafe(std::string_view text) {
  if (text.find_first_of("\n\r") != std::string_view::npos) return false;
  for (const auto tag : {kNameOpen, kNameClose, kSizeOpen, kSizeClose}) {
    if (text.find(tag) != std::string_view::npos) return false;
  }
  return true;
}

std::string NewContentEntry(std::string_view name, std::string_view size) {
  std::string entry;
  entry.reserve(name.size() + size.size() + 14);
  entry += kNameOpen;
  entry += name;
  entry += kNameClose;
  if (!size.empty()) {
    entry += kSizeOpen;
    entry += size;
    entry += kSizeClose;
  }
  return entry;
}

std::string RenamedEntry(std::string_view entry, std::string_view name) {
  const auto open = entry.find(kNameOpen);
  if (open == std::string_view::npos) return std::string(entry);
  const auto start = open + kNameOpen.size();
  const auto close = entry.find(kNameClose, start);
  if (close == std::string_view::npos) return std::string(entry);
  std::string renamed;
  renamed.reserve(entry.size() - (close - start) + name.size());
  renamed += entry.substr(0, start);
  renamed += name;
  renamed += entry.substr(close);
  return renamed;
}

bool MoveSelectedUp(Lines& lines, std::vector<bool>& selected) { return MoveUp(lines, selected); }

bool MoveSelectedUp(PackedLines& lines, std::vector<bool>& selected) {
  return MoveUp(lines, selected);
}

bool MoveSelectedDown(Lines& lines, std::vector<bool>& selected) {
  return MoveDown(lines, selected);
}

bool MoveSelectedDown(PackedLines& lines, std::vector<bool>& selected) {
  return MoveDown(lines, selected);
}

void RemoveSelected(Lines& lines, const std::vector<bool>& selected) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i < selected.size() && selected[i]) continue;
    if (kept != i) lines[kept] = std::move(lines[i]);
    ++kept;
  }
  lines.resize(kept);
}

void RemoveSelected(PackedLines& lines, const std::vector<bool>& selected) {
  lines.removeFlagged(selected);
}

void SortEntries(Lines& lines, const CodePage& codePage, const QLocale& locale) {
  Sort(lines, codePage, locale);
}

void SortEntries(PackedLines& lines, const CodePage& codePage, const QLocale& locale) {
  Sort(lines, codePage, locale);
}

}  // namespace spinfolio
