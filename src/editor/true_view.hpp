#pragma once

namespace maskedit {

struct EditorContext;

// Clears the screen, shows a two-second notice and then the whole mask at its true size, one size
// unit a pixel, centred on the screen: the cell lines in green and every used cell light blue.
// A mask wider than 640 or taller than 480 starts at the left or top edge and is cut by the
// screen. Does not wait; returns with the pointer shown, the drawing origin at the top-left
// corner and the pointer confined to 0..630 by 0..470.
void DrawTrueView(EditorContext& ctx);

}  // namespace maskedit
