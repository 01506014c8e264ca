/*
 * Checks how a ScreenComposer lays the mouse pointer over a Framebuffer in pixels of its own, and
 * which rectangles it says have changed. Drawing marks the framebuffer dirty, NeedsUpdate asks
 * whether there is anything to compose, and Update composes again, clears the dirty marks and
 * returns the rectangles to present. The random test copies just those rectangles into a window
 * and compares it with a full composition. The last test covers the row comparison that finds
 * differing pixels.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/mouse_driver.hpp"
#include "platform/palette.hpp"
#include "platform/present/row_difference.hpp"
#include "platform/present/screen_composer.hpp"
#include "ui/mouse.hpp"

namespace maskedit {
namespace {

// A grey screen and a shown arrow pointer at (100, 100), composed once.
struct Fixture {
  Fixture() {
    screen.Fill(kDarkGrey);
    mouse.shape = ArrowPointerShape;
    mouse.visibility = 0;
    mouse.MoveTo(100, 100);
    // This first full update uses up the dirty marks of Fill and records the pointer, so that a
    // test's next Update does not report the set-up.
    composer.Update(screen, mouse, true);
  }
  uint8_t Shown(int x, int y) const { return composer.Pixels()[y * kScreenWidth + x]; }

  Framebuffer screen;
  MouseDriver mouse;
  ScreenComposer composer;
};

bool SameRect(const PixelRect& a, const PixelRect& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

TEST(ScreenComposerTest, PointerIsDrawnOverTheScreenButNotIntoIt) {
  Fixture f;
  // The hot spot (1, 1) of the arrow is the pointer position; its tip is black.
  EXPECT_EQ(f.Shown(100, 100), kWhite);
  EXPECT_EQ(f.Shown(99, 99), kBlack);
  EXPECT_EQ(f.Shown(120, 120), kDarkGrey);
  EXPECT_EQ(f.screen.At(100, 100), kDarkGrey);
  EXPECT_FALSE(f.composer.NeedsUpdate(f.screen, f.mouse));
}

TEST(ScreenComposerTest, MovedPointerUpdatesItsOldAndNewPlace) {
  Fixture f;
  f.mouse.MoveTo(300, 200);
  ASSERT_TRUE(f.composer.NeedsUpdate(f.screen, f.mouse));
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, false);
  ASSERT_EQ(changed.size(), 2u);
  // The rectangle is 16 by 16 with both corners included: the hot spot (1, 1) puts its left edge
  // at 100 - 1 = 99 and its right at 99 + 15 = 114.
  EXPECT_TRUE(SameRect(changed[0], {99, 99, 114, 114}));
  EXPECT_TRUE(SameRect(changed[1], {299, 199, 314, 214}));
  EXPECT_EQ(f.Shown(100, 100), kDarkGrey);
  EXPECT_EQ(f.Shown(300, 200), kWhite);
  EXPECT_FALSE(f.composer.NeedsUpdate(f.screen, f.mouse));
}

TEST(ScreenComposerTest, OverlappingPlacesAreOneRectangle) {
  Fixture f;
  f.mouse.MoveTo(103, 98);
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, false);
  ASSERT_EQ(changed.size(), 1u);
  // The old place covers 99 to 114 both ways, the new one 102 to 117 across and 97 to 112 down;
  // their union is returned, so the overlap is not presented twice.
  EXPECT_TRUE(SameRect(changed[0], {99, 97, 117, 114}));
}

TEST(ScreenComposerTest, HiddenPointerLeavesTheScreenAsItIs) {
  Fixture f;
  f.mouse.visibility = -1;
  ASSERT_TRUE(f.composer.NeedsUpdate(f.screen, f.mouse));
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, false);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(SameRect(changed[0], {99, 99, 114, 114}));
  EXPECT_EQ(f.Shown(100, 100), kDarkGrey);
  // Moving a hidden pointer changes nothing that shows.
  f.mouse.MoveTo(400, 400);
  EXPECT_FALSE(f.composer.NeedsUpdate(f.screen, f.mouse));
}

TEST(ScreenComposerTest, DrawingUnderThePointerKeepsThePointerOnTop) {
  Fixture f;
  f.screen.FillSpan(100, 90, 200, kBlue);
  ASSERT_TRUE(f.composer.NeedsUpdate(f.screen, f.mouse));
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, false);
  ASSERT_EQ(changed.size(), 1u);
  // The span on row 100 runs from x 90 to 200 and crosses the pointer's rows 99 to 114, so both
  // come back as one rectangle around the two.
  EXPECT_TRUE(SameRect(changed[0], {90, 99, 200, 114}));
  EXPECT_EQ(f.Shown(90, 100), kBlue);
  EXPECT_EQ(f.Shown(100, 100), kWhite);
  // The outline of the arrow is black whatever lies under it.
  EXPECT_EQ(f.Shown(99, 100), kBlack);
  EXPECT_EQ(f.Shown(150, 100), kBlue);
  EXPECT_FALSE(f.screen.HasDirty());
}

TEST(ScreenComposerTest, DrawingAwayFromThePointerIsItsOwnRectangle) {
  Fixture f;
  f.screen.Plot(500, 400, kRed);
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, false);
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_TRUE(SameRect(changed[0], {500, 400, 500, 400}));
  EXPECT_EQ(f.Shown(500, 400), kRed);
}

TEST(ScreenComposerTest, RepaintingPixelsAsTheyWereShowsNothingAgain) {
  Fixture f;
  // Fill marks the screen dirty although no pixel gets another value; Update compares the pixels
  // and so drops the repaint from its answer.
  f.screen.Fill(kDarkGrey);
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, false);
  // Only the pointer's place, old and new in one.
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(SameRect(changed[0], PointerRect(f.mouse)));
}

// A rectangle's outline drawn over a full repaint: its edges, not the repainted screen.
TEST(ScreenComposerTest, ChangedPixelsAreTakenAsRunsJoinedDownTheRows) {
  Fixture f;
  f.screen.Fill(kDarkGrey);
  for (int x = 300; x <= 600; ++x) {
    f.screen.Plot(x, 200, kWhite);
    f.screen.Plot(x, 400, kWhite);
  }
  for (int y = 201; y <= 399; ++y) {
    f.screen.Plot(300, y, kWhite);
    f.screen.Plot(600, y, kWhite);
  }
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, false);
  // Runs join only while the next row has the same ends: row 200 is one run, rows 201 to 399 hold
  // two single-pixel runs that join into columns, and row 400 is one run again. The pointer's
  // place comes last.
  ASSERT_EQ(changed.size(), 5u);
  EXPECT_TRUE(SameRect(changed[0], {300, 200, 600, 200}));
  EXPECT_TRUE(SameRect(changed[1], {300, 201, 300, 399}));
  EXPECT_TRUE(SameRect(changed[2], {600, 201, 600, 399}));
  EXPECT_TRUE(SameRect(changed[3], {300, 400, 600, 400}));
  EXPECT_TRUE(SameRect(changed[4], PointerRect(f.mouse)));
  for (const int x : {300, 450, 600}) {
    EXPECT_EQ(f.Shown(x, 200), kWhite);
    EXPECT_EQ(f.Shown(x, 400), kWhite);
  }
  EXPECT_EQ(f.Shown(300, 300), kWhite);
  EXPECT_EQ(f.Shown(450, 300), kDarkGrey);
}

TEST(ScreenComposerTest, NewShapeNeedsAnUpdate) {
  Fixture f;
  f.mouse.shape.cursor_mask[5] = 0;
  EXPECT_TRUE(f.composer.NeedsUpdate(f.screen, f.mouse));
}

TEST(ScreenComposerTest, EverythingComposesTheWholeScreen) {
  Fixture f;
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, true);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(SameRect(changed[0], {0, 0, 639, 479}));
  EXPECT_EQ(f.Shown(0, 0), kDarkGrey);
  EXPECT_EQ(f.Shown(100, 100), kWhite);
}

// Random drawing of every size, pointer moves and hiding: a window that takes only the returned
// rectangles from the composer must show what a composer that presents everything each time shows.
TEST(ScreenComposerTest, ShownRectanglesKeepTheWindowEqualToAFullPresent) {
  Fixture f;
  std::array<uint8_t, kScreenWidth * kScreenHeight> window;
  // The window starts from the first composition, because later steps copy only what changed.
  std::memcpy(window.data(), f.composer.Pixels(), window.size());
  std::mt19937 random(20261229);
  const auto below = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const auto colour = [&] { return static_cast<uint8_t>(below(16)); };
  for (int step = 0; step < 400; ++step) {
    const int drawings = below(4);
    for (int i = 0; i < drawings; ++i) {
      const int x = below(kScreenWidth);
      const int y = below(kScreenHeight);
      switch (below(6)) {
        case 0:
          f.screen.Plot(x, y, colour());
          break;
        case 1:
          // The end can reach 639 + 199 = 838; spans and rectangles are passed on uncut and may
          // run past the right or bottom edge.
          f.screen.FillSpan(y, x, x + below(200), colour());
          break;
        case 2:
          f.screen.FillRect(x, y, x + below(300), y + below(300), colour());
          break;
        case 3: {
          // A rubber band: the outline only.
          const uint8_t c = colour();
          const int x2 = x + below(300);
          const int y2 = y + below(300);
          f.screen.FillRect(x, y, x2, y, c);
          f.screen.FillRect(x, y2, x2, y2, c);
          f.screen.FillRect(x, y, x, y2, c);
          f.screen.FillRect(x2, y, x2, y2, c);
          break;
        }
        case 4: {
          // Scattered pixels over a large area, sometimes the whole screen.
          const int every = 1 + below(24);
          const int x2 =
              below(2) == 0 ? kScreenWidth - 1 : std::min(kScreenWidth - 1, x + below(400));
          for (int py = y; py < kScreenHeight; py += 1 + below(3)) {
            for (int px = x; px <= x2; px += every) f.screen.Plot(px, py, colour());
          }
          break;
        }
        default:
          // Drawn again the way it is.
          f.screen.MarkDirty({x, y, std::min(kScreenWidth - 1, x + below(640)),
                              std::min(kScreenHeight - 1, y + below(480))});
          break;
      }
    }
    // Positions run from -10 to 649 across and -10 to 489 down, so the pointer also lies partly or
    // wholly off the screen.
    if (below(3) == 0)
      f.mouse.MoveTo(below(kScreenWidth + 20) - 10, below(kScreenHeight + 20) - 10);
    if (below(8) == 0) f.mouse.visibility = f.mouse.visibility == 0 ? -1 : 0;

    for (const PixelRect& rect : f.composer.Update(f.screen, f.mouse, false)) {
      // A pointer at an edge can give a rectangle that reaches past it; uncut, the copy would
      // leave both pixel arrays.
      const PixelRect r = rect.ClippedToScreen();
      for (int y = r.y1; y <= r.y2; ++y) {
        const size_t at = static_cast<size_t>(y * kScreenWidth + r.x1);
        std::memcpy(&window[at], f.composer.Pixels() + at, static_cast<size_t>(r.x2 - r.x1 + 1));
      }
    }
    // A new composer has no earlier picture to rely on, so its result cannot repeat a mistake of
    // f.composer. It has to come second, since Update clears the dirty marks that f.composer works
    // from.
    ScreenComposer full;
    full.Update(f.screen, f.mouse, true);
    ASSERT_EQ(std::memcmp(window.data(), full.Pixels(), window.size()), 0) << "step " << step;
  }
}

// Every bit of the row compare against the pixels themselves, on the processor's path and the
// plain one: single pixels at every position, and random rows.
TEST(RowDifferenceTest, BitsMarkExactlyTheDifferingPixels) {
  std::mt19937 random(5);
  std::array<uint8_t, kScreenWidth> a{};
  std::array<uint8_t, kScreenWidth> b{};
  // ASSERT_EQ leaves only this lambda, at the first wrong pixel; the loops that call it go on.
  const auto check = [&] {
    for (const RowBits& bits :
         {DifferingPixels(a.data(), b.data()), DifferingPixelsPortable(a.data(), b.data())}) {
      for (int x = 0; x < kScreenWidth; ++x) {
        // Bit x % 64 of word x / 64 stands for pixel x: pixel 130 is bit 2 of word 2.
        const bool marked = ((bits[static_cast<size_t>(x / 64)] >> (x % 64)) & 1u) != 0;
        ASSERT_EQ(marked, a[static_cast<size_t>(x)] != b[static_cast<size_t>(x)]) << "x " << x;
      }
    }
  };
  for (size_t x = 0; x < a.size(); ++x) {
    b = a;
    // a is still all zero here, so pixel x is the only difference.
    b[x] = 1;
    check();
  }
  for (int round = 0; round < 50; ++round) {
    for (size_t x = 0; x < a.size(); ++x) {
      a[x] = static_cast<uint8_t>(random() % 16);
      // One pixel in four is drawn anew, and one in sixteen of those gets its old value again, so
      // about 23 in 100 differ.
      b[x] = random() % 4 == 0 ? static_cast<uint8_t>(random() % 16) : a[x];
    }
    check();
  }
}

}  // namespace
}  // namespace maskedit
