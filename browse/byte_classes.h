#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace spinfolio {

// Classifies 16 or 32 bytes at once: bit i of a mask stands for bytes[i]. Every function reads
// all of them, so the caller keeps that many readable bytes past the last one it cares about. SSE2
// where the target has it (every x86-64), else a plain loop.

/// Bytes that end a path scan ('<', CR, LF), the bytes of the upper half, and either of two
/// bytes looked for.
struct PathBytes {
  std::uint32_t stops = 0;
  std::uint32_t high = 0;
  std::uint32_t sought = 0;
};

#if defined(__SSE2__)

inline __m128i Load16(const char* bytes) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

inline std::uint32_t Mask(__m128i bytes) {
  return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
}

inline PathBytes ClassifyPath16(const char* bytes, __m128i one, __m128i other) {
  const __m128i v = Load16(bytes);
  const __m128i stops = _mm_or_si128(
      _mm_cmpeq_epi8(v, _mm_set1_epi8('<')),
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
  const __m128i sought = _mm_or_si128(_mm_cmpeq_epi8(v, one), _mm_cmpeq_epi8(v, other));
  return {Mask(stops), Mask(v), Mask(sought)};
}

/// The classes of 32 bytes at once.
inline PathBytes ClassifyPath(const char* bytes, char one, char other) {
  const __m128i first = _mm_set1_epi8(one);
  const __m128i second = _mm_set1_epi8(other);
  const PathBytes low = ClassifyPath16(bytes, first, second);
  const PathBytes high = ClassifyPath16(bytes + 16, first, second);
  return {low.stops | high.stops << 16, low.high | high.high << 16, low.sought | high.sought << 16};
}

inline std::uint32_t LineBreaks(const char* bytes) {
  const __m128i v = Load16(bytes);
  return Mask(
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
}

inline std::uint32_t EitherByte(const char* bytes, char one, char other) {
  const __m128i v = Load16(bytes);
  return Mask(
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(one)), _mm_cmpeq_epi8(v, _mm_set1_epi8(other))));
}

/// Where the first byte equal to one or other or of the upper half stands in bytes[0, size);
/// size when there is none. Reads up to 63 bytes past size.
inline std::size_t FirstSoughtOrHigh(const char* bytes, std::size_t size, char one, char other) {
  const __m128i first = _mm_set1_epi8(one);
  const __m128i second = _mm_set1_epi8(other);
  const auto marked = [&](std::size_t at) {
    const __m128i v = Load16(bytes + at);
    return _mm_or_si128(v, _mm_or_si128(_mm_cmpeq_epi8(v, first), _mm_cmpeq_epi8(v, second)));
  };
  for (std::size_t at = 0; at < size; at += 64) {
    const __m128i any = _mm_or_si128(_mm_or_si128(marked(at), marked(at + 16)),
                                     _mm_or_si128(marked(at + 32), marked(at + 48)));
    if (Mask(any) == 0) continue;
    for (std::size_t part = at;; part += 16) {
      if (const std::uint32_t hits = Mask(marked(part)); hits != 0) {
        return std::min(size, part + static_cast<std::size_t>(std::countr_zero(hits)));
      }
    }
  }
  return size;
}

#else

inline std::size_t FirstSoughtOrHigh(const char* bytes, std::size_t size, char one, char other) {
  for (std::size_t at = 0; at < size; ++at) {
    if (bytes[at] == one || bytes[at] == other || static_cast<unsigned char>(bytes[at]) >= 0x80) {
      return at;
    }
  }
  return size;
}

inline PathBytes ClassifyPath(const char* bytes, char one, char other) {
  PathBytes classes;
  for (int i = 0; i < 32; ++i) {
    const char c = bytes[i];
    if (c == '<' || c == '\r' || c == '\n') classes.stops |= 1u << i;
    if (static_cast<unsigned char>(c) >= 0x80) classes.high |= 1u << i;
    if (c == one || c == other) classes.sought |= 1u << i;
  }
  return classes;
}

inline std::uint32_t LineBreaks(const char* bytes) {
  std::uint32_t mask = 0;
  for (int i = 0; i < 16; ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') mask |= 1u << i;
  }
  return mask;
}

inline std::uint32_t EitherByte(const char* bytes, char one, char other) {
  std::uint32_t mask = 0;
  for (int i = 0; i < 16; ++i) {
    if (bytes[i] == one || bytes[i] == other) mask |= 1u << i;
  }
  return mask;
}

#endif

}  // namespace spinfolio
