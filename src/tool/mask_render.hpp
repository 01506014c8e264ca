#pragma once

#include <cstdint>
#include <vector>

#include "model/mask_model.hpp"

namespace maskedit::tool {

// Draws the mask on a screen of its own with the editor's drawing code, as the editor shows it
// after loading it (its grid view) or in the true-size view, and gives that screen as the bytes
// of a PNG indexed with the 16 screen colours, every pixel scale by scale; empty when it cannot
// be encoded.
std::vector<uint8_t> RenderMask(const CellGrid& grid, const MaskGeometry& geometry, bool true_size,
                                uint32_t scale);

}  // namespace maskedit::tool
