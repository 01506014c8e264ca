#pragma once

#include <string_view>
#include <vector>

#include "support/expected_screen.hpp"
#include "support/screen.hpp"

namespace maskedit::test {

// The selection list's window at (x, y) as its layout gives it: `rows` listed rows from the top,
// row `sunken_row` (0 for none) drawn sunken, and the scroll bar's thumb thumb_length pixels long
// at thumb_offset from the top of its track. The rows' numbers and names are in the small
// stroked font, which the expected side does not draw: see TakeRowInk.
void ExpectSelectionList(ExpectedScreen& expected, int x, int y, std::string_view title, int rows,
                         int sunken_row, int thumb_offset, int thumb_length);

// The first `rows` rows of the list at (x, y) take the black pixels the shot shows over them:
// the strokes of their texts. Everything else of the rows is still compared.
void TakeRowInk(Screen& expected, const Screen& actual, int x, int y, int rows);

// The black pixels inside x1..x2 by y1..y2, as a picture of its own: equal for equal texts drawn
// at the same place in their cells.
std::vector<bool> InkOf(const Screen& screen, int x1, int y1, int x2, int y2);

// The top of row r (from 1) of the list at (x, y).
constexpr int ListRowTop(int y, int row) {
  return y + 27 + 13 * (row - 1);
}

}  // namespace maskedit::test
