/*
 * Paints the selection list's window without the row texts, and handles those texts as black
 * pixels read from the shot. ExpectSelectionList draws on the ExpectedScreen; TakeRowInk then
 * works on the finished Screen taken from it, since panels drawn later would cover the copied
 * strokes. InkOf extracts a text's pixels so that tests can compare texts with each other.
 */
#include "support/expected_list.hpp"

#include "platform/palette.hpp"

namespace maskedit::test {
namespace {

constexpr int kBarLen = 147;

// Rows widths 7, 5, 3, 1 from the base row at (x, base_y) to the apex, `step` 1 down or -1 up.
void Arrow(ExpectedScreen& expected, int x, int base_y, int step) {
  for (int i = 0; i < 4; ++i) {
    expected.Bar(x + i, base_y + step * i, x + 6 - i, base_y + step * i, kBlack);
  }
}

// The 50 % checkerboard of the track: white where x + y is even, black elsewhere.
void Checkered(ExpectedScreen& expected, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) expected.Bar(x, y, x, y, (x + y) % 2 == 0 ? kWhite : kBlack);
  }
}

// (x, y) is the top of the track, not of the upper arrow box, which starts 10 pixels higher. The
// boxes are drawn after the track and cover its first and last rows.
void ScrollBar(ExpectedScreen& expected, int x, int y, int thumb_offset, int thumb_length) {
  Checkered(expected, x, y, x + 10, y + thumb_offset);
  Checkered(expected, x, y + thumb_offset + thumb_length, x + 10, y + kBarLen);
  expected.Panel(x, y - 10, x + 10, y);
  Arrow(expected, x + 2, y - 4, -1);
  expected.Panel(x, y + kBarLen, x + 10, y + kBarLen + 10);
  Arrow(expected, x + 2, y + kBarLen + 4, 1);
  expected.Panel(x, y + thumb_offset + 1, x + 10, y + thumb_offset + thumb_length - 1);
}

}  // namespace

void ExpectSelectionList(ExpectedScreen& expected, int x, int y, std::string_view title, int rows,
                         int sunken_row, int thumb_offset, int thumb_length) {
  expected.Panel(x, y, x + 320, y + 220);
  expected.Panel(x + 10, y + 25, x + 230, y + 196, true);
  expected.Panel(x + 233, y + 25, x + 249, y + 196);
  expected.Panel(x + 252, y + 25, x + 310, y + 196, true);
  expected.Text(x + 10, y + 10, kLightGreen, title);
  expected.Button(x + 256, y + 50, "Ok");
  ScrollBar(expected, x + 236, y + 37, thumb_offset, thumb_length);
  for (int row = 1; row <= rows; ++row) {
    // Rows are 12 pixels high at a pitch of 13, which leaves one line of the list box between
    // them: row 1 fills y + 27 to y + 38, row 2 starts at y + 40.
    const int top = ListRowTop(y, row);
    const bool sunken = row == sunken_row;
    expected.Panel(x + 12, top, x + 42, top + 11, sunken);
    expected.Panel(x + 43, top, x + 226, top + 11, sunken);
  }
}

void TakeRowInk(Screen& expected, const Screen& actual, int x, int y, int rows) {
  // A text's top is one pixel above its row; descenders may reach the row below.
  for (int row = 1; row <= rows; ++row) {
    const int top = ListRowTop(y, row);
    for (int py = top - 1; py <= top + 12; ++py) {
      for (int px = x + 12; px <= x + 226; ++px) {
        // Other colours are not copied, so a wrong background or edge still fails the comparison.
        // Whether the strokes form the right text is not tested here.
        if (actual.At(px, py) == kBlack) expected.Fill(px, py, px, py, kBlack);
      }
    }
  }
}

std::vector<bool> InkOf(const Screen& screen, int x1, int y1, int x2, int y2) {
  std::vector<bool> ink;
  for (int y = y1; y <= y2; ++y) {
    // Pixels go in row by row, so two results are comparable only for areas of equal width and
    // height. In an area 10 wide, the pixel 3 right and 2 down is entry 23.
    for (int x = x1; x <= x2; ++x) ink.push_back(screen.At(x, y) == kBlack);
  }
  return ink;
}

}  // namespace maskedit::test
