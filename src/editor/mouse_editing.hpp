#pragma once

namespace maskedit {

struct EditorContext;

// One pass of the main loop with the left button alone held: anchors the block on the first
// pass, marks a selection once the pointer has left the anchor's row and column, and draws the
// rubber band.
void DragStep(EditorContext& ctx);
// The first pass after such a press with no button held: records the block's second corner, puts
// the corners in order and acts on the block according to the editing mode. True when it opened a
// window (a question, a message or the lifted block), which the main loop then takes over from.
bool ReleaseStep(EditorContext& ctx);

}  // namespace maskedit
