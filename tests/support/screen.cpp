#include "support/screen.hpp"

#include <stdexcept>
#include <string>

#include "platform/mouse_driver.hpp"
#include "ui/mouse.hpp"

namespace maskedit::test {

Screen& Screen::Fill(int x1, int y1, int x2, int y2, uint8_t colour) {
  if (x1 < 0 || y1 < 0 || x2 >= kScreenWidth || y2 >= kScreenHeight) {
    throw std::out_of_range("Screen::Fill outside the screen: (" + std::to_string(x1) + ", " +
                            std::to_string(y1) + ") to (" + std::to_string(x2) + ", " +
                            std::to_string(y2) + ")");
  }
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) pixels_[Index(x, y)] = colour;
  }
  return *this;
}

Screen& Screen::GridLines(int columns, int rows, int cell_width_px, int cell_height_px,
                          uint8_t colour) {
  const int right = columns * cell_width_px;
  const int bottom = rows * cell_height_px;
  for (int j = 0; j <= rows; ++j) Fill(0, j * cell_height_px, right, j * cell_height_px, colour);
  for (int i = 0; i <= columns; ++i) Fill(i * cell_width_px, 0, i * cell_width_px, bottom, colour);
  return *this;
}

Screen& Screen::Pointer(int x, int y) {
  MouseDriver mouse;
  mouse.shape = ArrowPointerShape;
  mouse.visibility = 0;
  mouse.x = static_cast<uint16_t>(x);
  mouse.y = static_cast<uint16_t>(y);
  ComposePointer(mouse, pixels_.data());
  return *this;
}

}  // namespace maskedit::test
