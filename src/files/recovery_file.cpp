/*
 * Writes the working state of a mask as lines of text and parses such text back. Both directions
 * have to agree on the item words, the decimal numbers and the lower-case hex. Parsing fills a
 * fresh MaskWorkCopy line by line, gives up at the first bad line and judges the geometry last, so
 * a caller gets a complete work or nothing. The items may come in any order.
 */
#include "files/recovery_file.hpp"

#include <charconv>
#include <cstdio>
#include <vector>

#include "model/escaped_text.hpp"

namespace maskedit {
namespace {

// The fields of a line split at single blanks, the last one taking the rest of the line.
std::vector<std::string_view> Fields(std::string_view line, size_t count) {
  std::vector<std::string_view> fields;
  // Stops one field short of count, so that blanks inside a name survive: "name 3 Big dot" split
  // in 3 ends with "Big dot". A line without a blank is one field, so the result is never empty.
  while (fields.size() + 1 < count) {
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) break;
    fields.push_back(line.substr(0, blank));
    line.remove_prefix(blank + 1);
  }
  fields.push_back(line);
  return fields;
}

std::optional<unsigned> Number(std::string_view field, unsigned largest) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars takes no sign or leading blank for an unsigned value and reports overflow; the end
  // test turns away trailing characters, as in "12x".
  if (field.empty() || error != std::errc() || end != field.data() + field.size() ||
      value > largest) {
    return std::nullopt;
  }
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool GeometryShowable(const MaskGeometry& g) {
  // Zero rasters are turned away before any count is derived from them.
  if (g.RasterX == 0 || g.RasterY == 0) return false;
  const uint16_t columns = ColumnCount(g);
  const uint16_t rows = RowCount(g);
  return columns >= 1 && columns <= kGridColumns - 1 && rows >= 1 && rows <= kGridRows - 1;
}

// Cells before a bad digit are already stored when this fails, so the caller has to drop the whole
// work, as ParseRecoveryText does.
bool ReadRow(std::string_view index, std::string_view hex, CellGrid& cells) {
  const std::optional<unsigned> row = Number(index, kGridRows - 1);
  // The length limit keeps column inside the grid. "0aff" puts 10 in column 0 and 255 in column 1.
  if (!row || hex.size() % 2 != 0 || hex.size() > size_t{kGridColumns} * 2) return false;
  for (size_t column = 0; column * 2 < hex.size(); ++column) {
    const int high = HexDigit(hex[column * 2]);
    const int low = HexDigit(hex[column * 2 + 1]);
    if (high < 0 || low < 0) return false;
    cells.At(static_cast<uint16_t>(*row), static_cast<uint16_t>(column)) =
        static_cast<uint8_t>(high * 16 + low);
  }
  return true;
}

}  // namespace

std::string RecoveryText(const MaskWorkCopy& work) {
  const MaskGeometry& g = work.geometry;
  std::string text = std::string(kRecoveryHeader) + '\n';
  text += "geometry " + std::to_string(g.MaskSizeX) + ' ' + std::to_string(g.MaskSizeY) + ' ' +
          std::to_string(g.RasterX) + ' ' + std::to_string(g.RasterY) + '\n';
  text += "next " + std::to_string(work.next_object_number) + '\n';
  for (size_t entry = 0; entry < kObjectNameEntries; ++entry) {
    if (work.names[entry].empty()) continue;
    text += "name " + std::to_string(entry + 1) + ' ' + EscapedText(work.names[entry]) + '\n';
  }
  for (uint16_t row = 0; row < kGridRows; ++row) {
    // Zero cells are trimmed from the right only: a row of 0, 7 and then zeros is written as
    // "0007".
    uint16_t used = kGridColumns;
    while (used > 0 && work.cells.At(row, static_cast<uint16_t>(used - 1)) == 0) --used;
    if (used == 0) continue;
    text += "row " + std::to_string(row) + ' ';
    for (uint16_t column = 0; column < used; ++column) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", work.cells.At(row, column));
      text += hex;
    }
    text += '\n';
  }
  return text;
}

std::optional<MaskWorkCopy> ParseRecoveryText(std::string_view text) {
  // The line end belongs to the test, so a longer first line that merely starts with the header is
  // refused.
  if (!text.starts_with(std::string(kRecoveryHeader) + '\n')) return std::nullopt;
  text.remove_prefix(kRecoveryHeader.size() + 1);
  MaskWorkCopy work;
  bool geometry_given = false;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Written whole or not at all: a last line without its line end is damage.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    // Five is the most any item needs. Extra text fails either way: after a geometry it stays in
    // the fifth field and is no number, after a row it makes a fourth field.
    const std::vector<std::string_view> fields = Fields(line, 5);
    const std::string_view item = fields[0];
    if (item == "geometry" && fields.size() == 5) {
      const auto sx = Number(fields[1], 0xFFFF);
      const auto sy = Number(fields[2], 0xFFFF);
      const auto rx = Number(fields[3], 0xFFFF);
      const auto ry = Number(fields[4], 0xFFFF);
      if (!sx || !sy || !rx || !ry) return std::nullopt;
      work.geometry = MaskGeometry{static_cast<uint16_t>(*sx), static_cast<uint16_t>(*sy),
                                   static_cast<uint16_t>(*rx), static_cast<uint16_t>(*ry)};
      geometry_given = true;
    } else if (item == "next" && fields.size() == 2) {
      const auto next = Number(fields[1], 0xFFFF);
      if (!next) return std::nullopt;
      work.next_object_number = static_cast<uint16_t>(*next);
    } else if (item == "name" && Fields(line, 3).size() == 3) {
      // Split again in three, since the split above would break a name at its blanks.
      const std::vector<std::string_view> name = Fields(line, 3);
      const auto number = Number(name[1], kObjectNameEntries);
      // Number lets 0 through, and entry 0 - 1 would index far outside the table.
      if (!number || *number == 0 || name[2].empty()) return std::nullopt;
      work.names[*number - 1] = UnescapedText(name[2]).substr(0, kObjectNameCapacity);
    } else if (item == "row" && fields.size() == 3) {
      if (!ReadRow(fields[1], fields[2], work.cells)) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  // Checked only here because the geometry may stand on any line; the flag keeps the initial
  // geometry from passing for one that was read.
  if (!geometry_given || !GeometryShowable(work.geometry)) return std::nullopt;
  return work;
}

}  // namespace maskedit
