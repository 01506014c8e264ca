#pragma once

#include <cstdint>

#include "platform/framebuffer.hpp"

namespace maskedit {

// The rubber band as last drawn over freshly drawn grid lines, and the screen's write count just
// after: while the count stands and the viewport has not moved, the band's outline is all that
// differs from the plain lines, so taking the band away needs only that outline drawn again.
struct DrawnBand {
  bool known = false;
  uint64_t writes = 0;
  int origin_x = 0;
  int origin_y = 0;
  // Empty when no band lies over the lines.
  PixelRect outline;
};

}  // namespace maskedit
