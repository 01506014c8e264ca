// The marks one bit a pixel: packed by every path, read back at any bit offset and length, and
// two rows compared within columns, each against the plain byte marks.
#include "platform/packed_marks.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/present/mark_packing.hpp"
#include "platform/reference_marks.hpp"

namespace maskedit {
namespace {

// A screen of byte marks: every kind, in runs and alone, and bytes no mark has (any byte but
// kNoMark counts as marked).
std::vector<uint8_t> RandomMarks(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> marks(size_t{kScreenWidth} * kScreenHeight);
  for (size_t i = 0; i < marks.size(); ++i) {
    const unsigned roll = random() % 16;
    const ReferenceMark mark = roll < 8 ? kGridMark : roll < 12 ? kNoMark : kTrueMark;
    marks[i] = (i / 7) % 3 == 0 ? uint8_t{kNoMark}
               : roll < 15      ? uint8_t{mark}
                                : static_cast<uint8_t>(random());
  }
  return marks;
}

class PackMarksTest : public ::testing::TestWithParam<ConversionPath> {};

TEST_P(PackMarksTest, EveryBitAtEveryOffsetAndLengthIsItsPixelsMark) {
  const ConversionPath path = GetParam();
  if (!ProcessorRuns(path)) GTEST_SKIP() << "this processor lacks the path";
  const std::vector<uint8_t> marks = RandomMarks(3);
  PackedMarks packed{};
  PackMarks(marks.data(), packed.size(), packed.data(), path);
  // Two rows, the last one's end included, read from every pixel on.
  for (const int y : {5, kScreenHeight - 1}) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const auto at = static_cast<size_t>(y * kScreenWidth + x);
      for (const int count : {1, 4, 8, 16, 31, 32}) {
        if (x + count > kScreenWidth) continue;
        const uint32_t bits = MarkBitsAt(packed.data(), at, count);
        uint32_t want = 0;
        for (int i = 0; i < count; ++i) {
          if (marks[at + static_cast<size_t>(i)] != kNoMark) want |= 1u << i;
        }
        ASSERT_EQ(bits, want) << "pixel " << x << "," << y << ", " << count << " bits";
      }
    }
  }
}

TEST_P(PackMarksTest, PacksOnlyTheWordsAsked) {
  const ConversionPath path = GetParam();
  if (!ProcessorRuns(path)) GTEST_SKIP() << "this processor lacks the path";
  const std::vector<uint8_t> marks = RandomMarks(5);
  std::vector<uint64_t> bits(5, 0x5A5A5A5A5A5A5A5Au);
  PackMarks(marks.data() + 64, 3, bits.data() + 1, path);
  EXPECT_EQ(bits[0], 0x5A5A5A5A5A5A5A5Au);
  EXPECT_EQ(bits[4], 0x5A5A5A5A5A5A5A5Au);
  for (int i = 0; i < 3 * 64; ++i) {
    const bool bit = (bits[1 + static_cast<size_t>(i / 64)] >> (i % 64) & 1) != 0;
    ASSERT_EQ(bit, marks[64 + static_cast<size_t>(i)] != kNoMark) << "pixel " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, PackMarksTest,
                         ::testing::Values(ConversionPath::kPortable, ConversionPath::kSsse3,
                                           ConversionPath::kAvx2),
                         [](const ::testing::TestParamInfo<ConversionPath>& path) {
                           return path.param == ConversionPath::kPortable ? "Portable"
                                  : path.param == ConversionPath::kSsse3  ? "Ssse3"
                                                                          : "Avx2";
                         });

// Two rows that differ in one pixel agree on the columns x1..x2 exactly when that pixel lies
// outside them: pixels and columns at and beside the words' edges and the row's ends.
TEST(SameMarkBitsTest, RowsDifferingInOnePixelAgreeExactlyOutsideIt) {
  const std::vector<int> places{0, 1, 62, 63, 64, 65, 127, 128, 300, 575, 576, 638, 639};
  std::mt19937 random(9);
  std::vector<uint64_t> row(kMarkWordsPerRow);
  for (uint64_t& word : row) word = (uint64_t{random()} << 32) | random();
  for (const int pixel : places) {
    std::vector<uint64_t> other = row;
    other[static_cast<size_t>(pixel / 64)] ^= uint64_t{1} << (pixel % 64);
    for (const int x1 : places) {
      for (const int x2 : places) {
        if (x2 < x1) continue;
        const bool outside = pixel < x1 || pixel > x2;
        EXPECT_EQ(SameMarkBits(row.data(), other.data(), x1, x2), outside)
            << "pixel " << pixel << ", columns " << x1 << ".." << x2;
      }
    }
  }
}

}  // namespace
}  // namespace maskedit
