#include "editor/grid_view.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "editor/cell_interior.hpp"
#include "editor/editor_context.hpp"
#include "platform/palette.hpp"

namespace maskedit {
namespace {

void FillCell(EditorContext& ctx, uint16_t column, uint16_t row) {
  const PixelRect cell = CellInterior(ctx.Geometry, column, row);
  ctx.painter.Bar(cell.x1, cell.y1, cell.x2, cell.y2);
}

// Whether the cell stands for a part of the mask, so that a reference picture has a part for it:
// the extra row and column lie outside the mask's size.
bool InsideMask(const MaskGeometry& g, uint16_t column, uint16_t row) {
  return column < ColumnCount(g) && row < RowCount(g);
}

ReferenceLayout GridReferenceLayout(const MaskGeometry& g) {
  ReferenceLayout layout;
  layout.mask_size_x = g.MaskSizeX;
  layout.mask_size_y = g.MaskSizeY;
  layout.raster_x = g.RasterX;
  layout.raster_y = g.RasterY;
  layout.cell_width_px = CellWidth(g);
  layout.cell_height_px = CellHeight(g);
  return layout;
}

// The grid's measures in pixels, derived afresh for each drawing.
struct GridLayout {
  explicit GridLayout(const MaskGeometry& g)
      : columns(ColumnCount(g)),
        rows(RowCount(g)),
        width(CellWidth(g)),
        height(CellHeight(g)),
        right(columns * width),
        bottom(rows * height) {}

