#pragma once

namespace maskedit {

struct EditorContext;

// Shows work that came back whole (an undo, a redo, a recovery copy): the grid redrawn and the
// pointer confined to its frame, since the geometry may be another one now, as after Edit New
// Mask.
void ShowRestoredWork(EditorContext& ctx);

}  // namespace maskedit
