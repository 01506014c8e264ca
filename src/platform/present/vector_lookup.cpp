/*
 * Turns rows of colour indices into scaled 32-bit pixels, 16 at a time with SSSE3 or 32 with AVX2.
 * The colour table is first split into four byte tables, so that one shuffle looks up a whole
 * register of indices. Each lookup joins the four results into pixels, puts overlay values over
 * the marked ones and repeats pixels for the scale. It returns how many screen pixels it
 * converted, and the caller has to convert the rest. On other processors the checks answer false
 * and the lookups convert nothing.
 */
#include "platform/present/vector_lookup.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <array>
#endif

namespace maskedit {

// Plane b holds byte b of each colour, lowest first: 0x00112233 puts 0x33 in plane 0, 0x22 in
// plane 1, 0x11 in plane 2 and 0 in plane 3.
ColourPlanes ColourPlanesOf(const ColourTable& colours) {
  ColourPlanes planes{};
  for (size_t i = 0; i < colours.size(); ++i) {
    for (size_t b = 0; b < 4; ++b) planes[b][i] = static_cast<uint8_t>(colours[i] >> (8 * b));
  }
  return planes;
}

#if defined(__x86_64__) || defined(__i386__)
namespace {

// Larger scales, which no desktop asks for today, are left to the plain conversion.
constexpr int kMaxVectorScale = 8;

}  // namespace

// Has to be asked before LookupRowSsse3 is called, since that function is compiled for SSSE3
// whatever the rest of the program is built for.
bool ProcessorHasSsse3() {
  return __builtin_cpu_supports("ssse3");
}

bool ProcessorHasAvx2() {
  return __builtin_cpu_supports("avx2");
}

__attribute__((target("ssse3"))) int LookupRowSsse3(const uint8_t* source, int count, int scale,
                                                    const ColourPlanes& planes,
                                                    PictureOverlay overlay, uint8_t* out) {
  // The bound keeps j inside `repeat`; a result of 0 makes the caller convert the whole span
  // plainly.
  if (scale < 1 || scale > kMaxVectorScale) return 0;
  __m128i plane[4];
  for (size_t b = 0; b < 4; ++b) {
    plane[b] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(planes[b].data()));
  }
  // Window pixel k of the j-th four of a scaled group of four is screen pixel (4 j + k) / scale.
  __m128i repeat[kMaxVectorScale];
  for (int j = 0; j < scale; ++j) {
    std::array<uint8_t, 16> control{};
    for (int k = 0; k < 4; ++k) {
      for (int b = 0; b < 4; ++b) {
        // At scale 3 the second four (j = 1) shows pixels 1, 1, 2, 2, so its control bytes start
        // 4, 5, 6, 7, 4, 5, 6, 7.
        control[static_cast<size_t>(4 * k + b)] =
            static_cast<uint8_t>(4 * ((4 * j + k) / scale) + b);
      }
    }
    repeat[static_cast<size_t>(j)] =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(control.data()));
  }
  // The shuffle gives 0 for an index byte with its top bit set, so the upper bits are cleared
  // first, matching the plain path's `& 15`.
  const __m128i low_nibble = _mm_set1_epi8(0x0F);
  // Lane i of the k-th four takes mark bit 4 k + i.
  __m128i lane_bits[4];
  for (int k = 0; k < 4; ++k) lane_bits[k] = _mm_slli_epi32(_mm_setr_epi32(1, 2, 4, 8), 4 * k);
  const auto group_bytes = static_cast<size_t>(16 * scale);
  int done = 0;
  // Only full groups are taken, so nothing is read past `count`: of 70 pixels 64 are done and 6
  // left.
  for (; done + 16 <= count; done += 16) {
    const __m128i index =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + done)), low_nibble);
    const __m128i b0 = _mm_shuffle_epi8(plane[0], index);
    const __m128i b1 = _mm_shuffle_epi8(plane[1], index);
    const __m128i b2 = _mm_shuffle_epi8(plane[2], index);
    const __m128i b3 = _mm_shuffle_epi8(plane[3], index);
    // Interleaving bytes and then byte pairs brings the four bytes of each pixel together in
    // order, so pixels[k] holds pixels 4 k to 4 k + 3 of the group.
    const __m128i low01 = _mm_unpacklo_epi8(b0, b1);
    const __m128i high01 = _mm_unpackhi_epi8(b0, b1);
    const __m128i low23 = _mm_unpacklo_epi8(b2, b3);
    const __m128i high23 = _mm_unpackhi_epi8(b2, b3);
    const __m128i pixels[4]{_mm_unpacklo_epi16(low01, low23), _mm_unpackhi_epi16(low01, low23),
                            _mm_unpacklo_epi16(high01, high23), _mm_unpackhi_epi16(high01, high23)};
    uint8_t* group = out + static_cast<size_t>(done) * 4 * static_cast<size_t>(scale);
    // Where none of the 16 is marked, as over numbered cells or a panel, the picture is not read.
    const uint32_t marked = overlay.Shown() ? overlay.MarksAt(static_cast<size_t>(done), 16) : 0;
    const __m128i marks = _mm_set1_epi32(static_cast<int>(marked));
    for (int k = 0; k < 4; ++k) {
      __m128i four = pixels[k];
      if (marked != 0) {
        const auto at = static_cast<size_t>(done + 4 * k);
        // Turns each marked lane into all ones and the others into zeros, a mask for whole pixels.
        const __m128i shown = _mm_cmpeq_epi32(_mm_and_si128(marks, lane_bits[k]), lane_bits[k]);
        const __m128i values =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(overlay.values + at));
        // SSSE3 has no variable blend, so the two sources are masked and joined.
        four = _mm_or_si128(_mm_andnot_si128(shown, four), _mm_and_si128(shown, values));
      }
      if (scale == 1) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(group), four);
      } else {
        for (int j = 0; j < scale; ++j) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(group + 16 * j),
                           _mm_shuffle_epi8(four, repeat[static_cast<size_t>(j)]));
        }
      }
      group += group_bytes;
    }
  }
  return done;
}