  int columns;
  int rows;
  int width;
  int height;
  // The last vertical and the last horizontal line.
  int right;
  int bottom;
};

using ScreenRow = std::array<uint8_t, kScreenWidth>;

// The same pixels as a line for every row and column boundary, but the vertical lines are drawn
// all at once, row by row from one row of marks, between the horizontal lines, and each
// horizontal line is put as a row: the densest grid has 502 lines.
void DrawGridLines(EditorContext& ctx) {
  const GridLayout grid(ctx.Geometry);
  const int right = std::min(grid.right, kScreenWidth - 1);
  const auto width = static_cast<size_t>(right + 1);
  ScreenRow marks{};
  for (int i = 0; i <= grid.columns && grid.width * i <= right; ++i) {
    marks[static_cast<size_t>(grid.width * i)] = 0xFF;
  }
  ctx.painter.VerticalLines(0, 0, grid.bottom, std::span(marks.data(), width), grid.height);
  ScreenRow line{};
  std::fill_n(line.begin(), width, ctx.painter.Color());
  for (int i = 0; i <= grid.rows; ++i)
    ctx.painter.PutRow(0, grid.height * i, std::span(line.data(), width));
}

// Composes one row of cells into a screen row: the row's lines (`base`) with the inside of every
// used cell painted over them.
void FillCellRow(std::span<uint8_t, kScreenWidth> cells, const ScreenRow& base,
                 const uint8_t* source, int columns, int width) {
  // Cells whose inside starts right of the screen show nothing.
  const int visible = std::min(columns, (kScreenWidth - 2) / width);
  if (width == 2) {
    // Cells of two pixels: every even pixel is a line pixel, the same all along the row, and every
    // odd one a cell's inside. Writing both in one simple loop lets it run on wide stores, and
    // only the rest of the row is copied from the lines.
    uint8_t* out = cells.data();
    const uint8_t line = base[0];
    for (int column = 0; column <= visible; ++column) {
      out[2 * column] = line;
      out[2 * column + 1] = source[column] != 0 ? kBlue : kBlack;
    }
    const auto composed = static_cast<size_t>(2 * visible + 2);
    std::copy(base.begin() + static_cast<std::ptrdiff_t>(composed), base.end(),
              cells.begin() + static_cast<std::ptrdiff_t>(composed));
    return;
  }
  std::copy(base.begin(), base.end(), cells.begin());
  for (int column = 0; column <= visible; ++column) {
    if (source[column] == 0) continue;
    const int left = width * column + 1;
    const int last = std::min(left + width - 2, kScreenWidth - 1);
    std::fill(cells.begin() + left, cells.begin() + last + 1, kBlue);
  }
}

// The marks of one row of cells: the inside of every empty cell of the mask. False when no cell
// of the row is empty.
bool MarkCellRow(ScreenRow& marks, const uint8_t* source, int columns, int width) {
  if (std::memchr(source, 0, static_cast<size_t>(columns)) == nullptr) return false;
  marks.fill(kNoMark);
  if (width == 2) {
    // One inside pixel a cell, every odd one: a simple loop that runs on wide steps.
    const int visible = std::min(columns, kScreenWidth / 2);
    for (int column = 0; column < visible; ++column) {
      marks[static_cast<size_t>(2 * column + 1)] = source[column] == 0 ? kGridMark : kNoMark;
    }
    return true;
  }
  for (int column = 0; column < columns; ++column) {
    if (source[column] != 0) continue;
    const int left = width * column + 1;
    if (left >= kScreenWidth) break;
    const int last = std::min(left + width - 2, kScreenWidth - 1);
    std::fill(marks.begin() + left, marks.begin() + last + 1, kGridMark);
  }
  return true;
}

// The same pixels as clearing the screen, drawing the lines and filling every used cell, but each
// screen row is composed once and put whole: the densest mask has 60 501 cells to fill. The
// inside of every empty cell is marked for the reference picture.
void DrawFullGrid(EditorContext& ctx) {
  const GridLayout grid(ctx.Geometry);
  const int right = std::min(grid.right, kScreenWidth - 1);

  const ScreenRow blank{};
  ScreenRow line = blank;
  std::fill(line.begin(), line.begin() + right + 1, kDarkGrey);
  // Inside the frame the rows between two lines cross the vertical lines; below it the extra
  // row's cells have no lines beside them.
  ScreenRow crossing = blank;
  for (int i = 0; i <= grid.columns; ++i) crossing[static_cast<size_t>(grid.width * i)] = kDarkGrey;

  ScreenRow cells{};
  ScreenRow marks{};
  bool marked = false;
  int composed_row = -1;
  // A row of cells one pixel tall is put once, so it is composed straight into the screen.
  const bool in_place = grid.height == 2;
  // The row of cells screen row y lies in and y's place in it, counted along rather than divided
  // out for every screen row.
  int row = 0;
  int in_row = 0;
  for (int y = 0; y < kScreenHeight; ++y, ++in_row) {
    if (in_row == grid.height) {
      ++row;
      in_row = 0;
    }
    if (y <= grid.bottom && in_row == 0) {
      ctx.painter.PutRow(0, y, line);
    } else if (row > grid.rows) {
      ctx.painter.PutRow(0, y, blank);
    } else {
      if (row != composed_row) {
        const uint8_t* source = &ctx.MaskGrid.At(static_cast<uint16_t>(row), 0);
        const auto fill = [&](std::span<uint8_t, kScreenWidth> out) {
          FillCellRow(out, row < grid.rows ? crossing : blank, source, grid.columns, grid.width);
        };
        if (in_place) {
          ctx.painter.ComposeRow(y, fill);
        } else {
          fill(cells);
        }
        marked = row < grid.rows && MarkCellRow(marks, source, grid.columns, grid.width);
        composed_row = row;
      }
      if (!in_place) ctx.painter.PutRow(0, y, cells);
      if (marked) ctx.painter.MarkRow(0, y, marks);
    }
  }
}

}  // namespace

void DrawGrid(EditorContext& ctx, uint16_t full) {
  ctx.mouse.HideMouse();
  ctx.painter.SetReferenceLayout(GridReferenceLayout(ctx.Geometry));
  if (full == 1) {
    DrawFullGrid(ctx);
  } else {
    ctx.painter.SetColor(kDarkGrey);
    DrawGridLines(ctx);
  }
  ctx.painter.SetColor(kDarkGrey);
  ctx.painter.SetFillPattern(SolidPattern, kBlue);
  ctx.mouse.ShowMouse();
}

void DrawGridLinesUnder(EditorContext& ctx, const PixelRect& outline) {
  ctx.mouse.HideMouse();
  ctx.painter.SetReferenceLayout(GridReferenceLayout(ctx.Geometry));
  ctx.painter.SetColor(kDarkGrey);
  // The lines end at the last vertical and the last horizontal line, as DrawGridLines draws them.
  const GridLayout grid(ctx.Geometry);
  const int right = std::min({outline.x2, grid.right, kScreenWidth - 1});
  const int bottom = std::min(outline.y2, grid.bottom);
  if (!outline.Empty()) {
    for (const int y : {outline.y1, outline.y2}) {
      if (y <= grid.bottom && outline.x1 <= right) ctx.painter.Line(outline.x1, y, right, y);
    }
    for (const int x : {outline.x1, outline.x2}) {
      if (x <= right && outline.y1 <= bottom) ctx.painter.Line(x, outline.y1, x, bottom);
    }
  }
  ctx.painter.SetFillPattern(SolidPattern, kBlue);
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
  ctx.painter.SetReferenceLayout(GridReferenceLayout(ctx.Geometry));
  for (uint16_t row = r1; row <= r2; ++row) {
    for (uint16_t column = c1; column <= c2; ++column) {
      const bool used = ctx.MaskGrid.At(row, column) != 0;
      ctx.painter.SetFillPattern(SolidPattern, used ? kBlue : kBlack);
      FillCell(ctx, column, row);
      if (!used && InsideMask(ctx.Geometry, column, row)) {
        const PixelRect cell = CellInterior(ctx.Geometry, column, row);
        ctx.painter.MarkBar(cell.x1, cell.y1, cell.x2, cell.y2, kGridMark);
      }
    }
  }
}

}  // namespace maskedit
