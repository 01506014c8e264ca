#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/mask_model.hpp"

namespace maskedit {

// How reading a PPF file ends, in the order the reader tests.
enum class PpfLoadStatus : uint8_t { kLoaded, kCannotOpen, kTooLarge, kZeroRaster, kSizesOverflow };

// Everything the editor decides when it reads a file, without showing anything: the editor's Load
// and the batch tool both act on this, so that they cannot differ.
struct PpfLoad {
  PpfLoadStatus status = PpfLoadStatus::kCannotOpen;
  // The size of the file as opened; 0 when it could not be.
  uint64_t file_bytes = 0;
  // The zero-filled buffer the file was read into; empty when it was not read.
  std::vector<uint8_t> image;
  // The geometry the editor is left with: the file's when loaded, the reset one when its content
  // is refused; nothing when the geometry stays as it was.
  std::optional<MaskGeometry> geometry;
};

PpfLoad ReadPpfFile(const std::string& file_name);
// The same decision on content read some other way than from a named file (standard input):
// the whole file, or for a file too large at least its first kFileBufferBytes bytes.
PpfLoad PpfLoadOf(std::vector<uint8_t> content);

// The message box the editor shows for a refused file: its top-left corner and text.
struct PpfLoadMessage {
  uint16_t x;
  uint16_t y;
  std::string_view text;
};
// For any status but kLoaded.
PpfLoadMessage MessageOf(PpfLoadStatus status);

}  // namespace maskedit
