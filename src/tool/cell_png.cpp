/*
 * Turns a mask's cells into a palette PNG and back, one pixel a cell. Both directions walk the
 * cells row by row from the top left, so a pixel's index returns to the cell it came from; the
 * colours serve the viewer only and play no part in reading.
 */
#include "tool/cell_png.hpp"

#include "platform/png/index_png.hpp"
#include "tool/counted.hpp"

namespace maskedit::tool {

std::array<Rgb, 256> ObjectPalette() {
  std::array<Rgb, 256> palette{};
  // Odd multipliers walk every byte once, so that no two numbers share a red and none but 0 is
  // black.
  for (size_t n = 1; n < palette.size(); ++n) {
    // The casts keep the low eight bits: 1 gives 97, 144, 201, and 3 gives 35, 6, 7, its red being
    // 291 - 256.
    palette[n] = Rgb{static_cast<uint8_t>(n * 97), static_cast<uint8_t>(n * 59 + 85),
                     static_cast<uint8_t>(n * 31 + 170)};
  }
  return palette;
}

std::vector<uint8_t> CellsPng(const CellGrid& grid, const MaskGeometry& geometry) {
  const uint16_t columns = ColumnCount(geometry);
  const uint16_t rows = RowCount(geometry);
  IndexImage image;
  image.width = columns;
  image.height = rows;
  image.values.reserve(size_t{columns} * rows);
  for (uint16_t row = 0; row < rows; ++row) {
    for (uint16_t column = 0; column < columns; ++column) {
      image.values.push_back(grid.At(row, column));
    }
  }
  const std::array<Rgb, 256> palette = ObjectPalette();
  return IndexPngBytes(image, palette);
}

std::string ReadPngCells(std::span<const uint8_t> bytes, const MaskGeometry& geometry,
                         CellGrid& grid) {
  std::string error;
  const std::optional<IndexImage> image = DecodeIndexPng(bytes, error);
  if (!image) return error;
  const uint16_t columns = ColumnCount(geometry);
  const uint16_t rows = RowCount(geometry);
  // Checked before any cell is written: a picture of another size leaves grid as it was, and the
  // loop below, which steps through the values without a bound of its own, relies on the match.
  if (image->width != columns || image->height != rows) {
    return "the PNG is " + std::to_string(image->width) + " by " + std::to_string(image->height) +
           " pixels; the mask has " + Counted(columns, "column") + " by " + Counted(rows, "row") +
           ", one pixel a cell";
  }
  const uint8_t* value = image->values.data();
  for (uint16_t row = 0; row < rows; ++row) {
    for (uint16_t column = 0; column < columns; ++column) grid.At(row, column) = *value++;
  }
  return "";
}

}  // namespace maskedit::tool
