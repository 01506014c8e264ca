/*
 * Converts between the cell grid and the byte image of a mask file, and writes a mask to disk.
 * PpfGeometry has to accept an image before CopyPpfCells runs, because the copy indexes the image
 * by the counts of that geometry without checking them. WriteMaskFiles builds each file's content
 * in memory first and then hands it over in one call.
 */
#include "files/ppf_file.hpp"

#include <algorithm>

#include "files/destination_name.hpp"
#include "files/source_export.hpp"
#include "platform/file_services.hpp"

namespace maskedit {
namespace {

uint8_t HighByte(uint16_t value) {
  return static_cast<uint8_t>(value >> 8);
}
uint8_t LowByte(uint16_t value) {
  return static_cast<uint8_t>(value & 0xFF);
}
uint16_t BigEndianAt(const std::vector<uint8_t>& image, size_t offset) {
  return static_cast<uint16_t>(image[offset] << 8 | image[offset + 1]);
}
// One byte holds the raster; a larger one is stored as the largest the byte holds, so that the
// file keeps its counts and loads back with the same cells.
uint8_t StoredRaster(uint16_t raster) {
  // Without the limit the cast would turn 256 into 0, a raster that PpfGeometry refuses.
  return static_cast<uint8_t>(std::min<uint16_t>(raster, 255));
}

}  // namespace

std::vector<uint8_t> PpfImage(const CellGrid& grid, const MaskGeometry& geometry) {
  const uint16_t columns = ColumnCount(geometry);
  const uint16_t rows = RowCount(geometry);
  // PpfGeometry reads by position, the rasters at 8 and 9 and the counts at 10 and 12, so this
  // order cannot change on one side alone.
  std::vector<uint8_t> image{'P',
                             'P',
                             'F',
                             '*',
                             HighByte(geometry.MaskSizeX),
                             LowByte(geometry.MaskSizeX),
                             HighByte(geometry.MaskSizeY),
                             LowByte(geometry.MaskSizeY),
                             StoredRaster(geometry.RasterX),
                             StoredRaster(geometry.RasterY),
                             HighByte(columns),
                             LowByte(columns),
                             HighByte(rows),
                             LowByte(rows)};
  image.reserve(kPpfHeaderBytes + size_t{columns} * rows);
  for (uint16_t row = 0; row < rows; ++row) {
    for (uint16_t column = 0; column < columns; ++column) image.push_back(grid.At(row, column));
  }
  return image;
}

// Needs at least the 14 header bytes. The sizes come from counts and rasters, not from the stored
// sizes in bytes 4 to 7: 63 columns at raster 10 give 630.
PpfRefusal PpfGeometry(const std::vector<uint8_t>& image, MaskGeometry& geometry) {
  const uint16_t raster_x = image[8];
  const uint16_t raster_y = image[9];
  if (raster_x == 0 || raster_y == 0) return PpfRefusal::kZeroRaster;
  const uint32_t columns = BigEndianAt(image, 10);
  const uint32_t rows = BigEndianAt(image, 12);
  // The 32-bit product cannot wrap, being at most 65535 * 255, so the test against 0xFFFF sees the
  // true size.
  const uint32_t size_x = columns * raster_x;
  const uint32_t size_y = rows * raster_y;
  if (columns == 0 || rows == 0 || columns > kGridColumns - 1 || rows > kGridRows - 1 ||
      size_x > 0xFFFF || size_y > 0xFFFF) {
    return PpfRefusal::kSizesOverflow;
  }
  geometry = MaskGeometry{static_cast<uint16_t>(size_x), static_cast<uint16_t>(size_y), raster_x,
                          raster_y};
  return PpfRefusal::kNone;
}

void CopyPpfCells(const std::vector<uint8_t>& image, const MaskGeometry& geometry, CellGrid& grid) {
  const uint16_t columns = ColumnCount(geometry);
  const uint16_t rows = RowCount(geometry);
  for (uint16_t row = 0; row < rows; ++row) {
    for (uint16_t column = 0; column < columns; ++column) {
      // The row stride is the column count, so geometry has to be the one taken from this same
      // image. At 300 by 200 cells the last index is 60013, within the 65535-byte buffer.
      grid.At(row, column) = image[kPpfHeaderBytes + size_t{columns} * row + column];
    }
  }
}

bool WriteMaskFiles(const CellGrid& grid, const MaskGeometry& geometry,
                    const std::string& file_name, const std::string& mask_name,
                    FileStructure structure) {
  // An extension in file_name overrides both defaults, which is how the two names can meet: "A"
  // gives "A.ppf" and "A.pas", but "A.x" gives "A.x" twice.
  const std::string image_name = DestinationName(file_name, "DField", ".ppf");
  const std::string text_name = DestinationName(file_name, "DispMask", ".pas");
  // Where both go to one name, the file ends up holding the text; the image written there first
  // would only destroy the old file should the text then fail.
  if (structure != StructureText || image_name != text_name) {
    const std::vector<uint8_t> image = PpfImage(grid, geometry);
    if (!WriteFileReplacing(image_name, image.data(), image.size())) return false;
  }
  if (structure != StructureText) return true;
  const std::string text = SourceExport(grid, geometry, mask_name);
  // A failure here leaves the PPF file written above in place.
  return WriteFileReplacing(text_name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace maskedit
