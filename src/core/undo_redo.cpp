/*
 * Moves the work one step through ctx.History and brings the display into line only if a step was
 * made.
 */
#include "core/undo_redo.hpp"

#include "core/editor_context.hpp"
#include "core/grid_view.hpp"
#include "core/work_changes.hpp"

namespace maskedit {
void ShowRestoredWork(EditorContext& ctx) {
  const MaskGeometry& g = ctx.Geometry;
  ctx.mouse.HideMouse();
  DrawGrid(ctx, 1);
  ctx.mouse.ShowMouse();
  // The upper ends lie on the last lines, so the pointer can still reach column ColumnCount.
  ctx.mouse.SetMouseRange(0, 0, static_cast<uint16_t>(CellWidth(g) * ColumnCount(g)),
                          static_cast<uint16_t>(CellHeight(g) * RowCount(g)));
}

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
