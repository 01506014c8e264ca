#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/toolkit.hpp"

namespace maskedit {

// Panel styles: any value but PanelSunken draws raised (the scroll bar passes 2 and 3).
inline constexpr uint16_t PanelRaised = 0;
inline constexpr uint16_t PanelSunken = 1;

// Button states: any value but ButtonPressed draws the button up.
inline constexpr uint8_t ButtonUp = 0;
inline constexpr uint8_t ButtonPressed = 1;

// Arrow directions.
inline constexpr uint16_t ArrowDown = 0;
inline constexpr uint16_t ArrowUp = 1;

// The point `offset` pixels from a window's origin, in the program's 16-bit arithmetic.
inline uint16_t AtOffset(uint16_t origin, int offset) {
  return static_cast<uint16_t>(origin + offset);
}

// A light-grey panel x1..x2 by y1..y2 with a bevelled edge. Hides the pointer for its drawing, so
// it may be called with the pointer shown or inside a caller's own hide and show.
void DrawPanel(Toolkit& ui, uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t style);

// A 51 by 21 pixel push button at (x, y) with its caption centred; it must lie on a light-grey
// face. The caller hides the pointer.
void DrawButton(Toolkit& ui, uint16_t x, uint16_t y, uint8_t state, const std::string& caption);

// How long a clicked button shows pressed, unless its window takes its own time.
inline constexpr uint32_t kButtonPressMs = 50;

// Whether the pointer shows while a clicked button is held pressed: some windows show it between
// the two drawings, others keep it hidden from the press to the release.
enum class PointerWhilePressed { kHidden, kShown };

// Shows a click on the button at (x, y): draws it pressed, waits `pressed_ms`, and draws it up
// again, or has `draw_up` draw the window's buttons up when one is given. The pointer is hidden
// for each drawing, and with kHidden through the wait as well.
void AnimateButtonPress(Toolkit& ui, uint16_t x, uint16_t y, const std::string& caption,
                        uint32_t pressed_ms, PointerWhilePressed pointer,
                        const std::function<void()>& draw_up = {});

// An engraved groove: a dark-grey line x..x + length at row y over a white one at row y + 1. The
// caller hides the pointer.
void DrawSeparator(Toolkit& ui, uint16_t x, uint16_t y, uint16_t length);

// A black triangle 7 pixels wide whose base runs from (x, y) to (x + 6, y), pointing down to row
// y + 3 or up to row y - 3. The caller hides the pointer.
void DrawArrow(Toolkit& ui, uint16_t x, uint16_t y, uint16_t direction);

}  // namespace maskedit
