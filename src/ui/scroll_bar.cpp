#include "ui/scroll_bar.hpp"

#include <algorithm>
#include <cmath>

#include "platform/graphics.hpp"
#include "platform/palette.hpp"
#include "ui/panels.hpp"

namespace maskedit {
namespace {

constexpr uint32_t kArrowStepDelayMs = 10;
constexpr uint32_t kDragPassDelayMs = 20;
// A held arrow waits this long before it repeats, so that a person's click steps once.
constexpr uint64_t kArrowRepeatAfterUs = 400'000;
constexpr uint64_t kArrowRepeatEveryUs = 1'000'000 / 15;

// The default rounding mode takes halves to the even neighbour.
int64_t Nearest(double value) {
  return static_cast<int64_t>(std::nearbyint(value));
}

int32_t Clamped(int64_t position, uint16_t max) {
  return static_cast<int32_t>(std::clamp<int64_t>(position, 0, max));
}

// Whether a left button held on an arrow steps now: at once when the press is new, then on the
// repeat schedule.
bool ArrowStepDue(ScrollBarState& state, uint64_t now_us) {
  if (!state.ScrollArrowPressed) {
    state.next_arrow_step_us = now_us + kArrowRepeatAfterUs;
    return true;
  }
  if (now_us < state.next_arrow_step_us) return false;
  state.next_arrow_step_us += kArrowRepeatEveryUs;
  // After a long stall the schedule starts afresh rather than catching up in a burst.
  if (state.next_arrow_step_us <= now_us) state.next_arrow_step_us = now_us + kArrowRepeatEveryUs;
  return true;
}

void StepArrow(Toolkit& ui, const ScrollBar& bar, int32_t& position, int32_t step,
               uint16_t arrow_state) {
  if (ArrowStepDue(ui.scroll_bar, ui.mouse.ReadingTimeUs())) {
    position = Clamped(int64_t{position} + step, bar.max);
    DrawScrollBar(ui, bar, position, arrow_state);
  }
  ui.scroll_bar.ScrollArrowPressed = true;
  ui.console.Delay(kArrowStepDelayMs);
}

// Follows the drag until every button is up; leaves the last reading's buttons in `buttons`.
void FollowThumbDrag(Toolkit& ui, const ScrollBar& bar, int32_t travel, int32_t& position,
                     uint16_t& buttons) {
  uint16_t x = 0;
  uint16_t anchor_y = 0;
  ui.mouse.ReadMouse(buttons, x, anchor_y);
  const int32_t start = position;
  int32_t last_drawn = start;
  do {
    uint16_t y = 0;
    ui.mouse.ReadMouse(buttons, x, y);
    position = ThumbDragPosition(start, bar.max, bar.page, travel, int32_t{y} - anchor_y);
    ui.console.Delay(kDragPassDelayMs);
    if (position != last_drawn) DrawScrollBar(ui, bar, position, kNoArrowPressed);
    last_drawn = position;
  } while (buttons != 0);
}

}  // namespace

ThumbMetrics MeasureThumb(uint16_t len, uint16_t max, uint16_t page, int32_t pos) {
  const double product = static_cast<double>(uint32_t{max} * page);
  ThumbMetrics metrics;
  metrics.ScaleDivisor = (product / len) * 2.0 + 1.0;
  metrics.ThumbLength = static_cast<int32_t>(Nearest(len - product / metrics.ScaleDivisor));
  metrics.ThumbOffset =
      static_cast<int32_t>(Nearest(static_cast<double>(pos) * page / metrics.ScaleDivisor));
  metrics.Travel = len - metrics.ThumbLength;
  return metrics;
}

int32_t ThumbDragPosition(int32_t start, uint16_t max, uint16_t page, int32_t travel,
                          int32_t distance_px) {
  if (distance_px == 0) return Clamped(start, max);
  const double scale = max / (static_cast<double>(travel) / page);
  const int64_t moved = Nearest(scale * (std::abs(distance_px) / static_cast<double>(page)));
  return Clamped(distance_px < 0 ? start - moved : start + moved, max);
}

void DrawScrollBar(Toolkit& ui, const ScrollBar& bar, int32_t pos, uint16_t arrow_state) {
  Painter& painter = ui.painter;
  const ThumbMetrics metrics = MeasureThumb(bar.len, bar.max, bar.page, pos);
  const int x = bar.x;
  const int y = bar.y;
  const int bottom = y + bar.len;
  const int thumb_top = y + metrics.ThumbOffset;
  const int thumb_end = thumb_top + metrics.ThumbLength;
  const auto at = [](int coordinate) { return static_cast<uint16_t>(coordinate); };
  ui.mouse.HideMouse();
  painter.SetFillPattern(CheckerPattern, kWhite);
  painter.Bar(x, y, x + 10, thumb_top);
  painter.Bar(x, thumb_end, x + 10, bottom);
  DrawPanel(ui, bar.x, at(y - 10), at(x + 10), bar.y, arrow_state);
  DrawArrow(ui, at(x + 2), at(y - 4), ArrowUp);
  // Style 1 sinks a panel: state 1 the up button, state 2 (less one) the down button.
  DrawPanel(ui, bar.x, at(bottom), at(x + 10), at(bottom + 10),
            static_cast<uint16_t>(arrow_state - 1));
  DrawArrow(ui, at(x + 2), at(bottom + 4), ArrowDown);
  DrawPanel(ui, bar.x, at(thumb_top + 1), at(x + 10), at(thumb_end - 1), PanelRaised);
  ui.mouse.ShowMouse();
}

void TrackScrollBar(Toolkit& ui, uint16_t x, uint16_t y, uint16_t len, uint16_t max, uint16_t page,
                    int32_t pos, int32_t& new_pos, bool draw) {
  const ScrollBar bar{x, y, len, max, page};
  int32_t position = pos;
  if (draw) DrawScrollBar(ui, bar, position, kNoArrowPressed);
  uint16_t buttons = 0;
  uint16_t mouse_x = 0;
  uint16_t mouse_y = 0;
  ui.mouse.ReadMouse(buttons, mouse_x, mouse_y);
  const ThumbMetrics metrics = MeasureThumb(len, max, page, position);

  // Strict bounds, compared wide so that no edge wraps round: the row y of the up button and the
  // rows y + len and y + len + 1 of the down button do not react.
  const int32_t px = mouse_x;
  const int32_t py = mouse_y;
  const int32_t top = y;
  const int32_t bottom = top + len;
  const int32_t thumb_top = top + metrics.ThumbOffset;
  if (metrics.Travel > 0 && buttons == kLeftButton && x - 1 < px && px < x + 11) {
    if (top - 11 < py && py < top) {
      StepArrow(ui, bar, position, -1, kUpArrowPressed);
    } else if (bottom + 1 < py && py < bottom + 11) {
      StepArrow(ui, bar, position, +1, kDownArrowPressed);
    } else if (thumb_top - 1 < py && py < thumb_top + metrics.ThumbLength) {
      FollowThumbDrag(ui, bar, metrics.Travel, position, buttons);
    }
  }
  if (ui.scroll_bar.ScrollArrowPressed && buttons == 0) {
    DrawScrollBar(ui, bar, position, kNoArrowPressed);
    ui.scroll_bar.ScrollArrowPressed = false;
  }
  new_pos = position;
}

}  // namespace maskedit
