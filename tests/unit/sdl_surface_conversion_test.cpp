/*
 * Tests ConvertRect, which turns a rectangle of the indexed 640 by 480 screen into window pixels
 * through a colour table, a whole-number scale and an offset. It cuts the rectangle to the screen
 * and the window and returns the window area it wrote. The first tests check worked cases by hand
 * against a known pattern, with prefilled pixels that reveal any write outside the area. The last
 * one runs each conversion path over random input and compares every window pixel with a simple
 * per-pixel calculation.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/sdl/surface_conversion.hpp"

namespace maskedit {
namespace {

// Fills surfaces before a conversion; it lies outside the values of TestColours, so a pixel that
// still holds it was not written.
constexpr uint32_t kUntouched = 0xDEADBEEF;

// A colour table whose values name the colour and cannot be mistaken for the untouched fill.
ColourTable TestColours() {
  ColourTable colours{};
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = 0xA0000000u + static_cast<uint32_t>(i);
  return colours;
}

// A window surface stand-in of 32-bit pixels with a pitch wider than its rows.
struct Surface32 {
  Surface32(int width, int height)
      : width_px(width),
        height_px(height),
        pitch_px(width + 3),
        pixels(static_cast<size_t>(pitch_px * height), kUntouched) {}
  // The target points into the pixels vector, so the surface must outlive it. Its pitch is in
  // bytes, hence pitch_px * 4.
  PixelTarget Target() {
    return PixelTarget{reinterpret_cast<uint8_t*>(pixels.data()), pitch_px * 4, width_px, height_px,
                       4};
  }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * pitch_px + x)]; }

  int width_px;
  int height_px;
  int pitch_px;
  // Must stay declared after pitch_px, because members are initialised in declaration order and
  // the size of this one is computed from the pitch.
  std::vector<uint32_t> pixels;
};

// Screen colour index at (x, y) for the test pattern: differs between neighbours.
uint8_t PatternAt(int x, int y) {
  // A step right adds 3 and a step down adds 5, modulo 16, so a picture shifted by one pixel in
  // any direction gives wrong colours. For example, (5, 7) gives 50 % 16 = 2.
  return static_cast<uint8_t>((x * 3 + y * 5) % 16);
}

std::vector<uint8_t> PatternScreen() {
  std::vector<uint8_t> indices(kScreenWidth * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      indices[static_cast<size_t>(y * kScreenWidth + x)] = PatternAt(x, y);
  }
  return indices;
}

TEST(ConvertRectTest, WholeScreenAtScaleOne) {
  const std::vector<uint8_t> indices = PatternScreen();
  const ColourTable colours = TestColours();
  Surface32 surface(640, 480);
  const WindowRect written =
      ConvertRect(indices.data(), {0, 0, 639, 479}, colours, {1, 0, 0}, surface.Target());
  EXPECT_EQ(written.x, 0);
  EXPECT_EQ(written.y, 0);
  // The corner 639 is included, so the width is 639 - 0 + 1.
  EXPECT_EQ(written.w, 640);
  EXPECT_EQ(written.h, 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(surface.At(x, y), colours[PatternAt(x, y)]) << x << "," << y;
    }
  }
}

TEST(ConvertRectTest, ScaledRectLandsInItsSquaresAndNowhereElse) {
  const std::vector<uint8_t> indices = PatternScreen();
  const ColourTable colours = TestColours();
  Surface32 surface(1300, 1000);
  const ViewTransform view{2, 10, 20};
  const PixelRect rect{5, 7, 9, 8};
  const WindowRect written = ConvertRect(indices.data(), rect, colours, view, surface.Target());
  // Left is 5 * 2 + 10 = 20 and top is 7 * 2 + 20 = 34. Five columns and two rows, doubled, give
  // 10 by 4.
  EXPECT_EQ(written.x, 20);
  EXPECT_EQ(written.y, 34);
  EXPECT_EQ(written.w, 10);
  EXPECT_EQ(written.h, 4);
  // The scan covers the whole window, so a stray write in the border is found as well.
  for (int y = 0; y < surface.height_px; ++y) {
    for (int x = 0; x < surface.width_px; ++x) {
      const bool inside = x >= 20 && x < 30 && y >= 34 && y < 38;
      const uint32_t want =
          inside ? colours[PatternAt((x - view.offset_x) / 2, (y - view.offset_y) / 2)]
                 : kUntouched;
      ASSERT_EQ(surface.At(x, y), want) << x << "," << y;
    }
  }
}

TEST(ConvertRectTest, ScaleThreeRepeatsEachPixel) {
  const std::vector<uint8_t> indices = PatternScreen();
  const ColourTable colours = TestColours();
  Surface32 surface(1920, 1440);
  const WindowRect written =
      ConvertRect(indices.data(), {636, 476, 639, 479}, colours, {3, 0, 0}, surface.Target());
  // The last four columns and rows of the screen start at 636 * 3 = 1908 and 476 * 3 = 1428 and
  // end exactly at the window's corner.
  EXPECT_EQ(written.x, 1908);
  EXPECT_EQ(written.y, 1428);
  EXPECT_EQ(written.w, 12);
  EXPECT_EQ(written.h, 12);
  for (int y = 1428; y < 1440; ++y) {
    for (int x = 1908; x < 1920; ++x) {
      ASSERT_EQ(surface.At(x, y), colours[PatternAt(x / 3, y / 3)]) << x << "," << y;
    }
  }
  // The neighbours just left of and just above the written square.
  EXPECT_EQ(surface.At(1907, 1439), kUntouched);
  EXPECT_EQ(surface.At(1919, 1427), kUntouched);
}

TEST(ConvertRectTest, SmallWindowCutsThePictureOnBothSides) {
  const std::vector<uint8_t> indices = PatternScreen();
  const ColourTable colours = TestColours();
  Surface32 surface(600, 400);
  // The window is 40 columns and 80 rows smaller than the screen, so half of each is lost on
  // either side and window pixel (0, 0) shows screen pixel (20, 40).
  const ViewTransform view{1, -20, -40};
  const WindowRect written =
      ConvertRect(indices.data(), {0, 0, 639, 479}, colours, view, surface.Target());
  EXPECT_EQ(written.x, 0);
  EXPECT_EQ(written.y, 0);
  EXPECT_EQ(written.w, 600);
  EXPECT_EQ(written.h, 400);
  EXPECT_EQ(surface.At(0, 0), colours[PatternAt(20, 40)]);
  EXPECT_EQ(surface.At(599, 399), colours[PatternAt(619, 439)]);
}

TEST(ConvertRectTest, CutPartWayThroughAScaledPixel) {
  const std::vector<uint8_t> indices = PatternScreen();
  const ColourTable colours = TestColours();
  Surface32 surface(100, 100);
  // Screen pixel 0 covers window pixels -1..1; only 0 and 1 are in the window.
  const ViewTransform view{3, -1, -2};
  const WindowRect written =
      ConvertRect(indices.data(), {0, 0, 1, 1}, colours, view, surface.Target());
  EXPECT_EQ(written.x, 0);
  EXPECT_EQ(written.y, 0);
  // Two pixels at scale 3 cover window columns -1 to 4 and rows -2 to 3, of which 5 columns and 4
  // rows are visible.
  EXPECT_EQ(written.w, 5);
  EXPECT_EQ(written.h, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Adding back the cut part before dividing gives the source pixel: columns 0 and 1 show
      // pixel 0, columns 2 to 4 show pixel 1.
      ASSERT_EQ(surface.At(x, y), colours[PatternAt((x + 1) / 3, (y + 2) / 3)]) << x << "," << y;
    }
  }
  EXPECT_EQ(surface.At(5, 0), kUntouched);
  EXPECT_EQ(surface.At(0, 4), kUntouched);
}

TEST(ConvertRectTest, RectOutsideTheWindowWritesNothing) {
  const std::vector<uint8_t> indices = PatternScreen();
  Surface32 surface(600, 400);
  // Column 620 lands at 620 - 20 = 600, the first one past the window's right edge.
  const WindowRect written = ConvertRect(indices.data(), {620, 0, 639, 10}, TestColours(),
                                         {1, -20, -40}, surface.Target());
  EXPECT_EQ(written.w, 0);
  // This runs over the row padding too.
  for (uint32_t pixel : surface.pixels) ASSERT_EQ(pixel, kUntouched);
}

TEST(ConvertRectTest, RectIsCutToTheScreen) {
  const std::vector<uint8_t> indices = PatternScreen();
  Surface32 surface(640, 480);
  const WindowRect written =
      ConvertRect(indices.data(), {630, 470, 700, 500}, TestColours(), {1, 0, 0}, surface.Target());
  EXPECT_EQ(written.x, 630);
  EXPECT_EQ(written.y, 470);
  // Columns 630 to 639 are left of the 630 to 700 asked for.
  EXPECT_EQ(written.w, 10);
  EXPECT_EQ(written.h, 10);
}

TEST(ConvertRectTest, SixteenBitPixels) {
  const std::vector<uint8_t> indices = PatternScreen();
  ColourTable colours{};
  // The largest value the pattern can pick is 0x1100 * 15 + 7 = 0xFF07, which fits in 16 bits and
  // differs from the 0xFFFF fill.
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = 0x1100u * static_cast<uint32_t>(i) + 7;
  std::vector<uint16_t> pixels(12 * 4, 0xFFFF);
  const PixelTarget target{reinterpret_cast<uint8_t*>(pixels.data()), 12 * 2, 12, 4, 2};
  ConvertRect(indices.data(), {1, 0, 4, 1}, colours, {2, 2, 0}, target);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 12; ++x) {
      // Columns 1 to 4 at scale 2 and offset 2 cover window columns 4 to 11, which end at the
      // right edge.
      const bool inside = x >= 4 && x < 12;
      const uint16_t want =
          inside ? static_cast<uint16_t>(colours[PatternAt((x - 2) / 2, y / 2)]) : 0xFFFF;
      ASSERT_EQ(pixels[static_cast<size_t>(y * 12 + x)], want) << x << "," << y;
    }
  }
}

TEST(ConvertRectTest, TwentyFourBitPixelsKeepTheirNeighbours) {
  const std::vector<uint8_t> indices = PatternScreen();
  ColourTable colours{};
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = 0x00102030u + static_cast<uint32_t>(i);
  // One byte more than the row needs, to catch a write past the last pixel.
  std::vector<uint8_t> pixels(4 * 3 + 1, 0xEE);
  const PixelTarget target{pixels.data(), 4 * 3, 4, 1, 3};
  ConvertRect(indices.data(), {1, 0, 2, 0}, colours, {1, 0, 0}, target);
  for (int x = 0; x < 4; ++x) {
    uint32_t value = 0;
    // Three bytes go into the low end of value on a little-endian machine; the top byte stays 0
    // from the initialisation.
    std::memcpy(&value, &pixels[static_cast<size_t>(x * 3)], 3);
    const bool inside = x == 1 || x == 2;
    // Pixel 3 guards against a four-byte store for pixel 2, which would spill into its first byte.
    EXPECT_EQ(value, inside ? colours[PatternAt(x, 0)] : 0xEEEEEEu) << x;
  }
  EXPECT_EQ(pixels[12], 0xEE);
}

// Every path, scale and pixel size against a plain per-pixel reference, on random screens (index
// bytes beyond 15 included) and random rectangles and window placements, cut edges among them.
class ConvertRectPathTest : public ::testing::TestWithParam<std::tuple<ConversionPath, int, int>> {
};

TEST_P(ConvertRectPathTest, MatchesAPlainPerPixelReference) {
  const auto [path, scale, bytes] = GetParam();
  // Must come before the path is asked for by name, since running instructions the processor lacks
  // would end the whole test program. GTEST_SKIP also returns from the test.
  if (!ProcessorRuns(path)) GTEST_SKIP() << "this processor lacks the path";
  // The seed leaves out the path, so all paths with the same scale and pixel size get the same
  // input and a failure can be repeated.
  std::mt19937 random(static_cast<unsigned>(scale * 10 + bytes));
  std::vector<uint8_t> indices(kScreenWidth * kScreenHeight);
  for (uint8_t& index : indices) index = static_cast<uint8_t>(random());
  ColourTable colours{};
  for (uint32_t& colour : colours) colour = static_cast<uint32_t>(random());
  // Colours are random 32-bit values, of which only the low bytes fit the pixel: two bytes give
  // 0xFFFF. Four bytes are handled apart because shifting a 32-bit value by 32 is undefined.
  const uint32_t value_mask = bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
  constexpr uint8_t kFill = 0xEE;

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    // Mostly a window too small or too large for the picture, offset either way.
    const int width = 40 + static_cast<int>(random() % 700);
    const int height = 20 + static_cast<int>(random() % 100);
    // Up to 7 bytes of padding, so rows need not start at a multiple of the pixel size.
    const int pitch = width * bytes + static_cast<int>(random() % 8);
    // The four extra bytes are there to catch writes past the end of the surface.
    std::vector<uint8_t> pixels(static_cast<size_t>(pitch * height) + 4, kFill);
    const PixelTarget target{pixels.data(), pitch, width, height, bytes};
    // The offset runs from -150 to 49 at scale 1, so the picture may start inside the window or be
    // cut at its left edge. The braces fix the order of the random calls from left to right.
    const ViewTransform view{scale, static_cast<int>(random() % 200) - 150 * scale,
                             static_cast<int>(random() % 60) - 30 * scale};
    const int x1 = static_cast<int>(random() % 300);
    const int y1 = static_cast<int>(random() % 40);
    // The rectangle reaches at most column 638 and row 68, so it stays on the screen; cutting to
    // the screen has a test of its own.
    const PixelRect rect{x1, y1, x1 + static_cast<int>(random() % 340),
                         y1 + static_cast<int>(random() % 30)};
    ConvertRect(indices.data(), rect, colours, view, target, path);

    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The screen pixel this window pixel shows, by floor division.
        const int sx = (x - view.offset_x) >= 0 ? (x - view.offset_x) / scale : -1;
        // -1 can stand for every place above or left of the picture, because the rectangle never
        // starts below 0.
        const int sy = (y - view.offset_y) >= 0 ? (y - view.offset_y) / scale : -1;
        const bool inside = sx >= rect.x1 && sx <= rect.x2 && sy >= rect.y1 && sy <= rect.y2 &&
                            sx < kScreenWidth && sy < kScreenHeight;
        uint32_t got = 0;
        std::memcpy(&got, &pixels[static_cast<size_t>(y * pitch + x * bytes)],
                    static_cast<size_t>(bytes));
        const uint32_t want =
            inside ? colours[indices[static_cast<size_t>(sy * kScreenWidth + sx)] & 15] & value_mask
                   : (0xEEEEEEEEu & value_mask);
        // Only the low four bits of an index choose the colour, so the expected value masks with
        // 15 before the lookup.
        ASSERT_EQ(got, want) << "window pixel " << x << "," << y;
      }
    }
    // Past the last row's last pixel nothing is written.
    for (size_t i = static_cast<size_t>((height - 1) * pitch + width * bytes); i < pixels.size();
         ++i) {
      ASSERT_EQ(pixels[i], kFill) << "byte " << i;
    }
  }
}

// The names become part of test names, which may hold only letters, digits and underscores in
// practice.
std::string PathName(ConversionPath path) {
  switch (path) {
    case ConversionPath::kPortable:
      return "Portable";
    case ConversionPath::kSsse3:
      return "Ssse3";
    case ConversionPath::kAvx2:
      return "Avx2";
  }
  return "Unknown";
}

// Three paths, six scales and four pixel sizes make 72 cases.
INSTANTIATE_TEST_SUITE_P(
    PathsScalesAndPixelSizes, ConvertRectPathTest,
    ::testing::Combine(::testing::Values(ConversionPath::kPortable, ConversionPath::kSsse3,
                                         ConversionPath::kAvx2),
                       ::testing::Values(1, 2, 3, 4, 5, 9), ::testing::Values(1, 2, 3, 4)),
    [](const ::testing::TestParamInfo<ConvertRectPathTest::ParamType>& case_info) {
      // Gives names such as Ssse3Scale2Bytes4, which must be unique within the suite.
      return PathName(std::get<0>(case_info.param)) + "Scale" +
             std::to_string(std::get<1>(case_info.param)) + "Bytes" +
             std::to_string(std::get<2>(case_info.param));
    });

}  // namespace
}  // namespace maskedit
