#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/mask_model.hpp"
#include "platform/palette.hpp"

namespace maskedit::tool {

// The palette of a mask's cells as a picture: 0, the empty cell, black; every object number a
// colour of its own, neighbouring numbers far apart in red.
std::array<Rgb, 256> ObjectPalette();

// The cells the file stores (ColumnCount by RowCount) as an indexed PNG, one pixel a cell, each
// pixel's index its cell's value, with the object palette; empty when encoding fails.
std::vector<uint8_t> CellsPng(const CellGrid& grid, const MaskGeometry& geometry);

// Reads such a PNG (or any palette PNG, by its indices, or 8-bit grey PNG, by its grey levels)
// of exactly ColumnCount by RowCount pixels into those cells of grid. Gives what is wrong or an
// empty string.
std::string ReadPngCells(std::span<const uint8_t> bytes, const MaskGeometry& geometry,
                         CellGrid& grid);

}  // namespace maskedit::tool
