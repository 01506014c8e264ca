/*
 * Pins the exact text SourceExport produces: five header lines, then the cell values row by row,
 * wrapped after 41 values. One test compares a small export whole; the others split the text at CR
 * LF to check line counts and wrapping on wider grids.
 */
#include "files/source_export.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maskedit {
namespace {

// Text after the last CR LF becomes the final element, empty if nothing follows; there end is npos
// and substr clamps the length.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

TEST(SourceExport, WorkedExampleByteForByte) {
  CellGrid grid;
  grid.At(0, 0) = 1;
  grid.At(0, 1) = 1;
  grid.At(1, 1) = 2;
  grid.At(1, 2) = 2;
  // 30 / 10 and 20 / 10 give upper bounds 3 and 2, so 3 rows of 4 values are written.
  EXPECT_EQ(SourceExport(grid, MaskGeometry{30, 20, 10, 10}, "DisplayMask"),
            "{QRX \r\n"
            "*********** Display Mask ************\r\n"
            "Const\r\n"
            "      DisplayMask : Array [0..2{Y} 0..3{X} of Byte =\r\n"
            "((\r\n"
            "1,1,0,0),(0,2,2,0),(0,0,0,0));");
}

TEST(SourceExport, StartUpMaskHas73LinesOf41ValuesAndOneOf15) {
  CellGrid grid;
  // The extra row and column are exported too: mark the very last cell.
  grid.At(46, 63) = 255;
  const std::vector<std::string> lines =
      SplitCrLf(SourceExport(grid, MaskGeometry{630, 460, 10, 10}, "a b"));
  // 47 rows of 64 columns make 3008 values, 73 * 41 + 15, hence 74 lines after the header.
  ASSERT_EQ(lines.size(), 5u + 74u);
  EXPECT_EQ(lines[3], "      a b : Array [0..46{Y} 0..63{X} of Byte =");
  for (size_t line = 5; line < lines.size(); ++line) {
    SCOPED_TRACE(line);
    std::string values = lines[line];
    // A row's last value carries the row separator instead of a comma.
    size_t count = 0;
    size_t pos = 0;
    // Each run of digits counts once, so 255 is one value.
    while ((pos = values.find_first_of("0123456789", pos)) != std::string::npos) {
      ++count;
      pos = values.find_first_not_of("0123456789", pos);
    }
    EXPECT_EQ(count, line + 1 < lines.size() ? 41u : 15u);
  }
  EXPECT_TRUE(lines.back().ends_with(",0,255));")) << lines.back();
}

TEST(SourceExport, ARowEndingAtALineEndKeepsItsSeparatorOnThatLine) {
  // 41 columns (ColumnCount 40): every row fills exactly one line.
  const std::vector<std::string> lines =
      SplitCrLf(SourceExport(CellGrid(), MaskGeometry{40, 1, 1, 1}, "M"));
  ASSERT_EQ(lines.size(), 7u);
  std::string row;
  for (int value = 0; value < 40; ++value) row += "0,";
  EXPECT_EQ(lines[5], row + "0),(");
  EXPECT_EQ(lines[6], row + "0));");
}

}  // namespace
}  // namespace maskedit