__attribute__((target("avx2"))) int LookupRowAvx2(const uint8_t* source, int count, int scale,
                                                  const ColourPlanes& planes,
                                                  PictureOverlay overlay, uint8_t* out) {
  if (scale < 1 || scale > kMaxVectorScale) return 0;
  __m256i plane[4];
  for (size_t b = 0; b < 4; ++b) {
    // The AVX2 byte shuffle looks only within its own 128-bit half, so both halves need the table.
    plane[b] = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(planes[b].data())));
  }
  // Window pixel k of the j-th eight of a scaled group of eight is screen pixel (8 j + k) / scale.
  __m256i repeat[kMaxVectorScale];
  for (int j = 0; j < scale; ++j) {
    std::array<int32_t, 8> control{};
    // These are whole pixel numbers, not byte positions, because the permute below moves 32-bit
    // lanes across both halves. At scale 3 the second eight (j = 1) is 2, 3, 3, 3, 4, 4, 4, 5.
    for (int k = 0; k < 8; ++k) control[static_cast<size_t>(k)] = (8 * j + k) / scale;
    repeat[static_cast<size_t>(j)] =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(control.data()));
  }
  const __m256i low_nibble = _mm256_set1_epi8(0x0F);
  // Lane i of the k-th eight takes mark bit 8 k + i.
  __m256i lane_bits[4];
  for (int k = 0; k < 4; ++k) {
    // The last lane of the last eight tests bit 31, so the 32 marks exactly fill one lane's width.
    lane_bits[k] = _mm256_slli_epi32(_mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128), 8 * k);
  }
  const auto group_bytes = static_cast<size_t>(32 * scale);
  int done = 0;
  for (; done + 32 <= count; done += 32) {
    const __m256i index = _mm256_and_si256(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + done)), low_nibble);
    // Each 128-bit lane does what the SSSE3 step does for its 16 pixels.
    const __m256i b0 = _mm256_shuffle_epi8(plane[0], index);
    const __m256i b1 = _mm256_shuffle_epi8(plane[1], index);
    const __m256i b2 = _mm256_shuffle_epi8(plane[2], index);
    const __m256i b3 = _mm256_shuffle_epi8(plane[3], index);
    const __m256i low01 = _mm256_unpacklo_epi8(b0, b1);
    const __m256i high01 = _mm256_unpackhi_epi8(b0, b1);
    const __m256i low23 = _mm256_unpacklo_epi8(b2, b3);
    const __m256i high23 = _mm256_unpackhi_epi8(b2, b3);
    // Pixels 0-3 | 16-19, 4-7 | 20-23, 8-11 | 24-27, 12-15 | 28-31.
    const __m256i a0 = _mm256_unpacklo_epi16(low01, low23);
    const __m256i a1 = _mm256_unpackhi_epi16(low01, low23);
    const __m256i a2 = _mm256_unpacklo_epi16(high01, high23);
    const __m256i a3 = _mm256_unpackhi_epi16(high01, high23);
    // 0x20 joins the low halves and 0x31 the high ones, which puts the pixels back in screen
    // order: 0-7, 8-15, 16-23, 24-31. Without this, the marks and overlay values would meet the
    // wrong pixels.
    const __m256i pixels[4]{
        _mm256_permute2x128_si256(a0, a1, 0x20), _mm256_permute2x128_si256(a2, a3, 0x20),
        _mm256_permute2x128_si256(a0, a1, 0x31), _mm256_permute2x128_si256(a2, a3, 0x31)};
    uint8_t* group = out + static_cast<size_t>(done) * 4 * static_cast<size_t>(scale);
    // Where none of the 32 is marked, as over numbered cells or a panel, the picture is not read.
    const uint32_t marked = overlay.Shown() ? overlay.MarksAt(static_cast<size_t>(done), 32) : 0;
    const __m256i marks = _mm256_set1_epi32(static_cast<int>(marked));
    for (int k = 0; k < 4; ++k) {
      __m256i eight = pixels[k];
      if (marked != 0) {
        const auto at = static_cast<size_t>(done + 8 * k);
        const __m256i shown =
            _mm256_cmpeq_epi32(_mm256_and_si256(marks, lane_bits[k]), lane_bits[k]);
        const __m256i values =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(overlay.values + at));
        // The blend chooses byte by byte, but all four bytes of a lane in `shown` are alike, so
        // pixels are never mixed.
        eight = _mm256_blendv_epi8(eight, values, shown);
      }
      if (scale == 1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(group), eight);
      } else {
        for (int j = 0; j < scale; ++j) {
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(group + 32 * j),
                              _mm256_permutevar8x32_epi32(eight, repeat[static_cast<size_t>(j)]));
        }
      }
      // Eight screen pixels fill 32 bytes times the scale, so at scale 2 the next eight start 64
      // bytes on.
      group += group_bytes;
    }
  }
  return done;
}

#else

// With both checks false, FastestConversionPath settles on the portable path.
bool ProcessorHasSsse3() {
  return false;
}

bool ProcessorHasAvx2() {
  return false;
}

// The result 0 has the same meaning as for an unsupported scale: no pixel was written.
int LookupRowSsse3(const uint8_t*, int, int, const ColourPlanes&, PictureOverlay, uint8_t*) {
  return 0;
}

int LookupRowAvx2(const uint8_t*, int, int, const ColourPlanes&, PictureOverlay, uint8_t*) {
  return 0;
}

#endif

}  // namespace maskedit
