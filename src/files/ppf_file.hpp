#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_structure.hpp"
#include "model/mask_model.hpp"

namespace maskedit {

inline constexpr size_t kPpfHeaderBytes = 14;
// The one buffer a save or a load works in; the largest file read is one byte shorter.
inline constexpr size_t kFileBufferBytes = 65535;

// The file image of a mask: the 14-byte header (signature, sizes and counts big-endian, rasters
// one byte each, a raster above 255 stored as 255) and the cells of rows 0..RowCount - 1, columns
// 0..ColumnCount - 1, row after row.
std::vector<uint8_t> PpfImage(const CellGrid& grid, const MaskGeometry& geometry);

// Why a file image is not loaded.
enum class PpfRefusal : uint8_t { kNone, kZeroRaster, kSizesOverflow };

// The geometry a file image gives: its rasters, and each size its count times its raster. The
// image is the zero-filled buffer the file was read into, so a short file reads as zeros.
// Refused when a raster is 0, or a count is 0, above 300 columns or 200 rows, or times its raster
// beyond 16 bits; geometry is then left alone.
PpfRefusal PpfGeometry(const std::vector<uint8_t>& image, MaskGeometry& geometry);

// Copies the cells of the image into rows 0..RowCount - 1, columns 0..ColumnCount - 1 of grid;
// every other cell keeps its value.
void CopyPpfCells(const std::vector<uint8_t>& image, const MaskGeometry& geometry, CellGrid& grid);

// Writes the mask as a PPF file named after file_name (defaults "DField" and ".ppf") and, for
// StructureText, then the source-code export under its own name; when both names are one, only
// the export is written there. Changes nothing in memory. False when a file could not be written
// (a full disk, a file without its owner's write permission); any old file of that name is then
// as it was, and after a failed PPF file the export is not tried.
bool WriteMaskFiles(const CellGrid& grid, const MaskGeometry& geometry,
                    const std::string& file_name, const std::string& mask_name,
                    FileStructure structure);

}  // namespace maskedit
