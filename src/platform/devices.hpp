#pragma once

#include "platform/framebuffer.hpp"
#include "platform/key_queue.hpp"
#include "platform/mouse_driver.hpp"

namespace maskedit {

// What the program draws on and reads from; a host feeds and shows these.
struct Devices {
  Framebuffer screen;
  MouseDriver mouse;
  KeyQueue keys;
};

}  // namespace maskedit
