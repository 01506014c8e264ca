/*
 * Turns a cell grid and its geometry into text in three forms: a C header, CSV and a JSON object.
 * Each form walks the rows up to RowCount and leaves the cells of a row to one shared helper, so
 * they differ in the separator and in what they put around a row. The text is built whole in
 * memory and returned; writing it is up to the caller.
 */
#include "tool/mask_exports.hpp"

#include <cctype>

#include "tool/json_text.hpp"

namespace maskedit::tool {
namespace {

// The cells of one row, separated by `separator`.
std::string RowValues(const CellGrid& grid, const MaskGeometry& geometry, uint16_t row,
                      const char* separator) {
  // The separator goes before each cell but the first, so a row never ends with one: cells 0, 7
  // and 7 with "," give "0,7,7".
  std::string text;
  const uint16_t columns = ColumnCount(geometry);
  for (uint16_t column = 0; column < columns; ++column) {
    if (column > 0) text += separator;
    text += std::to_string(grid.At(row, column));
  }
  return text;
}

}  // namespace

std::string CHeaderExport(const CellGrid& grid, const MaskGeometry& geometry,
                          const std::string& name) {
  std::string upper;
  // toupper is undefined for negative values other than EOF, which a signed char can hold, hence
  // the cast to unsigned char.
  for (const char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string rows = std::to_string(RowCount(geometry));
  const std::string columns = std::to_string(ColumnCount(geometry));
  std::string text = "/* Display mask: size " + std::to_string(geometry.MaskSizeX) + " x " +
                     std::to_string(geometry.MaskSizeY) + ", raster " +
                     std::to_string(geometry.RasterX) + " x " + std::to_string(geometry.RasterY) +
                     "; 0 is an empty cell, 1 to 255 an object number. */\n";
  // The upper-case name goes into the guard and the macros, while the array keeps the name as
  // given: logo yields LOGO_MASK_H, LOGO_ROWS, LOGO_COLUMNS and the array logo.
  text += "#ifndef " + upper + "_MASK_H\n#define " + upper + "_MASK_H\n\n";
  text += "#define " + upper + "_ROWS " + rows + "\n";
  text += "#define " + upper + "_COLUMNS " + columns + "\n\n";
  text += "static const unsigned char " + name + "[" + rows + "][" + columns + "] = {\n";
  const uint16_t row_count = RowCount(geometry);
  for (uint16_t row = 0; row < row_count; ++row) {
    text += "    {";
    text += RowValues(grid, geometry, row, ", ");
    text += "}";
    text += row + 1 < row_count ? ",\n" : "\n";
  }
  text += "};\n\n#endif\n";
  return text;
}

std::string CsvExport(const CellGrid& grid, const MaskGeometry& geometry) {
  std::string text;
  const uint16_t rows = RowCount(geometry);
  for (uint16_t row = 0; row < rows; ++row) {
    text += RowValues(grid, geometry, row, ",");
    text += '\n';
  }
  return text;
}

std::string JsonExport(const CellGrid& grid, const MaskGeometry& geometry,
                       const std::optional<ObjectNameTable>& names) {
  std::string text = "{\"size_x\":" + std::to_string(geometry.MaskSizeX) +
                     ",\"size_y\":" + std::to_string(geometry.MaskSizeY) +
                     ",\"raster_x\":" + std::to_string(geometry.RasterX) +
                     ",\"raster_y\":" + std::to_string(geometry.RasterY) +
                     ",\"columns\":" + std::to_string(ColumnCount(geometry)) +
                     ",\"rows\":" + std::to_string(RowCount(geometry));
  // Without a names table the key is left out; a table whose entries are all empty still gives
  // "names":[].
  if (names) text += ",\"names\":" + NamesJson(*names);
  text += ",\"cells\":[\n";
  const uint16_t rows = RowCount(geometry);
  for (uint16_t row = 0; row < rows; ++row) {
    text += "[";
    text += RowValues(grid, geometry, row, ",");
    text += "]";
    // JSON allows no comma after the last element, so the last row gets only the line feed.
    text += row + 1 < rows ? ",\n" : "\n";
  }
  return text + "]}\n";
}

}  // namespace maskedit::tool
