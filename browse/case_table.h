#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/code_page.h"

namespace spinfolio {

/// Lower-cases the non-ASCII characters that keep their length and stay non-ASCII when lowered,
/// by table instead of through the code page: in UTF-8 the two-byte characters led by C3, C4 or
/// C5 (the Polish letters among them), in a single-byte code page such as CP1250 the bytes of
/// the upper half. Every entry is taken from CodePage::lower itself, so the table agrees with it;
/// characters without an entry are left to the code page.
class CaseTable {
 public:
  /// The table of a code page, built once per code page name and kept for the whole run.
  static const CaseTable& For(const CodePage& codePage);

  /// The length of the character at bytes[0] (a non-ASCII byte) when the table lowers it, else 0.
  std::size_t covered(const unsigned char* bytes, std::size_t size) const {
    if (singleBytes_) return single_[bytes[0]] != 0 ? 1 : 0;
    if (bytes[0] < kFirstLead || bytes[0] >= kFirstLead + kLeads || size < 2) return 0;
    return pairAt(bytes) != nullptr ? 2 : 0;
  }

  /// Lowers a run of non-ASCII bytes into out, which has room for size bytes; false (out then
  /// holds anything) when some character of the run has no entry.
  bool lower(const unsigned char* run, std::size_t size, char* out) const;

  /// Whether every non-ASCII character of the bytes has an entry, so that lowering them keeps
  /// every byte in its place and leaves no new ASCII byte.
  bool coversAll(const unsigned char* bytes, std::size_t size) const;

 private:
  explicit CaseTable(const CodePage& codePage);
  void fillPairs(const CodePage& codePage);
  void fillSingleBytes(const CodePage& codePage);

  static constexpr unsigned char kFirstLead = 0xC3;
  static constexpr std::size_t kLeads = 3;

  const unsigned char* pairAt(const unsigned char* bytes) const {
    const unsigned char* entry = pairs_[(bytes[0] - kFirstLead) * 64 + (bytes[1] & 0x3F)].data();
    return (bytes[1] & 0xC0) == 0x80 && entry[0] != 0 ? entry : nullptr;
  }

  bool singleBytes_ = false;
  std::array<std::uint8_t, 256> single_{};                        // 0: no entry
  std::array<std::array<std::uint8_t, 2>, kLeads * 64> pairs_{};  // {0, 0}: no entry
};

}  // namespace spinfolio
