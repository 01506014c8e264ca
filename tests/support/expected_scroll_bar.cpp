#include "support/expected_scroll_bar.hpp"

#include "platform/palette.hpp"

namespace maskedit::test {
namespace {

// Rows 7, 5, 3 and 1 pixels wide from the base row at (x, base_y) to the apex, `step` 1 down or
// -1 up.
void Arrow(ExpectedScreen& expected, int x, int base_y, int step) {
  for (int i = 0; i < 4; ++i) {
    expected.Bar(x + i, base_y + step * i, x + 6 - i, base_y + step * i, kBlack);
  }
}

// The track's 50 % checkerboard: white where x + y is even.
void Checkered(ExpectedScreen& expected, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) expected.Bar(x, y, x, y, (x + y) % 2 == 0 ? kWhite : kBlack);
  }
}

}  // namespace

void ExpectScrollBar(ExpectedScreen& expected, int x, int y, int length, int thumb_offset,
                     int thumb_length) {
  Checkered(expected, x, y, x + 10, y + thumb_offset);
  Checkered(expected, x, y + thumb_offset + thumb_length, x + 10, y + length);
  expected.Panel(x, y - 10, x + 10, y);
  Arrow(expected, x + 2, y - 4, -1);
  expected.Panel(x, y + length, x + 10, y + length + 10);
  Arrow(expected, x + 2, y + length + 4, 1);
  expected.Panel(x, y + thumb_offset + 1, x + 10, y + thumb_offset + thumb_length - 1);
}

}  // namespace maskedit::test
