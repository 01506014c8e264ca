#pragma once

#include <cstdint>

#include "platform/console.hpp"
#include "platform/graphics.hpp"
#include "platform/machine.hpp"
#include "ui/list_memory.hpp"
#include "ui/mouse.hpp"
#include "ui/scroll_bar_state.hpp"

namespace maskedit {

// What every toolkit window draws with and reads from, and the one result the input boxes leave
// behind for their callers.
struct Toolkit {
  explicit Toolkit(Machine& machine)
      : painter(machine.painter),
        console(machine.console),
        mouse(machine.devices.mouse, machine.host) {}

  Painter& painter;
  Console& console;
  Mouse mouse;
  // The key that closed the last input box: 13 accepted, 27 cancelled.
  uint8_t LastKey = 0;
  ScrollBarState scroll_bar;
  ListMemory list_memory;
};

}  // namespace maskedit
