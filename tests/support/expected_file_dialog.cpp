#include "support/expected_file_dialog.hpp"

#include "platform/palette.hpp"
#include "support/expected_scroll_bar.hpp"

namespace maskedit::test {
namespace {

constexpr int kTrackLength = 105;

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
  ExpectScrollBar(expected, x + 227, y + 35, kTrackLength, thumb_offset, thumb_length);
  for (size_t index = 0; index < slots.size(); ++index) {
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
