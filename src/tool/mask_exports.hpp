#pragma once

#include <optional>
#include <string>

#include "model/mask_model.hpp"

namespace maskedit::tool {

// The exports besides the editor's own, over the cells the file stores (rows 0..RowCount - 1,
// columns 0..ColumnCount - 1); lines end with LF.

// A C/C++ header: NAME_ROWS, NAME_COLUMNS and static const unsigned char NAME[ROWS][COLUMNS].
// name must be a C identifier.
std::string CHeaderExport(const CellGrid& grid, const MaskGeometry& geometry,
                          const std::string& name);
// One row of cells a line, the values separated by commas.
std::string CsvExport(const CellGrid& grid, const MaskGeometry& geometry);
// One JSON object: the geometry, "names" when a names file gave them, and "cells", an array of
// rows.
std::string JsonExport(const CellGrid& grid, const MaskGeometry& geometry,
                       const std::optional<ObjectNameTable>& names);

}  // namespace maskedit::tool
