#include "core/grid_view.hpp"

#include "core/editor_context.hpp"
#include "platform/palette.hpp"

namespace maskedit {
namespace {

void FillCell(EditorContext& ctx, uint16_t column, uint16_t row) {
  const PixelRect cell = CellInterior(ctx.Geometry, column, row);
  ctx.painter.Bar(cell.x1, cell.y1, cell.x2, cell.y2);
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
  if (full == 1) {
    for (uint16_t row = 0; row <= rows; ++row) {
      for (uint16_t column = 0; column <= columns; ++column) {
        if (ctx.MaskGrid.At(row, column) != 0) FillCell(ctx, column, row);
      }
    }
  }
  ctx.mouse.ShowMouse();
}

void HighlightObject(EditorContext& ctx, uint8_t n) {
  const uint16_t columns = ColumnCount(ctx.Geometry);
  const uint16_t rows = RowCount(ctx.Geometry);
  ctx.painter.SetFillPattern(SolidPattern, kYellow);
  for (uint16_t row = 0; row <= rows; ++row) {
    for (uint16_t column = 0; column <= columns; ++column) {
      if (ctx.MaskGrid.At(row, column) == n) FillCell(ctx, column, row);
    }
  }
}

void DrawCellBlock(EditorContext& ctx, uint16_t c1, uint16_t r1, uint16_t c2, uint16_t r2) {
  for (uint16_t row = r1; row <= r2; ++row) {
    for (uint16_t column = c1; column <= c2; ++column) {
      ctx.painter.SetFillPattern(SolidPattern, ctx.MaskGrid.At(row, column) != 0 ? kBlue : kBlack);
      FillCell(ctx, column, row);
    }
  }
}

}  // namespace maskedit
