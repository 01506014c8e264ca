// Any byte image read as a PPF file: either refused, leaving the geometry as it was, or loaded
// with a geometry that keeps the mask's invariants and comes from the header's rasters and
// counts, with exactly the cells of the file's columns and rows changed to the file's bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/ppf_file.hpp"
#include "fuzz_require.hpp"
#include "model/mask_model.hpp"

using fuzz::Require;

namespace {

uint16_t BigEndian(const std::vector<uint8_t>& image, size_t at) {
  return static_cast<uint16_t>(image[at] << 8 | image[at + 1]);
}

// A cell value the image cannot be mistaken for by chance, different from cell to cell.
uint8_t Before(uint16_t row, uint16_t column) {
  return static_cast<uint8_t>(row * 7 + column * 13 + 1);
}

bool Same(const maskedit::MaskGeometry& a, const maskedit::MaskGeometry& b) {
  return a.MaskSizeX == b.MaskSizeX && a.MaskSizeY == b.MaskSizeY && a.RasterX == b.RasterX &&
         a.RasterY == b.RasterY;
}

// The grid every run starts from, and the buffer the file is read into: kept between runs, so
// that a run costs what the reader does rather than setting up 125 KB.
struct Fixture {
  Fixture() : image(maskedit::kFileBufferBytes, 0) {
    for (uint16_t row = 0; row < maskedit::kGridRows; ++row) {
      for (uint16_t column = 0; column < maskedit::kGridColumns; ++column) {
        reference.At(row, column) = Before(row, column);
      }
    }
  }
  maskedit::CellGrid reference;
  maskedit::CellGrid grid;
  std::vector<uint8_t> image;
  size_t image_used = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The reader refuses a file as long as its buffer before looking inside.
  if (size >= maskedit::kFileBufferBytes) return 0;
  static Fixture fixture;
  std::vector<uint8_t>& image = fixture.image;
  // Zero-filled as the reader's buffer is, beyond what the file holds.
  std::fill(image.begin(), image.begin() + static_cast<long>(fixture.image_used), 0);
  std::copy(data, data + size, image.begin());
  fixture.image_used = size;

  const maskedit::MaskGeometry before{635, 461, 9, 11};
  maskedit::MaskGeometry geometry = before;
  const maskedit::PpfRefusal refusal = maskedit::PpfGeometry(image, geometry);
  if (refusal != maskedit::PpfRefusal::kNone) {
    Require(Same(geometry, before));
    // A zero raster is told apart from the other refusals.
    Require((refusal == maskedit::PpfRefusal::kZeroRaster) == (image[8] == 0 || image[9] == 0));
    return 0;
  }
  const uint16_t columns = BigEndian(image, 10);
  const uint16_t rows = BigEndian(image, 12);
  Require(geometry.RasterX == image[8] && geometry.RasterY == image[9]);
  Require(geometry.MaskSizeX == columns * geometry.RasterX);
  Require(geometry.MaskSizeY == rows * geometry.RasterY);
  Require(maskedit::ColumnCount(geometry) == columns && maskedit::RowCount(geometry) == rows);
  Require(columns >= 1 && columns <= 300 && rows >= 1 && rows <= 200);
  Require(maskedit::CellWidth(geometry) >= 2 && maskedit::CellHeight(geometry) >= 2);

  maskedit::CellGrid& grid = fixture.grid;
  grid = fixture.reference;
  maskedit::CopyPpfCells(image, geometry, grid);
  // Row by row: the file's cells in its columns of its rows, the old cells everywhere else.
  for (uint16_t row = 0; row < maskedit::kGridRows; ++row) {
    const uint8_t* cells = &grid.At(row, 0);
    const uint8_t* old = &fixture.reference.At(row, 0);
    size_t from_file = 0;
    if (row < rows) {
      from_file = columns;
      const uint8_t* file_row = image.data() + maskedit::kPpfHeaderBytes + size_t{columns} * row;
      Require(std::memcmp(cells, file_row, from_file) == 0);
    }
    Require(std::memcmp(cells + from_file, old + from_file, maskedit::kGridColumns - from_file) ==
            0);
  }
  return 0;
}
