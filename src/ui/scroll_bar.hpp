#pragma once

#include <cstdint>

#include "ui/toolkit.hpp"

namespace maskedit {

// A vertical scroll bar 11 pixels wide, columns x..x + 10: the up button x..x + 10 by
// y - 10..y, the track y..y + len with the thumb on it, and the down button below it,
// y + len..y + len + 10. Positions run from 0 to max; page lines show at once. len is at least 1.
struct ScrollBar {
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t len = 0;
  uint16_t max = 0;
  uint16_t page = 0;
};

// The thumb's measures, offsets from the top of the track in pixels. The thumb never gets
// shorter than half the track; with max 0 it fills the track and Travel is 0, which makes the bar
// inert.
struct ThumbMetrics {
  double ScaleDivisor = 0;
  int32_t ThumbLength = 0;
  int32_t ThumbOffset = 0;
  // How far the thumb can move: len - ThumbLength.
  int32_t Travel = 0;
};

// Worked out in real arithmetic, halves rounded to even. max * page is taken whole, so a product
// above 65535 gives a thumb that still ends at the bottom of the track at position max.
ThumbMetrics MeasureThumb(uint16_t len, uint16_t max, uint16_t page, int32_t pos);

// The position during a thumb drag begun at `start`, the pointer distance_px rows below (or,
// negative, above) the row where the drag began: moving by Travel rows moves the position by max.
// Absolute to the start, so returning to that row gives start again; kept within 0..max.
int32_t ThumbDragPosition(int32_t start, uint16_t max, uint16_t page, int32_t travel,
                          int32_t distance_px);

// Arrow states for DrawScrollBar: which arrow button is drawn pressed.
inline constexpr uint16_t kUpArrowPressed = 1;
inline constexpr uint16_t kDownArrowPressed = 2;
inline constexpr uint16_t kNoArrowPressed = 3;

// Draws the whole bar for position pos: the checkered track, both arrow buttons and the thumb.
// Hides the pointer for its drawing.
void DrawScrollBar(Toolkit& ui, const ScrollBar& bar, int32_t pos, uint16_t arrow_state);

// Looks at the mouse once and returns the new position in new_pos (callers pass the same
// variable as pos). With draw, the whole bar is drawn first: callers pass it when their window is
// drawn, false on every later pass of their loop.
//
// The left button on an arrow button steps one line and shows that button pressed; held there, it
// steps again after 400 ms and then about 15 times a second, however often the caller's loop
// calls. On the thumb it follows the drag until every button is released, and returns only then.
// A press on the track outside the thumb does nothing.
void TrackScrollBar(Toolkit& ui, uint16_t x, uint16_t y, uint16_t len, uint16_t max, uint16_t page,
                    int32_t pos, int32_t& new_pos, bool draw);

}  // namespace maskedit
