#pragma once

#include <cstdint>

#include "platform/framebuffer.hpp"

namespace maskedit {

struct EditorContext;

// Repaints the grid lines in dark grey; with full = 1 it first clears the screen and then fills
// every used cell in blue. Hides the pointer itself.
void DrawGrid(EditorContext& ctx, uint16_t full);
// The same as DrawGrid(ctx, 0) when, since the lines were last drawn, nothing but the outline of a
// rectangle whose corners lie on line crossings (a rubber band) was drawn over them: only the
// lines under that outline are painted again.
void DrawGridLinesUnder(EditorContext& ctx, const PixelRect& outline);
// Fills every cell of object n in yellow, over the grid as it stands.
void HighlightObject(EditorContext& ctx, uint8_t n);
// Restores the normal look (blue or black) of cells c1..c2 by r1..r2, both corners included.
void DrawCellBlock(EditorContext& ctx, uint16_t c1, uint16_t r1, uint16_t c2, uint16_t r2);

}  // namespace maskedit
