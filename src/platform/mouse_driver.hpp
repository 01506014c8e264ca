#pragma once

#include <array>
#include <cstdint>

#include "platform/framebuffer.hpp"

namespace maskedit {

// A 16 by 16 graphics pointer: one word a row, most significant bit leftmost. Each screen pixel is
// ANDed with the screen mask and then XORed with the cursor mask.
struct PointerShape {
  std::array<uint16_t, 16> screen_mask{};
  std::array<uint16_t, 16> cursor_mask{};
  int hot_x = 0;
  int hot_y = 0;
};

// The mouse driver's state, free of any window system: the host feeds it positions and buttons,
// the program reads it and sets its range, visibility and shape.
struct MouseDriver {
  bool installed = true;
  uint16_t x = kScreenWidth / 2;
  uint16_t y = kScreenHeight / 2;
  // Bit 0 left, bit 1 right, bit 2 middle.
  uint16_t buttons = 0;
  uint16_t min_x = 0;
  uint16_t min_y = 0;
  uint16_t max_x = kScreenWidth - 1;
  uint16_t max_y = kScreenHeight - 1;
  // The pointer shows exactly when this is 0.
  int visibility = -1;
  PointerShape shape;

  // Defaults: pointer centred and hidden, range the whole screen.
  void Reset();
  // Places the pointer at (x, y) in screen pixels, kept inside the range.
  void MoveTo(int new_x, int new_y);
  // Confines the pointer to x1..x2 by y1..y2, both included, and moves it inside.
  void SetRange(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
  bool PointerShown() const { return visibility == 0; }
};

// The screen area the pointer covers when shown at its position.
PixelRect PointerRect(const MouseDriver& mouse);

// Draws the pointer, if it shows, over a copy of the screen (640 by 480 colour indices).
void ComposePointer(const MouseDriver& mouse, uint8_t* pixels);

}  // namespace maskedit
