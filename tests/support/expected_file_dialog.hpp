#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/expected_screen.hpp"

namespace maskedit::test {

// The file dialog as its layout gives it, with its corner at (x, y): the frame, the title, the
// list box with the slot texts (slots from the first, down the left column and then the right
// one), the filter button, Open and Cancel, and the scroll bar of a 105-pixel track whose thumb is
// thumb_length pixels long at thumb_offset from the track's top.
void ExpectFileDialog(ExpectedScreen& expected, int x, int y, std::string_view title,
                      std::string_view filter, const std::vector<std::string>& slots,
                      int thumb_offset, int thumb_length);

enum class SlotLook { kPlain, kHover, kSelected };

// One slot (0-based index) of the dialog at (x, y) in one of its looks.
void ExpectSlot(ExpectedScreen& expected, int x, int y, int index, SlotLook look,
                std::string_view text);

// Where the pointer is in slot `index` of the dialog at (x, y): a little inside its top left.
constexpr int SlotPointerX(int x, int index) {
  return x + 20 + 110 * (index / 12);
}
constexpr int SlotPointerY(int y, int index) {
  return y + 33 + 10 * (index % 12);
}

}  // namespace maskedit::test
