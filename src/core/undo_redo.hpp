#pragma once

namespace maskedit {

struct EditorContext;

// Ctrl+Z and Ctrl+Y in the main loop: bring back the work before the last change, or after the
// change last undone, redraw the grid and confine the pointer to it. False, with nothing done,
// when there is nothing to undo or redo.
bool UndoChange(EditorContext& ctx);
bool RedoChange(EditorContext& ctx);
// Shows work that came back whole (an undo, a redo, a recovery copy): the grid redrawn, the
// pointer confined to its frame, since the geometry may be another one now, as after Edit New
// Mask.
void ShowRestoredWork(EditorContext& ctx);

}  // namespace maskedit
