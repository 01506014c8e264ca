/*
 * Both calls let the history act on the work first and refresh the display only on success, so
 * false leaves the screen as it was.
 */
#include "commands/undo_redo.hpp"

#include "editor/editor_context.hpp"
#include "editor/restored_work.hpp"
#include "editor/work_changes.hpp"

namespace maskedit {

bool UndoChange(EditorContext& ctx) {
  if (!ctx.History.Undo(WorkOf(ctx))) return false;
  ShowRestoredWork(ctx);
  return true;
}

bool RedoChange(EditorContext& ctx) {
  if (!ctx.History.Redo(WorkOf(ctx))) return false;
  ShowRestoredWork(ctx);
  return true;
}

}  // namespace maskedit
