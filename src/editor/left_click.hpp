#pragma once

namespace maskedit {

struct EditorContext;

// Reads the mouse into the context's MouseButtons, MouseX and MouseY, and tells whether the left
// button alone is down: how a menu item or command knows it was chosen rather than passed over.
bool ReadLeftClick(EditorContext& ctx);

}  // namespace maskedit
