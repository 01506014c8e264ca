#pragma once

#include <cstdint>

namespace maskedit {

struct EditorContext;

// Writes `value` into every cell of the block (columns BlockX1 to BlockX2 - 1, rows BlockY1 to
// BlockY2 - 1) that lies in the addressed area, columns 0 to ColumnCount and rows 0 to RowCount,
// and empties the name of each object whose cell it overwrites. Corners left from an older,
// larger geometry must not reach cells that nobody sees.
void FillBlock(EditorContext& ctx, uint8_t value);

}  // namespace maskedit
