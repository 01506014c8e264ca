#pragma once

#include <cstdint>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/palette.hpp"

namespace maskedit::test {

// A 640 by 480 picture of colour indices, as a person sees the screen: what a shot holds, or what
// a test expects. Starts all black; the drawing helpers chain, so an expected screen reads as
// one expression:
//   const Screen expected = Screen().GridLines(63, 46, 10, 10).Pointer(320, 240);
class Screen {
 public:
  Screen() : pixels_(static_cast<size_t>(kScreenWidth) * kScreenHeight, kBlack) {}

  uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  uint8_t* Data() { return pixels_.data(); }
  const uint8_t* Data() const { return pixels_.data(); }

  // Fills x1..x2 by y1..y2, both included; a line is a rectangle one pixel thick. Throws when the
  // rectangle leaves the screen, which is a mistake in the test.
  Screen& Fill(int x1, int y1, int x2, int y2, uint8_t colour);
  // The lines of a grid of columns by rows cells from the top-left corner: columns + 1 vertical
  // and rows + 1 horizontal lines, cell_width_px and cell_height_px apart.
  Screen& GridLines(int columns, int rows, int cell_width_px, int cell_height_px,
                    uint8_t colour = kDarkGrey);
  // The arrow pointer with its hot spot at (x, y), drawn from the layout's masks.
  Screen& Pointer(int x, int y);

  bool operator==(const Screen&) const = default;

 private:
  static size_t Index(int x, int y) {
    return static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(x);
  }

  std::vector<uint8_t> pixels_;
};

}  // namespace maskedit::test
