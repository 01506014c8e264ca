/*
 * Checks the arithmetic between window and screen pixels. DesktopScale picks a scale from the
 * desktop's size, FitWindow the scale and offsets for a given window, and WindowToScreen takes a
 * window point back through such a transform. Each function has its own table of cases.
 */
#include <gtest/gtest.h>

#include "platform/present/window_scaling.hpp"

namespace maskedit {
namespace {

struct DesktopCase {
  int width_px;
  int height_px;
  int scale;
};

class DesktopScaleTest : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopScaleTest, LargestWholeScaleInNineTenths) {
  const DesktopCase& c = GetParam();
  EXPECT_EQ(DesktopScale(c.width_px, c.height_px), c.scale) << c.width_px << "x" << c.height_px;
}

// The 640 by 480 screen must fit both ways: nine tenths of 1067 is 960.3, enough for 2 * 480,
// while 1066 gives 959.4. Desktops too small even for scale 1 still get 1, not 0.
INSTANTIATE_TEST_SUITE_P(Desktops, DesktopScaleTest,
                         testing::Values(DesktopCase{1024, 768, 1}, DesktopCase{1920, 1080, 2},
                                         DesktopCase{1280, 1024, 1},
                                         // 960 fits in exactly nine tenths of 1067, not of 1066.
                                         DesktopCase{1423, 1067, 2}, DesktopCase{1423, 1066, 1},
                                         DesktopCase{2560, 1440, 2}, DesktopCase{3840, 2160, 4},
                                         DesktopCase{640, 480, 1}, DesktopCase{320, 200, 1}));

// view is the expected result: the scale, then the left and top offsets in window pixels.
struct WindowCase {
  int width_px;
  int height_px;
  ViewTransform view;
};

class FitWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(FitWindowTest, WholeScaleCentred) {
  const WindowCase& c = GetParam();
  const ViewTransform view = FitWindow(c.width_px, c.height_px);
  EXPECT_EQ(view.scale, c.view.scale);
  EXPECT_EQ(view.offset_x, c.view.offset_x);
  EXPECT_EQ(view.offset_y, c.view.offset_y);
}

// Each offset is half of what the picture leaves over, rounded down: 1300 - 2 * 640 leaves 20, so
// 10; 599 - 640 is -41, so -21 and not -20.
INSTANTIATE_TEST_SUITE_P(
    Windows, FitWindowTest,
    testing::Values(WindowCase{640, 480, {1, 0, 0}}, WindowCase{1280, 960, {2, 0, 0}},
                    WindowCase{1300, 1000, {2, 10, 20}},
                    // The narrower side decides.
                    WindowCase{1920, 500, {1, 640, 10}}, WindowCase{1279, 2000, {1, 319, 760}},
                    WindowCase{641, 481, {1, 0, 0}},
                    // Smaller than the screen: scale 1, centred and cut at both sides.
                    WindowCase{600, 400, {1, -20, -40}}, WindowCase{599, 479, {1, -21, -1}}));

struct PointCase {
  ViewTransform view;
  int window_x_px;
  int window_y_px;
  ScreenPoint screen;
};

class WindowToScreenTest : public testing::TestWithParam<PointCase> {};

// The offset is taken off first, then the scale is divided out, rounding down. With scale 2 and
// offset 10, x 9 gives -1 / 2, which must become -1; C++ division would cut it to 0 and put the
// border on the screen's first column.
TEST_P(WindowToScreenTest, MapsBackThroughTheTransform) {
  const PointCase& c = GetParam();
  const ScreenPoint point = WindowToScreen(c.view, c.window_x_px, c.window_y_px);
  EXPECT_EQ(point.x, c.screen.x);
  EXPECT_EQ(point.y, c.screen.y);
}

INSTANTIATE_TEST_SUITE_P(Points, WindowToScreenTest,
                         testing::Values(PointCase{{1, 0, 0}, 0, 0, {0, 0}},
                                         PointCase{{1, 0, 0}, 639, 479, {639, 479}},
                                         PointCase{{2, 10, 20}, 10, 20, {0, 0}},
                                         PointCase{{2, 10, 20}, 11, 21, {0, 0}},
                                         PointCase{{2, 10, 20}, 12, 22, {1, 1}},
                                         PointCase{{2, 10, 20}, 1289, 979, {639, 479}},
                                         // The border maps outside the screen, never onto it.
                                         PointCase{{2, 10, 20}, 9, 19, {-1, -1}},
                                         PointCase{{2, 10, 20}, 0, 0, {-5, -10}},
                                         PointCase{{2, 10, 20}, 1290, 980, {640, 480}},
                                         PointCase{{3, -20, 5}, 0, 5, {6, 0}}));

}  // namespace
}  // namespace maskedit
