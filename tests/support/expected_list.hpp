#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "support/expected_screen.hpp"
#include "support/screen.hpp"

namespace maskedit::test {

// The selection list's window at (x, y) as its layout gives it: `rows` listed rows from the top,
// row `sunken_row` (0 for none) drawn sunken, and the scroll bar's thumb thumb_length pixels long
// at thumb_offset from the top of its track. The rows' numbers and names are in the small
// stroked font, which the expected side does not draw: see TakeRowTexts.
void ExpectSelectionList(ExpectedScreen& expected, int x, int y, std::string_view title, int rows,
                         int sunken_row, int thumb_offset, int thumb_length);

// What row r (from 1) of a list shows: its object's number and name.
struct ListedRow {
  int number;
  std::string_view name;
};

// Checks the texts of the first rows.size() rows of the list at (x, y), one ListedRow a row:
// each number's and each name's ink must cover exactly the box the small font's pinned measures
// give for that text at the row's text positions. The ink is then taken into `expected`, so that
// everything else of the rows is compared pixel by pixel. Names are printable ASCII that fits the
// row; a name whose characters draw nothing is written as "".
::testing::AssertionResult TakeRowTexts(Screen& expected, const Screen& actual, int x, int y,
                                        const std::vector<ListedRow>& rows);

// The black pixels inside x1..x2 by y1..y2, as a picture of its own: equal for equal texts drawn
// at the same place in their cells.
std::vector<bool> InkOf(const Screen& screen, int x1, int y1, int x2, int y2);

// The top of row r (from 1) of the list at (x, y).
constexpr int ListRowTop(int y, int row) {
  return y + 27 + 13 * (row - 1);
}

}  // namespace maskedit::test
