#include "editor/restored_work.hpp"

#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"

namespace maskedit {

void ShowRestoredWork(EditorContext& ctx) {
  const MaskGeometry& g = ctx.Geometry;
  ctx.mouse.HideMouse();
  DrawGrid(ctx, 1);
  ctx.mouse.ShowMouse();
  ctx.mouse.SetMouseRange(0, 0, static_cast<uint16_t>(CellWidth(g) * ColumnCount(g)),
                          static_cast<uint16_t>(CellHeight(g) * RowCount(g)));
}

}  // namespace maskedit
