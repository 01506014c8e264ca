/*
 * Parses a mask's cells from CSV text in two passes of the same splitter, first into lines and
 * then into values, checking each count against the mask's geometry. The pieces are views into the
 * caller's text, so nothing is copied until an error message is built.
 */
#include "tool/csv_cells.hpp"

#include <charconv>
#include <vector>

#include "model/escaped_text.hpp"
#include "tool/counted.hpp"

namespace maskedit::tool {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A carriage return is dropped only at the end, where splitting CR LF text at the line feed leaves
// it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// Empty parts count: "1,,2" gives three and an empty text gives one. The parts are valid only as
// long as the text behind them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts.push_back(text);
  return parts;
}

}  // namespace

std::string ReadCsvCells(std::string_view text, const MaskGeometry& geometry, CellGrid& grid) {
  // Spreadsheets begin their UTF-8 files with a byte-order mark and may end them with blank lines.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines = Split(text, '\n');
  while (!lines.empty() && Trimmed(lines.back()).empty()) lines.pop_back();
  const uint16_t rows = RowCount(geometry);
  const uint16_t columns = ColumnCount(geometry);
  if (lines.size() != rows) {
    return Counted(lines.size(), "line") + ", the mask has " + Counted(rows, "row");
  }
  for (uint16_t row = 0; row < rows; ++row) {
    const std::string line_name = "line " + std::to_string(row + 1) + ": ";
    const std::vector<std::string_view> values = Split(lines[row], ',');
    if (values.size() != columns) {
      return line_name + Counted(values.size(), "value") + ", the mask has " +
             Counted(columns, "column");
    }
    for (uint16_t column = 0; column < columns; ++column) {
      const std::string_view value = Trimmed(values[column]);
      unsigned number = 0;
      // from_chars skips no blanks and stops at the first character that is no digit, so "12x"
      // parses as 12 and only the test of end rejects it. 300 parses and fails the range test; a
      // number too big for unsigned sets fault.
      const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), number);
      if (value.empty() || fault != std::errc{} || end != value.data() + value.size() ||
          number > 255) {
        return line_name + "'" + EscapedText(value) + "' is not a cell value from 0 to 255";
      }
      // Cells are stored as they are read, so an error leaves the ones before it written.
      grid.At(row, column) = static_cast<uint8_t>(number);
    }
  }
  return "";
}

}  // namespace maskedit::tool
