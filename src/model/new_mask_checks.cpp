/*
 * Runs its tests in a fixed order and returns at the first failure; the zero tests come first
 * because the last test divides by both rasters.
 */
#include "model/new_mask_checks.hpp"

namespace maskedit {

std::optional<std::string_view> RefusalOf(const NewGeometry& n) {
  if (n.NewRasterY == 0 || n.NewRasterX == 0) return "Error: Zero Value of Raster";
  if (n.NewSizeY == 0 || n.NewSizeX == 0) return "Error: Zero Value of Sizes";
  if (n.NewRasterY > 480 || n.NewRasterX > 640) return "Error: Overflow Value of Raster";
  if (n.NewSizeY > 480 || n.NewSizeX > 640) return "Error: Owerflow Value of Sizes";
  // Past this test each quotient is at least 1, so RowCount and ColumnCount cannot give 0 for
  // these numbers.
  if (n.NewSizeY < n.NewRasterY || n.NewSizeX < n.NewRasterX) {
    return "Error: Raster is Bigger Then Size";
  }
  // Real quotients: 601 by 2 is refused although its whole quotient is 300.
  if (static_cast<double>(n.NewSizeY) / n.NewRasterY > 200.0 ||
      static_cast<double>(n.NewSizeX) / n.NewRasterX > 300.0) {
    return "Error: Size Overflow";
  }
  return std::nullopt;
}

}  // namespace maskedit
