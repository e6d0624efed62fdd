#include "photo/area_shrink.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace spinfolio {
namespace {

constexpr int kBytesPerPixel = 4;
// The weights of one target pixel on one axis add up to 2^15, so that each fits 16 bits.
constexpr int kWeightBits = 15;

// Which source pixels make up each target pixel along one axis, and by how much.
struct AxisTaps {
  std::vector<int> first;           // the first source pixel of each target pixel
  std::vector<std::size_t> offset;  // where its weights start; one more at the end
  std::vector<std::uint16_t> weights;
};

// Target pixel t covers [t * source, (t + 1) * source) in units of 1 / target source pixels.
// Weights are differences of rounded running totals, so that each target pixel's add up to
// exactly 2^15 and a plain colour stays what it was.
AxisTaps Taps(int sourceLength, int targetLength) {
  const std::int64_t source = sourceLength;
  const std::int64_t target = targetLength;
  const auto fixed = [source](std::int64_t covered) {
    return static_cast<std::uint16_t>(((covered << kWeightBits) + source / 2) / source);
  };
  AxisTaps taps;
  taps.first.reserve(static_cast<std::size_t>(targetLength));
  taps.offset.reserve(static_cast<std::size_t>(targetLength) + 1);
  for (std::int64_t t = 0; t < target; ++t) {
    const std::int64_t begin = t * source;
    const std::int64_t end = begin + source;
    const std::int64_t firstPixel = begin / target;
    const std::int64_t lastPixel = (end - 1) / target;
    taps.first.push_back(static_cast<int>(firstPixel));
    taps.offset.push_back(taps.weights.size());
    for (std::int64_t pixel = firstPixel; pixel <= lastPixel; ++pixel) {
      const std::int64_t low = std::max(pixel * target, begin) - begin;
      const std::int64_t high = std::min((pixel + 1) * target, end) - begin;
      taps.weights.push_back(static_cast<std::uint16_t>(fixed(high) - fixed(low)));
    }
  }
  taps.offset.push_back(taps.weights.size());
  return taps;
}

// sum[i] += weight * bytes[i] for count bytes; in blocks of 16 with a 16-bit weight, which
// the compiler turns into vector instructions.
void AddWeighted(const unsigned char* __restrict bytes, std::uint16_t weight,
                 std::uint32_t* __restrict sum, std::size_t count) {
  constexpr std::size_t kBlock = 16;
  std::size_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    for (std::size_t k = 0; k < kBlock; ++k) {
      sum[i + k] += static_cast<std::uint32_t>(weight) * bytes[i + k];
    }
  }
  for (; i < count; ++i) sum[i] += static_cast<std::uint32_t>(weight) * bytes[i];
}

}  // namespace

bool ShrinkByAreaAverage(const SourcePixels& source, const TargetPixels& target) {
  if (source.first == nullptr || target.first == nullptr || target.width <= 0 ||
      target.height <= 0 || target.width > source.width || target.height > source.height) {
    return false;
  }
  const AxisTaps columns = Taps(source.width, target.width);
  const AxisTaps rows = Taps(source.height, target.height);
  const std::size_t rowBytes = static_cast<std::size_t>(source.width) * kBytesPerPixel;
  // One target row at a time: first the source rows it covers are summed, weighted, into a row
  // of the source's width (at most 255 * 2^15 a byte), then the columns of that row.
  std::vector<std::uint32_t> summed(rowBytes);
  for (int y = 0; y < target.height; ++y) {
    std::fill(summed.begin(), summed.end(), 0u);
    const unsigned char* sourceRow = source.first + rows.first[y] * source.stride;
    for (std::size_t tap = rows.offset[y]; tap < rows.offset[y + 1]; ++tap) {
      AddWeighted(sourceRow, rows.weights[tap], summed.data(), rowBytes);
      sourceRow += source.stride;
    }
    unsigned char* out = target.first + y * target.stride;
    for (int x = 0; x < target.width; ++x) {
      const std::uint32_t* column =
          summed.data() + static_cast<std::size_t>(columns.first[x]) * kBytesPerPixel;
      std::uint64_t total[kBytesPerPixel] = {};
      for (std::size_t tap = columns.offset[x]; tap < columns.offset[x + 1]; ++tap) {
        const std::uint64_t weight = columns.weights[tap];
        for (int byte = 0; byte < kBytesPerPixel; ++byte) total[byte] += weight * column[byte];
        column += kBytesPerPixel;
      }
      for (int byte = 0; byte < kBytesPerPixel; ++byte) {
        constexpr std::uint64_t kHalf = std::uint64_t{1} << (2 * kWeightBits - 1);
        out[byte] = static_cast<unsigned char>((total[byte] + kHalf) >> (2 * kWeightBits));
      }
      out += kBytesPerPixel;
    }
  }
  return true;
}

}  // namespace spinfolio
