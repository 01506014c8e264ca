#pragma once

#include "model/mask_work.hpp"

namespace maskedit {

struct EditorContext;

// The user's work in the editor's state; the names must be allocated.
MaskWork WorkOf(EditorContext& ctx);

// Every command that alters the work runs between these two, so that it becomes one step to
// undo; a command that ends up altering nothing leaves no step.
void BeginChange(EditorContext& ctx);
void EndChange(EditorContext& ctx);

// The work is now what a file holds: after a save, or a load that read the whole file.
void MarkWorkSaved(EditorContext& ctx);
// No file holds the work, whatever it is changed to: recovered work, until it is saved.
void MarkWorkUnsaved(EditorContext& ctx);
// The work differs from what was last saved or loaded (or from the start-up mask).
bool WorkUnsaved(const EditorContext& ctx);

}  // namespace maskedit
