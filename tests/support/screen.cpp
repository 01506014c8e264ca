#include "support/screen.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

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
  // The arrow as the layout gives it, one word a pixel row, leftmost pixel in the top bit. Each
  // pixel is ANDed with its screen-mask bit (a 0 makes it black) and then XORed with its
  // cursor-mask bit (a 1 inverts all four colour bits).
  constexpr std::array<uint16_t, 16> kScreenMask{0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF,
                                                 0x00FF, 0x007F, 0x003F, 0x001F, 0x001F, 0x803F,
                                                 0xF07F, 0xF83F, 0xF01F, 0xF83F};
  constexpr std::array<uint16_t, 16> kCursorMask{0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
                                                 0x7E00, 0x7F00, 0x7F80, 0x7FC0, 0x7FC0, 0x0E00,
                                                 0x0700, 0x0380, 0x07C0, 0x0000};
  // The hot spot, the pixel at the pointer's position, is the first white one below the tip.
  constexpr int kHotSpot = 1;
  for (int row = 0; row < 16; ++row) {
    const int pixel_y = y - kHotSpot + row;
    if (pixel_y < 0 || pixel_y >= kScreenHeight) continue;
    for (int column = 0; column < 16; ++column) {
      const int pixel_x = x - kHotSpot + column;
      if (pixel_x < 0 || pixel_x >= kScreenWidth) continue;
      const auto bit = static_cast<uint16_t>(0x8000u >> column);
      uint8_t& pixel = pixels_[Index(pixel_x, pixel_y)];
      if ((kScreenMask[static_cast<size_t>(row)] & bit) == 0) pixel = kBlack;
      if ((kCursorMask[static_cast<size_t>(row)] & bit) != 0) pixel ^= kWhite;
    }
  }
  return *this;
}

}  // namespace maskedit::test
