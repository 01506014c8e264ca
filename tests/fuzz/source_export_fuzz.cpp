// Random masks, from a byte string: their source-code export parses back, by a reader written
// here from the format, to the cells of rows 0..RowCount and columns 0..ColumnCount and nothing
// else; and their PPF image loads back to the same columns, rows and cells.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/ppf_file.hpp"
#include "files/source_export.hpp"
#include "fuzz_require.hpp"
#include "model/mask_model.hpp"

using fuzz::Require;

namespace {

using maskedit::CellGrid;
using maskedit::MaskGeometry;

// Deals the fuzz input out as an endless stream: past its last byte it starts again at the first,
// so even a short input fills a whole grid. It keeps only a pointer, so the input must outlive it.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // The test for size 0 also keeps the modulo from dividing by zero. An empty input therefore
  // gives 1 column, 1 row, rasters of 1, zero cells and an empty name.
  uint8_t Next() { return size_ == 0 ? 0 : data_[at_++ % size_]; }
  uint16_t Next16() { return static_cast<uint16_t>(Next() | Next() << 8); }
  size_t Size() const { return size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Any geometry the mask's invariants allow, with sizes that need not be whole rasters.
MaskGeometry RandomGeometry(Bytes& bytes) {
  const auto columns = static_cast<uint16_t>(1 + bytes.Next16() % 300);
  const auto rows = static_cast<uint16_t>(1 + bytes.Next16() % 200);
  // The quotient keeps columns * raster_x within 16 bits: 300 columns allow a raster of at most
  // 218, for a size of 65400. With 255 columns or fewer the raster can reach 256.
  const auto raster_x = static_cast<uint16_t>(std::min(1 + bytes.Next(), 65535 / columns));
  const auto raster_y = static_cast<uint16_t>(std::min(1 + bytes.Next(), 65535 / rows));
  // Less than one raster is added, so the count of whole columns stays the same. The second limit
  // stops the sum passing 65535: 65400 leaves room for 135.
  const auto spare_x =
      static_cast<uint16_t>(std::min<int>(bytes.Next() % raster_x, 65535 - columns * raster_x));
  const auto spare_y =
      static_cast<uint16_t>(std::min<int>(bytes.Next() % raster_y, 65535 - rows * raster_y));
  return MaskGeometry{static_cast<uint16_t>(columns * raster_x + spare_x),
                      static_cast<uint16_t>(rows * raster_y + spare_y), raster_x, raster_y};
}

// The parts are views into the text, which must stay alive and unchanged while they are used.
// There is always at least one part, and a separator at the very end adds an empty one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + separator.size());
  }
}

// A value as the format writes it: decimal, no sign, no leading zero.
int Value(std::string_view word) {
  int value = -1;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // An empty word fails here, before word[0] is read below. Comparing the end refuses trailing
  // characters, as in "12 ".
  Require(error == std::errc() && end == word.data() + word.size());
  Require(word.size() == 1 || word[0] != '0');
  Require(value >= 0 && value <= 255);
  return value;
}

// Checks the five fixed lines, then the layout of the value lines, and only then joins those lines
// and compares each value with the grid.
void CheckExport(const std::string& text, const CellGrid& grid, const MaskGeometry& geometry,
                 const std::string& name) {
  const uint16_t columns = maskedit::ColumnCount(geometry);
  const uint16_t rows = maskedit::RowCount(geometry);
  const std::vector<std::string_view> lines = Split(text, "\r\n");
  for (const std::string_view line : lines) {
    // Split has used up every full line end, so a CR or LF still here stands alone.
    Require(line.find_first_of("\r\n") == std::string_view::npos);
  }
  Require(lines.size() >= 6);
  Require(lines[0] == "{QRX ");
  Require(lines[1] == "*********** Display Mask ************");
  Require(lines[2] == "Const");
  Require(lines[3] == "      " + name + " : Array [0.." + std::to_string(rows) + "{Y} 0.." +
                          std::to_string(columns) + "{X} of Byte =");
  Require(lines[4] == "((");
  std::string values;
  for (size_t at = 5; at < lines.size(); ++at) {
    const std::string_view line = lines[at];
    // A value ends at a digit followed by something else: 41 values a line, the last at most.
    size_t count = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      if (std::isdigit(static_cast<unsigned char>(line[i])) &&
          (i + 1 == line.size() || !std::isdigit(static_cast<unsigned char>(line[i + 1])))) {
        ++count;
      }
    }
    // The largest mask has 301 * 201 = 60501 values: 1475 full lines and a last one of 26. A line
    // end after the closing text would add an empty last line and fail here.
    Require(at + 1 == lines.size() ? count >= 1 && count <= 41 : count == 41);
    // Joined without the line ends, so that a "),(" broken across two lines is found whole.
    values += line;
  }
  Require(values.size() >= 3 && values.ends_with("));"));
  values.resize(values.size() - 3);
  const std::vector<std::string_view> row_texts = Split(values, "),(");
  Require(row_texts.size() == size_t{rows} + 1);
  for (uint16_t row = 0; row <= rows; ++row) {
    const std::vector<std::string_view> words = Split(row_texts[row], ",");
    Require(words.size() == size_t{columns} + 1);
    for (uint16_t column = 0; column <= columns; ++column) {
      Require(Value(words[column]) == grid.At(row, column));
    }
  }
}

// Unlike the export, the PPF image holds just rows * columns cells, without the extra row and
// column.
void CheckPpfImage(const CellGrid& grid, const MaskGeometry& geometry) {
  const uint16_t columns = maskedit::ColumnCount(geometry);
  const uint16_t rows = maskedit::RowCount(geometry);
  std::vector<uint8_t> image = maskedit::PpfImage(grid, geometry);
  Require(image.size() == maskedit::kPpfHeaderBytes + size_t{columns} * rows);
  // The reader works on its whole zero-filled buffer, so the image is padded to that length.
  image.resize(maskedit::kFileBufferBytes, 0);
  MaskGeometry loaded;
  Require(maskedit::PpfGeometry(image, loaded) == maskedit::PpfRefusal::kNone);
  Require(maskedit::ColumnCount(loaded) == columns && maskedit::RowCount(loaded) == rows);
  // The header has one byte for each raster, so 256 is stored as 255. The mask sizes may then
  // differ, which is why only the counts are compared.
  Require(loaded.RasterX == std::min<uint16_t>(geometry.RasterX, 255));
  Require(loaded.RasterY == std::min<uint16_t>(geometry.RasterY, 255));
  CellGrid back;
  maskedit::CopyPpfCells(image, loaded, back);
  for (uint16_t row = 0; row < rows; ++row) {
    for (uint16_t column = 0; column < columns; ++column) {
      Require(back.At(row, column) == grid.At(row, column));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  const MaskGeometry geometry = RandomGeometry(bytes);
  CellGrid grid;
  // Cells outside the exported rows and columns hold a value the export must not show.
  for (uint16_t row = 0; row < maskedit::kGridRows; ++row) {
    for (uint16_t column = 0; column < maskedit::kGridColumns; ++column) {
      // Both bounds are inclusive, as in the export: a mask of one column takes bytes for columns
      // 0 and 1.
      const bool exported =
          row <= maskedit::RowCount(geometry) && column <= maskedit::ColumnCount(geometry);
      grid.At(row, column) = exported ? bytes.Next() : 77;
    }
  }
  // From 0 to 20 letters, so the empty name is tried too.
  const std::string name(static_cast<size_t>(bytes.Next() % 21), 'M');
  CheckExport(maskedit::SourceExport(grid, geometry, name), grid, geometry, name);
  CheckPpfImage(grid, geometry);
  return 0;
}
