#include "browse/case_table.h"

#include <QString>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace spinfolio {
namespace {

bool IsHigh(char byte) { return static_cast<unsigned char>(byte) >= 0x80; }

// Lowers many characters with one call: each is followed by a line break, and the lowered text
// is split there again. Empty when the pieces do not come back one for one.
std::vector<std::string> LowerEach(const CodePage& codePage,
                                   const std::vector<std::string>& texts) {
  std::string joined;
  for (const auto& text : texts) joined += text + '\n';
  const std::string lowered = codePage.lower(joined);
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t end; (end = lowered.find('\n', start)) != std::string::npos; start = end + 1) {
    pieces.push_back(lowered.substr(start, end - start));
  }
  if (pieces.size() != texts.size() || start != lowered.size()) return {};
  return pieces;
}

}  // namespace

const CaseTable& CaseTable::For(const CodePage& codePage) {
  static std::mutex guard;
  static std::map<std::string, std::unique_ptr<const CaseTable>> tables;
  const std::lock_guard lock(guard);
  auto& table = tables[codePage.name()];
  if (!table) table.reset(new CaseTable(codePage));  // the constructor is private
  return *table;
}

CaseTable::CaseTable(const CodePage& codePage) {
  if (codePage.isUtf8()) {
    fillPairs(codePage);
  } else {
    fillSingleBytes(codePage);
  }
}

void CaseTable::fillPairs(const CodePage& codePage) {
  std::vector<std::string> letters;
  for (std::size_t lead = 0; lead < kLeads; ++lead) {
    for (int trail = 0x80; trail < 0xC0; ++trail) {
      letters.push_back({static_cast<char>(kFirstLead + lead), static_cast<char>(trail)});
    }
  }
  const std::vector<std::string> lowered = LowerEach(codePage, letters);
  for (std::size_t i = 0; i < lowered.size(); ++i) {
    const std::string& pair = lowered[i];
    if (pair.size() == 2 && IsHigh(pair[0]) && IsHigh(pair[1])) {
      pairs_[i] = {static_cast<std::uint8_t>(pair[0]), static_cast<std::uint8_t>(pair[1])};
    }
  }
}

// Only for a code page in which each byte of the upper half is one character whatever stands
// beside it: every pair of the bytes with an entry must lower as the table lowers it.
void CaseTable::fillSingleBytes(const CodePage& codePage) {
  std::vector<std::string> bytes;
  for (int byte = 0x80; byte <= 0xFF; ++byte) bytes.emplace_back(1, static_cast<char>(byte));
  const std::vector<std::string> lowered = LowerEach(codePage, bytes);
  std::array<std::uint8_t, 256> single{};
  std::string kept;
  for (std::size_t i = 0; i < lowered.size(); ++i) {
    if (lowered[i].size() == 1 && IsHigh(lowered[i][0]) && codePage.decode(bytes[i]).size() == 1) {
      single[0x80 + i] = static_cast<std::uint8_t>(lowered[i][0]);
      kept += bytes[i];
    }
  }
  std::string pairs;
  std::string expected;
  for (const char first : kept) {
    for (const char second : kept) {
      pairs += {first, second};
      expected += {static_cast<char>(single[static_cast<unsigned char>(first)]),
                   static_cast<char>(single[static_cast<unsigned char>(second)])};
    }
  }
  if (kept.empty() || codePage.decode(pairs).size() != static_cast<qsizetype>(pairs.size()) ||
      codePage.lower(pairs) != expected) {
    return;
  }
  single_ = single;
  singleBytes_ = true;
}

bool CaseTable::lower(const unsigned char* run, std::size_t size, char* out) const {
  if (singleBytes_) {
    for (std::size_t at = 0; at < size; ++at) {
      const std::uint8_t lowered = single_[run[at]];
      if (lowered == 0) return false;
      out[at] = static_cast<char>(lowered);
    }
    return true;
  }
  for (std::size_t at = 0; at < size; at += 2) {
    if (covered(run + at, size - at) == 0) return false;
    const unsigned char* pair = pairAt(run + at);
    out[at] = static_cast<char>(pair[0]);
    out[at + 1] = static_cast<char>(pair[1]);
  }
  return true;
}

bool CaseTable::coversAll(const unsigned char* bytes, std::size_t size) const {
  for (std::size_t at = 0; at < size;) {
    if (bytes[at] >= 0x80) {
      const std::size_t length = covered(bytes + at, size - at);
      if (length == 0) return false;
      at += length;
    } else if (std::endian::native == std::endian::little && at + 8 <= size) {
      // Skips ASCII eight bytes at a time, up to the next byte of the upper half.
      std::uint64_t word;
      std::memcpy(&word, bytes + at, 8);
      const std::uint64_t high = word & 0x8080808080808080;
      at += high == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(high)) / 8;
    } else {
      ++at;
    }
  }
  return true;
}

}  // namespace spinfolio
