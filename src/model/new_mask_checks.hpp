#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace maskedit {

// The four numbers entered for a new mask, before any of them is taken.
struct NewGeometry {
  uint16_t NewRasterX = 0;
  uint16_t NewRasterY = 0;
  uint16_t NewSizeX = 0;
  uint16_t NewSizeY = 0;
};

// The message of the first check the entry fails, or nothing when it is accepted. The limits keep
// every addressed cell inside the grid array and every mask on the screen at its true size.
std::optional<std::string_view> RefusalOf(const NewGeometry& n);

}  // namespace maskedit
