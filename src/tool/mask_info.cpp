/*
 * Reports on a loaded mask as indented text or as one line of JSON. Both reports take the geometry
 * and file size straight from the mask and get the objects from one shared scan of the cells,
 * which counts each object number and tracks its bounding box. They then list the numbers that
 * occur in ascending order and add the names if the mask has a table of them. A name is listed
 * even when no cell uses its number.
 */
#include "tool/mask_info.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/escaped_text.hpp"
#include "tool/counted.hpp"
#include "tool/json_text.hpp"

namespace maskedit::tool {
namespace {

// The count also tells whether the bounds mean anything: while cells is 0 they are placeholders,
// so both reports skip such an entry. Bounds are inclusive and count from 0.
struct ObjectExtent {
  uint32_t cells = 0;
  uint16_t first_column = 0;
  uint16_t last_column = 0;
  uint16_t first_row = 0;
  uint16_t last_row = 0;
};

// Indexed by object number; entry 0, the empty cells, stays unused.
using Extents = std::array<ObjectExtent, 256>;

// Gathers every object in one pass, row by row. If number 4 stands at row 2, column 5 and at row
// 3, column 1, its entry ends with 2 cells, columns 1..5 and rows 2..3.
Extents ExtentsOf(const ToolMask& mask) {
  Extents extents{};
  const uint16_t columns = ColumnCount(mask.geometry);
  const uint16_t rows = RowCount(mask.geometry);
  for (uint16_t row = 0; row < rows; ++row) {
    for (uint16_t column = 0; column < columns; ++column) {
      const uint8_t number = mask.grid->At(row, column);
      if (number == 0) continue;
      ObjectExtent& e = extents[number];
      if (e.cells == 0) {
        // The first cell found sets all four bounds, since a minimum taken against the initial 0
        // would stay 0. The count starts at 0 here because the increment below serves both
        // branches.
        e = ObjectExtent{0, column, column, row, row};
      } else {
        e.first_column = std::min(e.first_column, column);
        e.last_column = std::max(e.last_column, column);
        // Rows come in ascending order, so the current row is the greatest so far and first_row
        // needs no update. A later row can reach further left or right, so the columns need min
        // and max.
        e.last_row = row;
      }
      ++e.cells;
    }
  }
  return extents;
}

std::string Pair(uint16_t a, uint16_t b, const char* between) {
  return std::to_string(a) + between + std::to_string(b);
}

}  // namespace

std::string InfoText(const std::string& file_name, const ToolMask& mask) {
  const MaskGeometry& g = mask.geometry;
  std::string text = EscapedText(file_name) + "\n";
  text += "  file size  " + Counted(mask.load.file_bytes, "byte") + "\n";
  text += "  size       " + Pair(g.MaskSizeX, g.MaskSizeY, " x ") + "\n";
  text += "  raster     " + Pair(g.RasterX, g.RasterY, " x ") + "\n";
  text += "  cells      " + Counted(ColumnCount(g), "column") + " x " +
          Counted(RowCount(g), "row") + "\n";
  const Extents extents = ExtentsOf(mask);
  bool any = false;
  for (size_t number = 1; number < extents.size(); ++number) {
    const ObjectExtent& e = extents[number];
    if (e.cells == 0) continue;
    any = true;
    text += "  object " + std::to_string(number) + ": " + Counted(e.cells, "cell") + ", columns " +
            Pair(e.first_column, e.last_column, "..") + ", rows " +
            Pair(e.first_row, e.last_row, "..") + "\n";
  }
  if (!any) text += "  no objects\n";
  if (mask.names) {
    for (size_t entry = 0; entry < 255; ++entry) {
      const std::string& name = (*mask.names)[entry];
      // Entry 0 belongs to object 1, hence the plus one in the printed number.
      if (!name.empty())
        text += "  name " + std::to_string(entry + 1) + ": " + EscapedText(name) + "\n";
    }
  }
  return text;
}

std::string InfoJson(const std::string& file_name, const ToolMask& mask) {
  const MaskGeometry& g = mask.geometry;
  std::string json =
      "{\"file\":" + JsonString(file_name) +
      ",\"file_bytes\":" + std::to_string(mask.load.file_bytes) +
      ",\"size_x\":" + std::to_string(g.MaskSizeX) + ",\"size_y\":" + std::to_string(g.MaskSizeY) +
      ",\"raster_x\":" + std::to_string(g.RasterX) + ",\"raster_y\":" + std::to_string(g.RasterY) +
      ",\"columns\":" + std::to_string(ColumnCount(g)) +
      ",\"rows\":" + std::to_string(RowCount(g)) + ",\"objects\":[";
  const Extents extents = ExtentsOf(mask);
  const char* separator = "";
  for (size_t number = 1; number < extents.size(); ++number) {
    const ObjectExtent& e = extents[number];
    if (e.cells == 0) continue;
    // Empty before the first object written and a comma from then on, so skipped numbers leave no
    // stray commas.
    json += separator;
    separator = ",";
    json += "{\"number\":" + std::to_string(number) + ",\"cells\":" + std::to_string(e.cells) +
            ",\"first_column\":" + std::to_string(e.first_column) +
            ",\"last_column\":" + std::to_string(e.last_column) +
            ",\"first_row\":" + std::to_string(e.first_row) +
            ",\"last_row\":" + std::to_string(e.last_row) + "}";
  }
  json += "]";
  if (mask.names) json += ",\"names\":" + NamesJson(*mask.names);
  return json + "}\n";
}

}  // namespace maskedit::tool
