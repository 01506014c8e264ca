#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/sdl/surface_conversion.hpp"

namespace maskedit {
namespace {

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
  PixelTarget Target() {
    return PixelTarget{reinterpret_cast<uint8_t*>(pixels.data()), pitch_px * 4, width_px, height_px,
                       4};
  }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * pitch_px + x)]; }

  int width_px;
  int height_px;
  int pitch_px;
  std::vector<uint32_t> pixels;
};

// Screen colour index at (x, y) for the test pattern: differs between neighbours.
uint8_t PatternAt(int x, int y) {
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
  EXPECT_EQ(written.x, 20);
  EXPECT_EQ(written.y, 34);
  EXPECT_EQ(written.w, 10);
  EXPECT_EQ(written.h, 4);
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
  EXPECT_EQ(written.x, 1908);
  EXPECT_EQ(written.y, 1428);
  EXPECT_EQ(written.w, 12);
  EXPECT_EQ(written.h, 12);
  for (int y = 1428; y < 1440; ++y) {
    for (int x = 1908; x < 1920; ++x) {
      ASSERT_EQ(surface.At(x, y), colours[PatternAt(x / 3, y / 3)]) << x << "," << y;
    }
  }
  EXPECT_EQ(surface.At(1907, 1439), kUntouched);
  EXPECT_EQ(surface.At(1919, 1427), kUntouched);
}

TEST(ConvertRectTest, SmallWindowCutsThePictureOnBothSides) {
  const std::vector<uint8_t> indices = PatternScreen();
  const ColourTable colours = TestColours();
  Surface32 surface(600, 400);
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
  EXPECT_EQ(written.w, 5);
  EXPECT_EQ(written.h, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      ASSERT_EQ(surface.At(x, y), colours[PatternAt((x + 1) / 3, (y + 2) / 3)]) << x << "," << y;
    }
  }
  EXPECT_EQ(surface.At(5, 0), kUntouched);
  EXPECT_EQ(surface.At(0, 4), kUntouched);
}

TEST(ConvertRectTest, RectOutsideTheWindowWritesNothing) {
  const std::vector<uint8_t> indices = PatternScreen();
  Surface32 surface(600, 400);
  const WindowRect written = ConvertRect(indices.data(), {620, 0, 639, 10}, TestColours(),
                                         {1, -20, -40}, surface.Target());
  EXPECT_EQ(written.w, 0);
  for (uint32_t pixel : surface.pixels) ASSERT_EQ(pixel, kUntouched);
}

TEST(ConvertRectTest, RectIsCutToTheScreen) {
  const std::vector<uint8_t> indices = PatternScreen();
  Surface32 surface(640, 480);
  const WindowRect written =
      ConvertRect(indices.data(), {630, 470, 700, 500}, TestColours(), {1, 0, 0}, surface.Target());
  EXPECT_EQ(written.x, 630);
  EXPECT_EQ(written.y, 470);
  EXPECT_EQ(written.w, 10);
  EXPECT_EQ(written.h, 10);
}

TEST(ConvertRectTest, SixteenBitPixels) {
  const std::vector<uint8_t> indices = PatternScreen();
  ColourTable colours{};
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = 0x1100u * static_cast<uint32_t>(i) + 7;
  std::vector<uint16_t> pixels(12 * 4, 0xFFFF);
  const PixelTarget target{reinterpret_cast<uint8_t*>(pixels.data()), 12 * 2, 12, 4, 2};
  ConvertRect(indices.data(), {1, 0, 4, 1}, colours, {2, 2, 0}, target);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 12; ++x) {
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
  std::vector<uint8_t> pixels(4 * 3 + 1, 0xEE);
  const PixelTarget target{pixels.data(), 4 * 3, 4, 1, 3};
  ConvertRect(indices.data(), {1, 0, 2, 0}, colours, {1, 0, 0}, target);
  for (int x = 0; x < 4; ++x) {
    uint32_t value = 0;
    std::memcpy(&value, &pixels[static_cast<size_t>(x * 3)], 3);
    const bool inside = x == 1 || x == 2;
    EXPECT_EQ(value, inside ? colours[PatternAt(x, 0)] : 0xEEEEEEu) << x;
  }
  EXPECT_EQ(pixels[12], 0xEE);
}

}  // namespace
}  // namespace maskedit
