/*
 * Compares the raw bytes of a loaded file with the geometry the loader made of them and words each
 * difference as a sentence. The signature comes first, then the file length against the length the
 * geometry calls for, then the two stored sizes. The image must hold at least eight bytes, since
 * the signature and sizes are read from fixed offsets.
 */
#include "tool/load_quirks.hpp"

#include <cstdio>

#include "files/ppf_file.hpp"
#include "tool/counted.hpp"

namespace maskedit::tool {
namespace {

// High byte first: the bytes 01 2C give 1 * 256 + 44 = 300.
uint16_t BigEndianAt(const std::vector<uint8_t>& image, size_t offset) {
  return static_cast<uint16_t>(image[offset] << 8 | image[offset + 1]);
}

std::string Hex(uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", byte);
  return text;
}

// Adds nothing when the size came through loading unchanged. Stored 103, loaded 100, count 10 and
// raster 10 give "X size 103 loads as 100, its 10 columns times raster 10".
void NoteSize(std::vector<std::string>& quirks, char axis, uint16_t stored, uint16_t loaded,
              uint16_t count, uint16_t raster) {
  if (stored == loaded) return;
  quirks.push_back(std::string(1, axis) + " size " + std::to_string(stored) + " loads as " +
                   std::to_string(loaded) + ", its " +
                   Counted(count, axis == 'X' ? "column" : "row") + " times raster " +
                   std::to_string(raster));
}

}  // namespace

std::vector<std::string> LoadQuirks(const std::vector<uint8_t>& image, uint64_t file_bytes,
                                    const MaskGeometry& loaded) {
  std::vector<std::string> quirks;
  if (image[0] != 'P' || image[1] != 'P' || image[2] != 'F' || image[3] != '*') {
    quirks.push_back("the signature is " + Hex(image[0]) + " " + Hex(image[1]) + " " +
                     Hex(image[2]) + " " + Hex(image[3]) + ", not PPF*; loaded all the same");
  }
  const uint16_t columns = ColumnCount(loaded);
  const uint16_t rows = RowCount(loaded);
  // One byte a cell after the header, so 10 columns by 5 rows need 50 bytes beyond it.
  const uint64_t wanted_bytes = kPpfHeaderBytes + uint64_t{columns} * rows;
  if (file_bytes < wanted_bytes) {
    // The lengths are unsigned; subtracting inside the branch that compared them keeps the
    // difference from wrapping. Equal lengths add no sentence.
    const uint64_t missing = wanted_bytes - file_bytes;
    quirks.push_back(
        "the file is " + Counted(file_bytes, "byte") + ", " + std::to_string(missing) +
        " short of its " + std::to_string(columns) + " by " + std::to_string(rows) +
        (columns * rows == 1 ? " cell" : " cells") +
        (missing == 1 ? "; the missing one loads as 0" : "; the missing ones load as 0"));
  } else if (file_bytes > wanted_bytes) {
    const uint64_t extra = file_bytes - wanted_bytes;
    quirks.push_back(Counted(extra, "byte") + " after the last cell " +
                     (extra == 1 ? "is ignored" : "are ignored"));
  }
  NoteSize(quirks, 'X', BigEndianAt(image, 4), loaded.MaskSizeX, columns, loaded.RasterX);
  NoteSize(quirks, 'Y', BigEndianAt(image, 6), loaded.MaskSizeY, rows, loaded.RasterY);
  return quirks;
}

}  // namespace maskedit::tool
