#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace maskedit {

inline constexpr uint16_t kGridRows = 201;
inline constexpr uint16_t kGridColumns = 301;
// The screen area available to the grid.
inline constexpr uint16_t kGridViewWidth = 630;
inline constexpr uint16_t kGridViewHeight = 470;

// The cells of a mask, row by row: 0 empty, 1..255 the number of the object a cell belongs to.
class CellGrid {
 public:
  CellGrid() { cells_.fill(0); }
  uint8_t& At(uint16_t row, uint16_t column) { return cells_[Index(row, column)]; }
  uint8_t At(uint16_t row, uint16_t column) const { return cells_[Index(row, column)]; }
  void Clear() { cells_.fill(0); }
  // All cells as one array, row after row, for copying and comparing them whole.
  std::span<uint8_t> Cells() { return cells_; }
  std::span<const uint8_t> Cells() const { return cells_; }

 private:
  static size_t Index(uint16_t row, uint16_t column) {
    // Every caller keeps to the addressed area; a cell outside the array is a fault to stop at.
    assert(row < kGridRows && column < kGridColumns);
    return static_cast<size_t>(row) * kGridColumns + column;
  }
  std::array<uint8_t, static_cast<size_t>(kGridRows) * kGridColumns> cells_;
};

// Object names: entry n - 1 names object n; entry 255 belongs to no object.
inline constexpr size_t kObjectNameEntries = 256;
inline constexpr size_t kObjectNameCapacity = 30;
using ObjectNameTable = std::array<std::string, kObjectNameEntries>;

// Sizes in size units and the size of one cell.
struct MaskGeometry {
  uint16_t MaskSizeX = 0;
  uint16_t MaskSizeY = 0;
  uint16_t RasterX = 0;
  uint16_t RasterY = 0;
};

// The derived values are recomputed at every use, so a change of geometry takes effect at once.
inline uint16_t ColumnCount(const MaskGeometry& g) {
  return static_cast<uint16_t>(g.MaskSizeX / g.RasterX);
}
inline uint16_t RowCount(const MaskGeometry& g) {
  return static_cast<uint16_t>(g.MaskSizeY / g.RasterY);
}
inline uint16_t CellWidth(const MaskGeometry& g) {
  return static_cast<uint16_t>(kGridViewWidth / ColumnCount(g));
}
inline uint16_t CellHeight(const MaskGeometry& g) {
  return static_cast<uint16_t>(kGridViewHeight / RowCount(g));
}

}  // namespace maskedit
