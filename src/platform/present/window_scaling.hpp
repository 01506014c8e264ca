#pragma once

namespace maskedit {

// Where the 640 by 480 screen sits in a window: each screen pixel becomes a scale by scale square
// whose top-left corner is at (offset_x + x * scale, offset_y + y * scale) in window pixels.
struct ViewTransform {
  int scale = 1;
  int offset_x = 0;
  int offset_y = 0;
};

struct ScreenPoint {
  int x;
  int y;
};

// The largest whole-number scale at which the screen fits in nine tenths of the desktop, at
// least 1.
int DesktopScale(int desktop_width_px, int desktop_height_px);

// The largest whole-number scale that fits the window (at least 1), centred.
ViewTransform FitWindow(int window_width_px, int window_height_px);

// The screen pixel under a window pixel; points on the black border lie outside the screen and
// are left for the mouse driver's range to confine.
ScreenPoint WindowToScreen(const ViewTransform& view, int window_x_px, int window_y_px);

}  // namespace maskedit
