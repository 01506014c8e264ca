#include "files/source_export.hpp"

namespace maskedit {
namespace {

constexpr const char* kLineEnd = "\r\n";
// A line end comes before a value once this many have been written on the line.
constexpr unsigned kValuesPerLine = 41;

}  // namespace

std::string SourceExport(const CellGrid& grid, const MaskGeometry& geometry,
                         const std::string& mask_name) {
  const uint16_t columns = ColumnCount(geometry);
  const uint16_t rows = RowCount(geometry);
  std::string text;
  text += "{QRX ";
  text += kLineEnd;
  text += "*********** Display Mask ************";
  text += kLineEnd;
  text += "Const";
  text += kLineEnd;
  text += "      " + mask_name + " : Array [0.." + std::to_string(rows) + "{Y} 0.." +
          std::to_string(columns) + "{X} of Byte =";
  text += kLineEnd;
  text += "((";
  text += kLineEnd;
  unsigned on_line = 0;
  // The counter runs on across rows: a row starts no new line.
  for (uint16_t row = 0; row <= rows; ++row) {
    for (uint16_t column = 0; column <= columns; ++column) {
      if (on_line > kValuesPerLine - 1) {
        text += kLineEnd;
        on_line = 0;
      }
      text += std::to_string(grid.At(row, column));
      if (column != columns) text += ',';
      ++on_line;
    }
    text += row != rows ? "),(" : "));";
  }
  return text;
}

}  // namespace maskedit
