#pragma once

#include <string>

#include "model/mask_model.hpp"

namespace maskedit::tool {

// Draws the mask on a screen of its own with the editor's drawing code, as the editor shows it
// after loading it (its grid view) or in the true-size view, and writes that screen as a PNG
// indexed with the 16 screen colours, every pixel scale by scale. False when the file cannot be
// written.
bool RenderMask(const CellGrid& grid, const MaskGeometry& geometry, bool true_size, uint32_t scale,
                const std::string& png_path);

}  // namespace maskedit::tool
