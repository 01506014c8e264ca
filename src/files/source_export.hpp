#pragma once

#include <string>

#include "model/mask_model.hpp"

namespace maskedit {

// The mask as a source-code constant named mask_name: the cells of rows 0..RowCount and columns
// 0..ColumnCount, both included, 41 values a line, lines ended by CR LF and the last one by
// nothing.
std::string SourceExport(const CellGrid& grid, const MaskGeometry& geometry,
                         const std::string& mask_name);

}  // namespace maskedit
