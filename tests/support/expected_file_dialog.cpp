/*
 * Paints the file dialog and its list slots onto an ExpectedScreen at fixed offsets from the
 * dialog's corner. Each call paints over what is there, so ExpectFileDialog comes first and
 * ExpectSlot then repaints single slots on top of it. Both place slots the same way, twelve to a
 * column, with columns 110 pixels and rows 10 pixels apart.
 */
#include "support/expected_file_dialog.hpp"

#include "platform/palette.hpp"

namespace maskedit::test {
namespace {

constexpr int kTrackLength = 105;

// Rows 7, 5, 3 and 1 pixels wide from the base row at (x, base_y) to the apex, `step` 1 down or
// -1 up.
void Arrow(ExpectedScreen& expected, int x, int base_y, int step) {
  for (int i = 0; i < 4; ++i) {
    // Both ends close in by one pixel a row: x to x + 6 at i = 0, the single pixel x + 3 at i = 3.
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

void ExpectFileDialog(ExpectedScreen& expected, int x, int y, std::string_view title,
                      std::string_view filter, const std::vector<std::string>& slots,
                      int thumb_offset, int thumb_length) {
  expected.Panel(x, y, x + 320, y + 200);
  expected.Panel(x + 10, y + 25, x + 225, y + 150, true);
  expected.Text(x + 10, y + 10, kLightGreen, title);
  expected.Text(x + 10, y + 170, kLightGreen, "File Type:");
  expected.Button(x + 105, y + 165, filter);
  expected.Button(x + 250, y + 50, "Open");
  expected.Button(x + 250, y + 100, "Cancel");
  const int bar_x = x + 227;
  const int top = y + 35;
  // The track goes down before the boxes because its end rows, top and top + 105, belong to the
  // arrow boxes' edges drawn over them.
  Checkered(expected, bar_x, top, bar_x + 10, top + thumb_offset);
  Checkered(expected, bar_x, top + thumb_offset + thumb_length, bar_x + 10, top + kTrackLength);
  expected.Panel(bar_x, top - 10, bar_x + 10, top);
  Arrow(expected, bar_x + 2, top - 4, -1);
  expected.Panel(bar_x, top + kTrackLength, bar_x + 10, top + kTrackLength + 10);
  Arrow(expected, bar_x + 2, top + kTrackLength + 4, 1);
  expected.Panel(bar_x, top + thumb_offset + 1, bar_x + 10, top + thumb_offset + thumb_length - 1);
  for (size_t index = 0; index < slots.size(); ++index) {
    // Slot 13 falls in column 1, row 1, so its text starts at (x + 125, y + 40).
    const int column = static_cast<int>(index) / 12;
    const int row = static_cast<int>(index) % 12;
    expected.Text(x + 15 + 110 * column, y + 30 + 10 * row, kBlack, slots[index]);
  }
}

void ExpectSlot(ExpectedScreen& expected, int x, int y, int index, SlotLook look,
                std::string_view text) {
  const int left = x + 110 * (index / 12);
  const int top = y + 10 * (index % 12);
  switch (look) {
    case SlotLook::kPlain:
      // One pixel more on the left and at the bottom than the highlights, so this clears either of
      // them. It also covers the top two rows of the slot below, so a highlighted slot there has
      // to be drawn after this one.
      expected.Bar(left + 11, top + 28, left + 112, top + 39, kLightGrey);
      break;
    case SlotLook::kHover:
      expected.Bar(left + 12, top + 28, left + 112, top + 38, kGreen);
      break;
    case SlotLook::kSelected:
      expected.Bar(left + 12, top + 28, left + 112, top + 38, kMagenta);
      break;
  }
  expected.Text(left + 15, top + 30, look == SlotLook::kSelected ? kYellow : kBlack, text);
}

}  // namespace maskedit::test
