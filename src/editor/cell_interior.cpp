/*
 * Turns a cell's column and row into the pixel rectangle between its grid lines.
 */
#include "editor/cell_interior.hpp"

namespace maskedit {

PixelRect CellInterior(const MaskGeometry& g, uint16_t column, uint16_t row) {
  const uint16_t width = CellWidth(g);
  const uint16_t height = CellHeight(g);
  const auto left = static_cast<uint16_t>(width * column);
  const auto top = static_cast<uint16_t>(height * row);
  // With cells 8 wide, column 2 spans 17 to 23, between the lines at 16 and 24.
  return PixelRect{static_cast<uint16_t>(left + 1), static_cast<uint16_t>(top + 1),
                   static_cast<uint16_t>(left + width - 1),
                   static_cast<uint16_t>(top + height - 1)};
}

}  // namespace maskedit
