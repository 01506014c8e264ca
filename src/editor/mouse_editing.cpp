/*
 * Turns a drag over the grid into a selected, erased, moved or copied block. DragStep handles the
 * held button: it fixes the anchor, moves the rubber band and keeps the band's record up to date.
 * ReleaseStep then puts the corners in order and, depending on the editing mode, leaves them as
 * the selection, goes to EraseBlock, or passes the result of LiftBlock to PlaceBlock. DragStep
 * expects MouseX and MouseY as cells, while LiftBlock reads them as pixels. Changes to the mask
 * stand between BeginChange and EndChange.
 */
#include "editor/mouse_editing.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/block_fill.hpp"
#include "editor/cell_interior.hpp"
#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "editor/work_changes.hpp"
#include "platform/palette.hpp"
#include "ui/message_box.hpp"
#include "ui/question_box.hpp"

namespace maskedit {
namespace {

uint8_t RubberBandColour(EditingMode mode) {
  switch (mode) {
    case WriteMode:
      return kLightCyan;
    case EraseMode:
      return kYellow;
    case UnfixMode:
      return kWhite;
  }
  return kWhite;
}

// Subtracting the smaller from the larger keeps the result from wrapping: 3 and 5 give 2, not
// 65534.
uint16_t Distance(uint16_t a, uint16_t b) {
  return static_cast<uint16_t>(a > b ? a - b : b - a);
}

void EraseBlock(EditorContext& ctx) {
  QuestionBox(ctx.ui, 300, 200, "Realy Erase Insert Block ?", "Ok", "No", "Cancel",
              ctx.QuestionResult);
  switch (ctx.QuestionResult) {
    case ResultFirst:
      BeginChange(ctx);
      FillBlock(ctx, 0);
      EndChange(ctx);
      DrawGrid(ctx, 1);
      ctx.console.Delay(50);
      ctx.MouseButtons = 0;
      break;
    case ResultSecond:
      DrawGrid(ctx, 1);
      ctx.MouseButtons = 0;
      break;
    // Cancel, or a result that is neither of the two above, leaves the mask alone and also ends
    // erase mode.
    default:
      ctx.EditMode = WriteMode;
      MessageBox(ctx.ui, 200, 250, "Set Write Mode");
      DrawGrid(ctx, 1);
      break;
  }
}

// The lifted block while it is carried: its size and where it was drawn last.
struct FloatingBlock {
  // One less than the columns covered: corners 2 and 5 enclose cells 2 to 4, a span of 2.
  uint16_t span_x = 0;
  uint16_t span_y = 0;
  // The drop cell, the block's bottom-right cell.
  uint16_t column = 0;
  uint16_t row = 0;
};

// move_x and move_y are distances without a direction, so cells are restored on both sides of the
// block.
void DrawFloatingBlock(EditorContext& ctx, const FloatingBlock& block, uint16_t move_x,
                       uint16_t move_y) {
  const MaskGeometry& g = ctx.Geometry;
  const uint16_t column = block.column;
  const uint16_t row = block.row;
  // LiftBlock's mouse range keeps the pointer at least a span from the top and left edges, so
  // neither subtraction wraps.
  const auto top = static_cast<uint16_t>(row - block.span_y);
  const auto left = static_cast<uint16_t>(column - block.span_x);
  const auto top_clear = static_cast<uint16_t>(move_y >= top ? 0 : top - move_y);
  const auto left_clear = static_cast<uint16_t>(move_x >= left ? 0 : left - move_x);
  const uint16_t last_column = ColumnCount(g);
  const uint16_t last_row = RowCount(g);
  auto restore = [&](uint16_t c1, uint16_t r1, uint16_t c2, uint16_t r2) {
    DrawCellBlock(ctx, c1, r1, std::min(c2, last_column), std::min(r2, last_row));
  };
  // The four strips around the new place cover every cell the block has just moved off.
  restore(left, top_clear, static_cast<uint16_t>(column + move_x), top);
  restore(column, top, static_cast<uint16_t>(column + move_x), static_cast<uint16_t>(row + move_y));
  restore(left_clear, row, column, static_cast<uint16_t>(row + move_y));
  restore(left_clear, top_clear, left, row);

  // Comes after the strips, because they take in the block's own border cells. The cells are read
  // from the source place, as the mask does not change until PlaceBlock.
  for (uint16_t i = top; i <= row; ++i) {
    for (uint16_t j = left; j <= column; ++j) {
      const uint8_t source = ctx.MaskGrid.At(static_cast<uint16_t>(ctx.BlockY1 + i - top),
                                             static_cast<uint16_t>(ctx.BlockX1 + j - left));
      ctx.painter.SetFillPattern(SolidPattern, source != 0 ? kLightGreen : kBlack);
      const PixelRect cell = CellInterior(g, j, i);
      ctx.painter.Bar(cell.x1, cell.y1, cell.x2, cell.y2);
    }
  }
}

// Carries the block with the pointer until the left or right button is pressed; returns the
// block at its drop cell.
FloatingBlock LiftBlock(EditorContext& ctx) {
  const MaskGeometry& g = ctx.Geometry;
  FloatingBlock block;
  // ReleaseStep lets only blocks with at least one cell through; equal corners would wrap the span
  // to 65535.
  block.span_x = static_cast<uint16_t>(ctx.BlockX2 - ctx.BlockX1 - 1);
  block.span_y = static_cast<uint16_t>(ctx.BlockY2 - ctx.BlockY1 - 1);
  ctx.MouseButtons = 0;
  // Until the drop the block itself is the only sign of the pointer.
  ctx.mouse.HideMouse();
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  uint16_t last_column = static_cast<uint16_t>(ctx.MouseX / CellWidth(g));
  uint16_t last_row = static_cast<uint16_t>(ctx.MouseY / CellHeight(g));
  // Keeps the whole block inside the framed grid.
  ctx.mouse.SetMouseRange(static_cast<uint16_t>(block.span_x * CellWidth(g)),
                          static_cast<uint16_t>(block.span_y * CellHeight(g)),
                          static_cast<uint16_t>((ColumnCount(g) - 1) * CellWidth(g)),
                          static_cast<uint16_t>((RowCount(g) - 1) * CellHeight(g)));
  // Makes the block appear once even if the pointer has not left its cell.
  bool first_pass = true;
  for (;;) {
    ctx.painter.SetFillPattern(SolidPattern, kLightGreen);
    ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
    block.column = static_cast<uint16_t>(ctx.MouseX / CellWidth(g));
    block.row = static_cast<uint16_t>(ctx.MouseY / CellHeight(g));
    if (first_pass || block.column != last_column || block.row != last_row) {
      DrawFloatingBlock(ctx, block, Distance(block.column, last_column),
                        Distance(block.row, last_row));
      first_pass = false;
    }
    last_column = block.column;
    last_row = block.row;
    if (ctx.MouseButtons == kLeftButton || ctx.MouseButtons == kRightButton) return block;
  }
}

void PlaceBlock(EditorContext& ctx, const FloatingBlock& block) {
  const MaskGeometry& g = ctx.Geometry;
  // Undoes what LiftBlock left behind, a hidden pointer and a narrowed range, before the question
  // needs the mouse.
  ctx.mouse.ShowMouse();
  ctx.mouse.SetMouseRange(0, 0, static_cast<uint16_t>(ColumnCount(g) * CellWidth(g)),
                          static_cast<uint16_t>(RowCount(g) * CellHeight(g)));
  ctx.MouseButtons = kMiddleButton;
  ctx.console.Delay(150);
  QuestionBox(ctx.ui, 200, 150, "Copy or Replace Unfixed Obj.", "Copy", "Replac", "Cancel",
              ctx.QuestionResult);

  const uint16_t rows = static_cast<uint16_t>(block.span_y + 1);
  const uint16_t columns = static_cast<uint16_t>(block.span_x + 1);
  // The source and the destination can overlap, so the cells are saved first; copying in place
  // could read cells already overwritten.
  std::vector<uint8_t> copy(static_cast<size_t>(rows) * columns);
  for (uint16_t i = 0; i < rows; ++i) {
    for (uint16_t j = 0; j < columns; ++j) {
      copy[static_cast<size_t>(i) * columns + j] = ctx.MaskGrid.At(
          static_cast<uint16_t>(ctx.BlockY1 + i), static_cast<uint16_t>(ctx.BlockX1 + j));
    }
  }
  const auto top = static_cast<uint16_t>(block.row - block.span_y);
  const auto left = static_cast<uint16_t>(block.column - block.span_x);
  // Cancel alters nothing and so leaves no step.
  BeginChange(ctx);
  if (ctx.QuestionResult == ResultSecond) {
    // Moving: the source becomes empty wherever the destination does not cover it.
    for (uint16_t i = 0; i < rows; ++i) {
      for (uint16_t j = 0; j < columns; ++j) {
        const auto row = static_cast<uint16_t>(ctx.BlockY1 + i);
        const auto column = static_cast<uint16_t>(ctx.BlockX1 + j);
        // A block in columns 2 to 4 moved one column right empties only column 2; columns 3 and 4
        // are overwritten below.
        const bool inside =
            row >= top && row <= block.row && column >= left && column <= block.column;
        if (!inside) ctx.MaskGrid.At(row, column) = 0;
      }
    }
  }
  if (ctx.QuestionResult == ResultFirst || ctx.QuestionResult == ResultSecond) {
    for (uint16_t i = 0; i < rows; ++i) {
      for (uint16_t j = 0; j < columns; ++j) {
        // Empty cells are copied too and erase what lies under them.
        ctx.MaskGrid.At(static_cast<uint16_t>(top + i), static_cast<uint16_t>(left + j)) =
            copy[static_cast<size_t>(i) * columns + j];
      }
    }
  }
  EndChange(ctx);
  ctx.MouseButtons = kMiddleButton;
  ctx.console.Delay(50);
  DrawGrid(ctx, 1);
}

// Whether the band remembered is still all that lies over the grid lines.
bool BandHolds(const EditorContext& ctx) {
  const DrawnBand& band = ctx.Band;
  return band.known && band.writes == ctx.machine.devices.screen.Writes() &&
         band.origin_x == ctx.painter.OriginX() && band.origin_y == ctx.painter.OriginY();
}

void RememberBand(EditorContext& ctx, const PixelRect& outline) {
  // Call after the band is drawn, since the write count stored here must include that drawing.
  ctx.Band = {true, ctx.machine.devices.screen.Writes(), ctx.painter.OriginX(),
              ctx.painter.OriginY(), outline};
}

}  // namespace

void DragStep(EditorContext& ctx) {
  const uint16_t column = ctx.MouseX;
  const uint16_t row = ctx.MouseY;
  ctx.mouse.HideMouse();
  // Compared before a new press moves the anchor, so a first pass compares with the last anchor.
  if (column != ctx.BlockX1 && row != ctx.BlockY1) ctx.PartSelected = true;
  // The anchor moves only until the press is marked as in progress; after that it stays for the
  // whole drag.
  if (!ctx.PressInProgress) {
    ctx.BlockX1 = column;
    ctx.BlockY1 = row;
  }
  // Asked before anything is drawn below, as the drawing itself changes the write count.
  const bool band_holds = BandHolds(ctx);
  const bool redrawn = column != ctx.PointerCol || row != ctx.PointerRow;
  if (redrawn) {
    if (band_holds) {
      DrawGridLinesUnder(ctx, ctx.Band.outline);
    } else {
      // Repainting the lines is enough to remove a band, because it runs along them and does not
      // touch a cell's inside.
      DrawGrid(ctx, 0);
    }
  }
  PixelRect outline;
  // A pointer in the anchor's column or row spans no cell, so no band is drawn and the outline
  // stays empty.
  if (column != ctx.BlockX1 && row != ctx.BlockY1) {
    const MaskGeometry& g = ctx.Geometry;
    const auto x1 = static_cast<uint16_t>(CellWidth(g) * ctx.BlockX1);
    const auto y1 = static_cast<uint16_t>(CellHeight(g) * ctx.BlockY1);
    const auto x2 = static_cast<uint16_t>(CellWidth(g) * column);
    const auto y2 = static_cast<uint16_t>(CellHeight(g) * row);
    ctx.painter.SetColor(RubberBandColour(ctx.EditMode));
    ctx.painter.Rectangle(x1, y1, x2, y2);
    ctx.painter.SetColor(kDarkGrey);
    // A drag can run left or up: with cells 10 wide, anchor 5 and pointer 2 give 20 to 50.
    outline = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }
  // Lines drawn afresh hold only this band; lines kept hold the last one, which this one may
  // only draw again.
  if (redrawn) {
    RememberBand(ctx, outline);
  } else if (band_holds && (outline.Empty() || outline == ctx.Band.outline)) {
    RememberBand(ctx, ctx.Band.outline);
  } else {
    // Two different bands may now lie over the lines, so the next redraw has to repaint all of
    // them.
    ctx.Band.known = false;
  }
  ctx.mouse.ShowMouse();
  ctx.console.Delay(30);
}

bool ReleaseStep(EditorContext& ctx) {
  ctx.BlockX2 = ctx.PointerCol;
  ctx.BlockY2 = ctx.PointerRow;
  // Dragging from column 7 to 3 gives corners 3 and 7, which cover cells 3 to 6.
  if (ctx.BlockX2 < ctx.BlockX1) std::swap(ctx.BlockX1, ctx.BlockX2);
  if (ctx.BlockY2 < ctx.BlockY1) std::swap(ctx.BlockY1, ctx.BlockY2);
  switch (ctx.EditMode) {
    case WriteMode:
      return false;
    case EraseMode:
      EraseBlock(ctx);
      return true;
    case UnfixMode:
      if (ctx.BlockX1 >= ctx.BlockX2 || ctx.BlockY1 >= ctx.BlockY2) return false;
      PlaceBlock(ctx, LiftBlock(ctx));
      return true;
  }
  return false;
}

}  // namespace maskedit
