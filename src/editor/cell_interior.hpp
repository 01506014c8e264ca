#pragma once

#include <cstdint>

#include "model/mask_model.hpp"
#include "platform/framebuffer.hpp"

namespace maskedit {

// The pixels a cell's fill covers in the grid view: inside its grid lines, both corners included.
PixelRect CellInterior(const MaskGeometry& g, uint16_t column, uint16_t row);

}  // namespace maskedit
