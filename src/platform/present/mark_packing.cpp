/*
 * Packs one mark byte per pixel into 64-bit words, bit i of word w being set when marks[64 * w +
 * i] is not kNoMark. PackMarks picks one of three routines that give the same bits; the vector
 * ones compare many bytes at once. Each reads 64 bytes a word, so the caller must supply whole
 * words of marks.
 */
#include "platform/present/mark_packing.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "platform/reference_marks.hpp"

namespace maskedit {
namespace {

void PackPlainly(const uint8_t* marks, size_t words, uint64_t* bits) {
  for (size_t w = 0; w < words; ++w, marks += kMarkWordBits) {
    uint64_t word = 0;
    // Widened to 64 bits before the shift, since an int could not be shifted by 32 or more.
    for (int i = 0; i < kMarkWordBits; ++i) word |= uint64_t{marks[i] != kNoMark} << i;
    bits[w] = word;
  }
}

#if defined(__x86_64__) || defined(__i386__)
// A byte compare and its sign bits take 16 (SSE2) or 32 (AVX2) marks at once; the compare finds
// the unmarked ones.
__attribute__((target("sse2"))) void PackSse2(const uint8_t* marks, size_t words, uint64_t* bits) {
  const __m128i unmarked = _mm_set1_epi8(static_cast<char>(kNoMark));
  for (size_t w = 0; w < words; ++w, marks += kMarkWordBits) {
    uint64_t clear = 0;
    for (int part = 0; part < 4; ++part) {
      const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(marks + 16 * part));
      clear |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, unmarked)))}
               << (16 * part);
    }
    // The compare set bits for unmarked bytes, so the word is inverted: if only byte 3 is marked,
    // clear lacks just bit 3 and the result is 8.
    bits[w] = ~clear;
  }
}

__attribute__((target("avx2"))) void PackAvx2(const uint8_t* marks, size_t words, uint64_t* bits) {
  const __m256i unmarked = _mm256_set1_epi8(static_cast<char>(kNoMark));
  for (size_t w = 0; w < words; ++w, marks += kMarkWordBits) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(marks));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(marks + 32));
    // The unsigned cast keeps a set top bit from being sign-extended over the upper half when
    // widened.
    const auto clear_low =
        static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, unmarked)));
    const auto clear_high =
        static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, unmarked)));
    bits[w] = ~(uint64_t{clear_high} << 32 | clear_low);
  }
}
#endif

}  // namespace

void PackMarks(const uint8_t* marks, size_t words, uint64_t* bits, ConversionPath path) {
  // A path the processor lacks would stop the program on an illegal instruction.
  if (!ProcessorRuns(path)) path = ConversionPath::kPortable;
  switch (path) {
#if defined(__x86_64__) || defined(__i386__)
    case ConversionPath::kAvx2:
      PackAvx2(marks, words, bits);
      return;
    // This path needs only SSE2 here, which a processor with SSSE3 also has.
    case ConversionPath::kSsse3:
      PackSse2(marks, words, bits);
      return;
#endif
    default:
      PackPlainly(marks, words, bits);
      return;
  }
}

}  // namespace maskedit
