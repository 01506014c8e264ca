/*
 * Compares two screen rows and sets one bit for each pixel that differs. DifferingPixels chooses
 * the AVX2 or the plain comparison at its first call and keeps that choice; both fill the same bit
 * layout.
 */
#include "platform/present/row_difference.hpp"

#include <cstring>

#include "platform/present/vector_lookup.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace maskedit {
namespace {

static_assert(kScreenWidth % 64 == 0, "a row is a whole number of bit words");

#if defined(__x86_64__) || defined(__i386__)

__attribute__((target("avx2"))) RowBits DifferingPixelsAvx2(const uint8_t* a, const uint8_t* b) {
  RowBits bits{};
  for (size_t word = 0; word < bits.size(); ++word) {
    uint64_t differing = 0;
    for (unsigned part = 0; part < 2; ++part) {
      const size_t at = 64 * word + 32 * part;
      const __m256i same =
          _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + at)),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + at)));
      const auto equal = static_cast<uint32_t>(_mm256_movemask_epi8(same));
      // The mask has a 1 for each equal byte, so it is inverted while still 32 bits wide; widening
      // it first would also set the upper 32 bits. In part 1, a difference at byte 5 becomes bit
      // 37.
      differing |= uint64_t{~equal} << (32 * part);
    }
    bits[word] = differing;
  }
  return bits;
}

using Compare = RowBits (*)(const uint8_t*, const uint8_t*);

Compare FastestCompare() {
  return ProcessorHasAvx2() ? DifferingPixelsAvx2 : DifferingPixelsPortable;
}

#endif

}  // namespace

RowBits DifferingPixelsPortable(const uint8_t* a, const uint8_t* b) {
  RowBits bits{};
  // Equal stretches are passed eight pixels at a time.
  for (size_t x = 0; x < size_t{kScreenWidth}; x += 8) {
    if (std::memcmp(a + x, b + x, 8) == 0) continue;
    for (size_t i = x; i < x + 8; ++i) {
      // Pixel 70 sets bit 6 of word 1.
      if (a[i] != b[i]) bits[i / 64] |= uint64_t{1} << (i % 64);
    }
  }
  return bits;
}

RowBits DifferingPixels(const uint8_t* a, const uint8_t* b) {
#if defined(__x86_64__) || defined(__i386__)
  // A static local is initialised once, even when several threads arrive together.
  static const Compare compare = FastestCompare();
  return compare(a, b);
#else
  return DifferingPixelsPortable(a, b);
#endif
}

}  // namespace maskedit
