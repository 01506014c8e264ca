#pragma once

#include <ostream>
#include <string>

#include "platform/console.hpp"
#include "platform/devices.hpp"
#include "platform/graphics.hpp"
#include "platform/host.hpp"

namespace maskedit {

// The platform the program runs on: a host with its devices, the painter over the screen and the
// console services.
struct Machine {
  Machine(Host& host_in, Devices& devices_in, std::ostream& console_out,
          std::string font_dir = std::string(kHersheyFontDir))
      : host(host_in),
        devices(devices_in),
        painter(devices_in.screen, std::move(font_dir)),
        console(host_in, devices_in.keys, console_out) {}

  Host& host;
  Devices& devices;
  Painter painter;
  Console console;
};

}  // namespace maskedit
