#include "platform/present/window_scaling.hpp"

#include <algorithm>

#include "platform/framebuffer.hpp"

namespace maskedit {
namespace {

// Rounds towards minus infinity, so that the border left of and above the picture maps to
// negative screen positions instead of onto pixel 0.
int FloorDiv(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

int DesktopScale(int desktop_width_px, int desktop_height_px) {
  // 640 * s <= 0.9 * w, kept in integers.
  const int by_width = desktop_width_px * 9 / (kScreenWidth * 10);
  const int by_height = desktop_height_px * 9 / (kScreenHeight * 10);
  return std::max(1, std::min(by_width, by_height));
}

ViewTransform FitWindow(int window_width_px, int window_height_px) {
  const int scale =
      std::max(1, std::min(window_width_px / kScreenWidth, window_height_px / kScreenHeight));
  return ViewTransform{scale, FloorDiv(window_width_px - kScreenWidth * scale, 2),
                       FloorDiv(window_height_px - kScreenHeight * scale, 2)};
}

ScreenPoint WindowToScreen(const ViewTransform& view, int window_x_px, int window_y_px) {
  return ScreenPoint{FloorDiv(window_x_px - view.offset_x, view.scale),
                     FloorDiv(window_y_px - view.offset_y, view.scale)};
}

}  // namespace maskedit
