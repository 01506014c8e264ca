/*
 * Tests the step that lays the mouse pointer over the framebuffer in a separate picture and
 * reports which rectangles have to be shown again. Each test starts from a composed Fixture,
 * changes the screen or the mouse, and calls Update, which returns the changed rectangles and
 * brings the composed pixels up to date. NeedsUpdate answers beforehand whether there is anything
 * to do. Rectangles include both corners, so a 16 by 16 pointer spans 99 to 114.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/mouse_driver.hpp"
#include "platform/palette.hpp"
#include "platform/sdl/screen_composer.hpp"
#include "ui/mouse.hpp"

namespace maskedit {
namespace {

// A grey screen and a shown arrow pointer at (100, 100), composed once.
struct Fixture {
  Fixture() {
    screen.Fill(kDarkGrey);
    mouse.shape = ArrowPointerShape;
    // Zero shows the pointer; the hidden case below uses -1.
    mouse.visibility = 0;
    mouse.MoveTo(100, 100);
    // This full composition is the baseline: later calls report only what differs from it.
    composer.Update(screen, mouse, true);
  }
  // Pixels are stored row by row without padding, and x and y are not checked here.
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
  // The framebuffer keeps its own colour, so the pointer can later be taken away without redrawing
  // what it covered.
  EXPECT_EQ(f.screen.At(100, 100), kDarkGrey);
  EXPECT_FALSE(f.composer.NeedsUpdate(f.screen, f.mouse));
}

TEST(ScreenComposerTest, MovedPointerUpdatesItsOldAndNewPlace) {
  Fixture f;
  f.mouse.MoveTo(300, 200);
  ASSERT_TRUE(f.composer.NeedsUpdate(f.screen, f.mouse));
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, false);
  ASSERT_EQ(changed.size(), 2u);
  // The old place comes first; both start one pixel up and left of the position because of the hot
  // spot.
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
  // The old place {99, 99, 114, 114} and the new one {102, 97, 117, 112} overlap, so their
  // bounding box is reported once.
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
  // This holds only because the Update above has already composed the hidden state.
  EXPECT_FALSE(f.composer.NeedsUpdate(f.screen, f.mouse));
}

TEST(ScreenComposerTest, DrawingUnderThePointerKeepsThePointerOnTop) {
  Fixture f;
  f.screen.FillSpan(100, 90, 200, kBlue);
  ASSERT_TRUE(f.composer.NeedsUpdate(f.screen, f.mouse));
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, false);
  ASSERT_EQ(changed.size(), 1u);
  // The blue span covers x 90 to 200 on row 100 and crosses the pointer's rectangle, so the two
  // merge into one box with the pointer's rows and the span's columns.
  EXPECT_TRUE(SameRect(changed[0], {90, 99, 200, 114}));
  EXPECT_EQ(f.Shown(90, 100), kBlue);
  EXPECT_EQ(f.Shown(100, 100), kWhite);
  // The outline of the arrow is black whatever lies under it.
  EXPECT_EQ(f.Shown(99, 100), kBlack);
  EXPECT_EQ(f.Shown(150, 100), kBlue);
  // Update also clears the framebuffer's dirty state; otherwise the same drawing would count as
  // new next time.
  EXPECT_FALSE(f.screen.HasDirty());
}

TEST(ScreenComposerTest, DrawingAwayFromThePointerIsItsOwnRectangle) {
  Fixture f;
  f.screen.Plot(500, 400, kRed);
  const std::vector<PixelRect> changed = f.composer.Update(f.screen, f.mouse, false);
  // The second rectangle is the pointer's place, which comes along although the pointer did not
  // move.
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_TRUE(SameRect(changed[0], {500, 400, 500, 400}));
  EXPECT_EQ(f.Shown(500, 400), kRed);
}

TEST(ScreenComposerTest, RepaintingPixelsAsTheyWereShowsNothingAgain) {
  Fixture f;
  // Fill writes every pixel with the colour it already had, so what counts is a change of value
  // and not the writing.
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
  ASSERT_EQ(changed.size(), 5u);
  // Runs with the same columns on successive rows join, so each side becomes one rectangle of 199
  // rows. The top and bottom edges are wider than the sides and stay apart. The order is by first
  // row, then left to right, with the pointer last.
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
  // Position and visibility stay as they were, so the composer has to compare the contents of the
  // shape too.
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

}  // namespace
}  // namespace maskedit
