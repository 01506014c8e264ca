#pragma once

namespace maskedit {

struct EditorContext;

// Ctrl+Z and Ctrl+Y in the main loop: bring back the work before the last change, or after the
// change last undone, redraw the grid and confine the pointer to it. False, with nothing done,
// when there is nothing to undo or redo.
bool UndoChange(EditorContext& ctx);
bool RedoChange(EditorContext& ctx);

}  // namespace maskedit
