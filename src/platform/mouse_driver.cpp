#include "platform/mouse_driver.hpp"

#include <algorithm>

namespace maskedit {

void MouseDriver::Reset() {
  x = kScreenWidth / 2;
  y = kScreenHeight / 2;
  min_x = 0;
  min_y = 0;
  max_x = kScreenWidth - 1;
  max_y = kScreenHeight - 1;
  visibility = -1;
}

void MouseDriver::MoveTo(int new_x, int new_y) {
  x = static_cast<uint16_t>(std::clamp(new_x, static_cast<int>(min_x), static_cast<int>(max_x)));
  y = static_cast<uint16_t>(std::clamp(new_y, static_cast<int>(min_y), static_cast<int>(max_y)));
}

void MouseDriver::SetRange(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  // A reversed pair is taken the other way round, as drivers do.
  min_x = std::min(x1, x2);
  max_x = std::max(x1, x2);
  min_y = std::min(y1, y2);
  max_y = std::max(y1, y2);
  MoveTo(x, y);
}

PixelRect PointerRect(const MouseDriver& mouse) {
  const int left = mouse.x - mouse.shape.hot_x;
  const int top = mouse.y - mouse.shape.hot_y;
  return PixelRect{left, top, left + 15, top + 15}.ClippedToScreen();
}

void ComposePointer(const MouseDriver& mouse, uint8_t* pixels) {
  if (!mouse.PointerShown()) return;
  const int left = mouse.x - mouse.shape.hot_x;
  const int top = mouse.y - mouse.shape.hot_y;
  for (int row = 0; row < 16; ++row) {
    const int y = top + row;
    if (y < 0 || y >= kScreenHeight) continue;
    for (int col = 0; col < 16; ++col) {
      const int x = left + col;
      if (x < 0 || x >= kScreenWidth) continue;
      const unsigned bit = 0x8000u >> col;
      uint8_t& pixel = pixels[y * kScreenWidth + x];
      if ((mouse.shape.screen_mask[static_cast<size_t>(row)] & bit) == 0) pixel = 0;
      if ((mouse.shape.cursor_mask[static_cast<size_t>(row)] & bit) != 0) pixel ^= 0x0F;
    }
  }
}

}  // namespace maskedit
