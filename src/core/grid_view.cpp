/*
 * Paints the mask from its cell values: grey lines, blue for used cells, yellow for one chosen
 * object. Fills stay inside the lines, so recolouring a cell keeps its border. The fill pattern is
 * painter state and must be set before cells are filled.
 */
#include "core/grid_view.hpp"

#include "core/editor_context.hpp"
#include "platform/palette.hpp"

namespace maskedit {
namespace {

void FillCell(EditorContext& ctx, uint16_t column, uint16_t row) {
  const PixelRect cell = CellInterior(ctx.Geometry, column, row);
  ctx.painter.Bar(cell.x1, cell.y1, cell.x2, cell.y2);
}

// Fills the interior of every cell of the addressed grid that `wanted` picks. The geometry is
// derived once for the whole pass: a full redraw of the densest mask fills 60 501 cells.
template <typename Wanted>
void FillCellsWhere(EditorContext& ctx, Wanted wanted) {
  const MaskGeometry& g = ctx.Geometry;
  const uint16_t columns = ColumnCount(g);
  const uint16_t rows = RowCount(g);
  const uint16_t width = CellWidth(g);
  const uint16_t height = CellHeight(g);
  // Both bounds are inclusive, so the cells at index rows and columns, just past the last lines,
  // are visited too.
  for (uint16_t row = 0; row <= rows; ++row) {
    const auto top = static_cast<uint16_t>(height * row + 1);
    const auto bottom = static_cast<uint16_t>(height * row + height - 1);
    for (uint16_t column = 0; column <= columns; ++column) {
      if (!wanted(ctx.MaskGrid.At(row, column))) continue;
      // With a width of 10, column 3 fills x 31 to 39, between the lines at 30 and 40.
      const auto left = static_cast<uint16_t>(width * column + 1);
      ctx.painter.Bar(left, top, static_cast<uint16_t>(left + width - 2), bottom);
    }
  }
}

}  // namespace

void DrawGrid(EditorContext& ctx, uint16_t full) {
  const MaskGeometry& g = ctx.Geometry;
  const uint16_t columns = ColumnCount(g);
  const uint16_t rows = RowCount(g);
  const uint16_t width = CellWidth(g);
  const uint16_t height = CellHeight(g);
  const auto right = static_cast<uint16_t>(columns * width);
  const auto bottom = static_cast<uint16_t>(rows * height);

  ctx.mouse.HideMouse();
  // Any other value redraws just the lines and leaves the fills already on screen.
  if (full == 1) ctx.painter.ClearDevice();
  ctx.painter.SetColor(kDarkGrey);
  for (uint16_t i = 0; i <= rows; ++i) {
    const auto y = static_cast<uint16_t>(height * i);
    ctx.painter.Line(0, y, right, y);
  }
  for (uint16_t i = 0; i <= columns; ++i) {
    const auto x = static_cast<uint16_t>(width * i);
    ctx.painter.Line(x, 0, x, bottom);
  }
  ctx.painter.SetFillPattern(SolidPattern, kBlue);
  if (full == 1) FillCellsWhere(ctx, [](uint8_t cell) { return cell != 0; });
  ctx.mouse.ShowMouse();
}

// Paints over the current picture without clearing it, so the yellow stays until those cells are
// redrawn. An n of 0 would pick the empty cells.
void HighlightObject(EditorContext& ctx, uint8_t n) {
  ctx.painter.SetFillPattern(SolidPattern, kYellow);
  FillCellsWhere(ctx, [n](uint8_t cell) { return cell == n; });
}

// The corners are inclusive and must come in ascending order, or nothing is drawn. Empty cells are
// painted black because no clear removes their old fill.
void DrawCellBlock(EditorContext& ctx, uint16_t c1, uint16_t r1, uint16_t c2, uint16_t r2) {
  for (uint16_t row = r1; row <= r2; ++row) {
    for (uint16_t column = c1; column <= c2; ++column) {
      ctx.painter.SetFillPattern(SolidPattern, ctx.MaskGrid.At(row, column) != 0 ? kBlue : kBlack);
      FillCell(ctx, column, row);
    }
  }
}

}  // namespace maskedit
