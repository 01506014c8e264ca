#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace maskedit {

// Whether every chunk of a PNG held whole in memory (signature first) fits in the bytes there
// are, up to its IEND chunk. A chunk claiming more is a cut or hostile file, and libpng would
// take memory for the whole claimed length before it finds the bytes missing.
inline bool PngChunksFit(std::span<const uint8_t> bytes) {
  constexpr size_t kSignatureBytes = 8;
  // Length, type and CRC.
  constexpr size_t kChunkFrameBytes = 12;
  size_t at = kSignatureBytes;
  while (at + kChunkFrameBytes <= bytes.size()) {
    const size_t length = size_t{bytes[at]} << 24 | size_t{bytes[at + 1]} << 16 |
                          size_t{bytes[at + 2]} << 8 | size_t{bytes[at + 3]};
    if (length > bytes.size() - at - kChunkFrameBytes) return false;
    const bool end = bytes[at + 4] == 'I' && bytes[at + 5] == 'E' && bytes[at + 6] == 'N' &&
                     bytes[at + 7] == 'D';
    if (end) return true;
    at += kChunkFrameBytes + length;
  }
  return false;
}

}  // namespace maskedit
