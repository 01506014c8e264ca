/*
 * Overwrites the selected block, clipped to the addressed cells, and clears the names of the
 * objects it meets.
 */
#include "editor/block_fill.hpp"

#include <algorithm>

#include "editor/editor_context.hpp"

namespace maskedit {

void FillBlock(EditorContext& ctx, uint8_t value) {
  // One past the last addressed column and row.
  const auto column_end = static_cast<uint16_t>(ColumnCount(ctx.Geometry) + 1);
  const auto row_end = static_cast<uint16_t>(RowCount(ctx.Geometry) + 1);
  const uint16_t block_column_end = std::min(ctx.BlockX2, column_end);
  const uint16_t block_row_end = std::min(ctx.BlockY2, row_end);
  for (uint16_t row = ctx.BlockY1; row < block_row_end; ++row) {
    for (uint16_t column = ctx.BlockX1; column < block_column_end; ++column) {
      uint8_t& cell = ctx.MaskGrid.At(row, column);
      // Object n has its name at entry n - 1, so a cell of 5 clears entry 4; an empty cell must be
      // skipped.
      if (cell != 0) (*ctx.ObjectNames)[cell - 1u].clear();
      cell = value;
    }
  }
}

}  // namespace maskedit
