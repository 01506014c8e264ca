#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/framebuffer.hpp"

namespace maskedit {

// The screen's marks one bit a pixel, set where a picture may show whatever the kind of mark:
// screen pixel i (y * 640 + x) is bit i % 64 of word i / 64, so that each row is whole words and
// a host's copy of the marks is an eighth of the screen's.
inline constexpr int kMarkWordBits = 64;
inline constexpr int kMarkWordsPerRow = kScreenWidth / kMarkWordBits;
static_assert(kScreenWidth % kMarkWordBits == 0);
using PackedMarks = std::array<uint64_t, size_t{kMarkWordsPerRow} * kScreenHeight>;

// The bits of `count` pixels (1 to 32) from pixel `at` on, the first in bit 0: at any bit
// offset, across a word boundary too.
inline uint32_t MarkBitsAt(const uint64_t* bits, size_t at, int count) {
  const size_t word = at / kMarkWordBits;
  const auto shift = static_cast<int>(at % kMarkWordBits);
  uint64_t taken = bits[word] >> shift;
  if (shift + count > kMarkWordBits) taken |= bits[word + 1] << (kMarkWordBits - shift);
  return static_cast<uint32_t>(taken & ((uint64_t{1} << count) - 1));
}

// Whether two packed rows agree on pixels x1..x2 (both included, x1 <= x2).
bool SameMarkBits(const uint64_t* a, const uint64_t* b, int x1, int x2);

}  // namespace maskedit
