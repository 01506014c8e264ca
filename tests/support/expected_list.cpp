#include "support/expected_list.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "platform/palette.hpp"
#include "support/expected_scroll_bar.hpp"
#include "support/pinned_small_font.hpp"

namespace maskedit::test {
namespace {

constexpr int kBarLen = 147;

// The box around the black pixels of x1..x2 by y1..y2; empty when there are none.
std::optional<InkBox> InkBoxOf(const Screen& screen, int x1, int y1, int x2, int y2) {
  std::optional<InkBox> box;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (screen.At(x, y) != kBlack) continue;
      box = box ? InkBox{std::min(box->x1, x), std::min(box->y1, y), std::max(box->x2, x),
                         std::max(box->y2, y)}
                : InkBox{x, y, x, y};
    }
  }
  return box;
}

std::string Describe(const std::optional<InkBox>& box) {
  if (!box) return "no ink";
  return "ink (" + std::to_string(box->x1) + ", " + std::to_string(box->y1) + ") to (" +
         std::to_string(box->x2) + ", " + std::to_string(box->y2) + ")";
}

// The text's ink must fill exactly the box the font's measures give at (text_x, text_y), looked
// for in the whole cell x1..x2 from band_top, the gap above the row, to the gap below it; then it
// is taken into `expected`.
::testing::AssertionResult TakeTextInk(Screen& expected, const Screen& actual, int x1, int x2,
                                       int band_top, int text_x, int text_y,
                                       std::string_view text) {
  const std::optional<InkBox> want = SmallFontInkBox(text_x, text_y, text);
  const std::optional<InkBox> shown = InkBoxOf(actual, x1, band_top, x2, band_top + 13);
  if (shown != want) {
    return ::testing::AssertionFailure()
           << "\"" << text << "\" shows " << Describe(shown) << ", expected " << Describe(want);
  }
  if (want) {
    for (int y = want->y1; y <= want->y2; ++y) {
      for (int x = want->x1; x <= want->x2; ++x) {
        if (actual.At(x, y) == kBlack) expected.Fill(x, y, x, y, kBlack);
      }
    }
  }
  return ::testing::AssertionSuccess();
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
  ExpectScrollBar(expected, x + 236, y + 37, kBarLen, thumb_offset, thumb_length);
  for (int row = 1; row <= rows; ++row) {
    const int top = ListRowTop(y, row);
    const bool sunken = row == sunken_row;
    expected.Panel(x + 12, top, x + 42, top + 11, sunken);
    expected.Panel(x + 43, top, x + 226, top + 11, sunken);
  }
}

::testing::AssertionResult TakeRowTexts(Screen& expected, const Screen& actual, int x, int y,
                                        const std::vector<ListedRow>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    const int top = ListRowTop(y, row);
    // Both texts are placed one pixel above the row's top: the number 5 pixels into its cell,
    // the name 40 pixels from the row's left end.
    for (const auto& [x1, x2, text_x, text] :
         {std::tuple{x + 12, x + 42, x + 17, std::to_string(rows[i].number)},
          std::tuple{x + 43, x + 226, x + 52, std::string(rows[i].name)}}) {
      ::testing::AssertionResult taken =
          TakeTextInk(expected, actual, x1, x2, top - 1, text_x, top - 1, text);
      if (!taken) return taken << " on row " << row;
    }
  }
  return ::testing::AssertionSuccess();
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
