#pragma once

#include <cstdint>

namespace maskedit {

// What the scroll bar keeps from one call to the next: whether an arrow button is drawn pressed,
// and when the arrow held down steps again.
struct ScrollBarState {
  // From the call that stepped on an arrow to the first later call that finds every button up.
  bool ScrollArrowPressed = false;
  // On the mouse's reading clock.
  uint64_t next_arrow_step_us = 0;
};

}  // namespace maskedit
