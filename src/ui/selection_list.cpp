#include "ui/selection_list.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/graphics.hpp"
#include "platform/palette.hpp"
#include "ui/panels.hpp"
#include "ui/scroll_bar.hpp"

namespace maskedit {
namespace {

// Entries are shown as index + 1 in a uint8_t, so the last listed index is 254, shown as 255; one
// more would wrap to 0.
constexpr size_t kListedEntries = 255;
constexpr int kRows = 13;
constexpr int kRowPitch = 13;
constexpr uint16_t kRowWidth = 215;
constexpr uint16_t kBarLen = 147;
constexpr uint32_t kOkPressedMs = 40;
constexpr uint32_t kOkReleasedMs = 30;

// The indices of the named entries, in order.
std::vector<uint8_t> NamedEntries(std::span<const std::string> names) {
  std::vector<uint8_t> named;
  const size_t listed = std::min(names.size(), kListedEntries);
  for (size_t index = 0; index < listed; ++index) {
    if (!names[index].empty()) named.push_back(static_cast<uint8_t>(index));
  }
  return named;
}

// The scroll position that puts the current entry back on its remembered row. With 19 named
// entries before it and row 5 it is 19 - 5 + 1 = 15, and row 5 then shows list entry 15 + 5 - 1 =
// 19. The clamp keeps this in range when the list has changed since. The binary search relies on
// NamedEntries giving ascending indices.
int32_t StartPosition(const ListMemory& memory, const std::vector<uint8_t>& named, uint8_t current,
                      uint16_t max) {
  if (memory.RememberedEntry != current) return 0;
  const auto before = std::lower_bound(named.begin(), named.end(), current) - named.begin();
  return std::clamp<int32_t>(static_cast<int32_t>(before) - memory.RememberedRow + 1, 0, max);
}

void DrawWindow(Toolkit& ui, uint16_t x, uint16_t y, const std::string& title) {
  Painter& painter = ui.painter;
  ui.mouse.HideMouse();
  DrawPanel(ui, x, y, AtOffset(x, 320), AtOffset(y, 220), PanelRaised);
  DrawPanel(ui, AtOffset(x, 10), AtOffset(y, 25), AtOffset(x, 230), AtOffset(y, 196), PanelSunken);
  DrawPanel(ui, AtOffset(x, 233), AtOffset(y, 25), AtOffset(x, 249), AtOffset(y, 196), PanelRaised);
  DrawPanel(ui, AtOffset(x, 252), AtOffset(y, 25), AtOffset(x, 310), AtOffset(y, 196), PanelSunken);
  // The title keeps the font the caller left set.
  painter.SetTextJustify(kJustifyLeft, kJustifyTop);
  painter.SetColor(kLightGreen);
  painter.OutTextXY(x + 10, y + 10, title);
  DrawButton(ui, AtOffset(x, 256), AtOffset(y, 50), ButtonUp, "Ok");
  ui.mouse.ShowMouse();
}

uint16_t RowTop(uint16_t y, int row) {
  return AtOffset(y, 27 + kRowPitch * (row - 1));
}

// The longest start of text no wider than width_px in the painter's font, so that a long name
// ends before its row's right edge instead of running over the scroll bar.
std::string_view FittingStart(const Painter& painter, std::string_view text, int width_px) {
  size_t length = text.size();
  while (length > 0 && painter.TextWidth(text.substr(0, length)) > width_px) --length;
  return text.substr(0, length);
}

}  // namespace

void DrawListRow(Toolkit& ui, uint16_t x, uint16_t y, uint16_t w, uint8_t number,
                 const std::string& text, uint16_t style) {
  Painter& painter = ui.painter;
  ui.mouse.HideMouse();
  DrawPanel(ui, x, y, AtOffset(x, 30), AtOffset(y, 11), style);
  DrawPanel(ui, AtOffset(x, 31), y, AtOffset(x, w - 1), AtOffset(y, 11), style);
  painter.SetTextStyle(kSmallFont, 0, 0);
  painter.SetTextJustify(kJustifyLeft, kJustifyTop);
  painter.SetColor(kBlack);
  painter.OutTextXY(x + 5, y - 1, std::to_string(number));
  // The text cell's face ends a pixel inside its right edge, at x + w - 2.
  painter.OutTextXY(x + 40, y - 1, FittingStart(painter, text, w - 41));
  ui.mouse.ShowMouse();
}

void SelectFromList(Toolkit& ui, uint16_t x, uint16_t y, std::span<const std::string> names,
                    uint8_t current, uint8_t& chosen, const std::string& title, uint8_t& outcome) {
  const std::vector<uint8_t> named = NamedEntries(names);
  const auto count = static_cast<int32_t>(named.size());
  const auto max = static_cast<uint16_t>(count > kRows ? count - kRows : 0);
  int32_t list_top = StartPosition(ui.list_memory, named, current, max);

  DrawWindow(ui, x, y, title);
  ui.mouse.FreeMouseRange();
  // The press that opened the list does not choose in it.
  ui.mouse.SpendHeldButtons();
  const uint16_t bar_x = AtOffset(x, 236);
  const uint16_t bar_y = AtOffset(y, 37);
  TrackScrollBar(ui, bar_x, bar_y, kBarLen, max, kRows, list_top, list_top, true);

  uint8_t result = 0;
  // Nothing drawn yet: the first pass draws the rows after clearing the area.
  int32_t drawn_top = -1;
  int rows_drawn = 0;
  while (result == 0) {
    if (list_top != drawn_top) {
      // When every row is overdrawn anyway the area is not cleared first, which avoids flicker.
      if (rows_drawn < 12 || max - list_top < 12) {
        DrawPanel(ui, AtOffset(x, 10), AtOffset(y, 25), AtOffset(x, 230), AtOffset(y, 196),
                  PanelSunken);
      }
      rows_drawn = std::min(kRows, count - list_top);
      for (int row = 1; row <= rows_drawn; ++row) {
        const uint8_t index = named[static_cast<size_t>(list_top + row - 1)];
        DrawListRow(ui, AtOffset(x, 12), RowTop(y, row), kRowWidth, static_cast<uint8_t>(index + 1),
                    names[index], PanelRaised);
      }
    }
    drawn_top = list_top;
    TrackScrollBar(ui, bar_x, bar_y, kBarLen, max, kRows, list_top, list_top, false);

    uint16_t buttons = 0;
    uint16_t mouse_x = 0;
    uint16_t mouse_y = 0;
    ui.mouse.ReadMouse(buttons, mouse_x, mouse_y);
    if (buttons != kLeftButton) continue;
    const int px = mouse_x;
    const int py = mouse_y;
    if (x + 10 < px && px < x + 230 && y + 26 < py && py < y + 195) {
      // 13-pixel bands: the gap above a row's panel belongs to that row.
      const int row = (py - y - 26) / kRowPitch + 1;
      const int32_t entry = list_top + row - 1;
      if (entry < count) {
        const uint8_t index = named[static_cast<size_t>(entry)];
        DrawListRow(ui, AtOffset(x, 12), RowTop(y, row), kRowWidth, static_cast<uint8_t>(index + 1),
                    names[index], PanelSunken);
        chosen = index;
        ui.list_memory.RememberedEntry = index;
        ui.list_memory.RememberedRow = static_cast<uint8_t>(row);
        result = ListEntryChosen;
      }
    }
    if (x + 256 < px && px < x + 306 && y + 50 < py && py < y + 70) {
      AnimateButtonPress(ui, AtOffset(x, 256), AtOffset(y, 50), "Ok", kOkPressedMs,
                         PointerWhilePressed::kHidden);
      ui.console.Delay(kOkReleasedMs);
      result = ListOkClicked;
    }
  }
  outcome = result;
  ui.painter.SetTextJustify(kJustifyLeft, kJustifyTop);
}

}  // namespace maskedit
