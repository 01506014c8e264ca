#pragma once

#include <cstdint>
#include <vector>

namespace maskedit {

// A true-colour picture, row by row, three bytes (red, green, blue) a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

}  // namespace maskedit
