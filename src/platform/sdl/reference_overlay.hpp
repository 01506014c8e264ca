#pragma once

#include <cstdint>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/sdl/surface_conversion.hpp"
#include "platform/sdl/window_scaling.hpp"

namespace maskedit {

// The reference picture's colour of every screen pixel (y * 640 + x) under each kind of mark, in
// the window surface's own format.
struct ReferenceSurfaceLayers {
  std::vector<uint32_t> grid;
  std::vector<uint32_t> true_size;
};

// Writes, over window pixels the conversion already wrote for `rect`, the reference picture's
// colour of every screen pixel of `rect` whose mark (in `marks`, 640 by 480) is set, each a
// scale by scale square through `view`, cut to the target.
void OverlayMarked(const uint8_t* marks, const ReferenceSurfaceLayers& layers,
                   const PixelRect& rect, const ViewTransform& view, const PixelTarget& target);

}  // namespace maskedit
