#pragma once

#include <string>
#include <string_view>

#include "model/mask_model.hpp"

namespace maskedit::tool {

// Reads CSV text of exactly RowCount lines of ColumnCount values 0 to 255 into rows
// 0..RowCount - 1, columns 0..ColumnCount - 1 of grid. Blanks around values, CR LF line ends, a
// UTF-8 byte-order mark and blank lines at the end are allowed. Gives what is wrong
// ("line 3: ...") or an empty string.
std::string ReadCsvCells(std::string_view text, const MaskGeometry& geometry, CellGrid& grid);

}  // namespace maskedit::tool
