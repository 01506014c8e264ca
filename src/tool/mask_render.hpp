#pragma once

#include <cstdint>
#include <vector>

#include "model/mask_model.hpp"
#include "platform/picture/picture.hpp"

namespace maskedit::tool {

// A reference picture to compose under the drawing, dimmed as the editor first shows it.
struct RenderReference {
  const Picture* picture = nullptr;
  uint32_t dim_percent = 0;
};

// Draws the mask on a screen of its own with the editor's drawing code, as the editor shows it
// after loading it (its grid view) or in the true-size view, and gives that screen as the bytes
// of a PNG indexed with the 16 screen colours, every pixel scale by scale; with a reference
// picture, the screen composed with it as the editor's window shows it, in true colour. Empty
// when it cannot be encoded.
std::vector<uint8_t> RenderMask(const CellGrid& grid, const MaskGeometry& geometry, bool true_size,
                                uint32_t scale, const RenderReference& reference = {});

}  // namespace maskedit::tool
