#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/palette.hpp"

namespace maskedit {

// A grid of byte values, row by row, as an indexed PNG holds them.
struct IndexImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;
};

// Reads the values of a palette PNG (its indices, at any bit depth up to 8) or of an 8-bit grey
// PNG (its grey levels). Any other kind (true colour, 16 bits, an alpha channel, grey of fewer
// bits) is refused, and `error` says which it is.
std::optional<IndexImage> DecodeIndexPng(std::span<const uint8_t> bytes, std::string& error);

// The values as an 8-bit palette PNG with the given palette (at most 256 colours, one for every
// value used); empty when encoding fails.
std::vector<uint8_t> IndexPngBytes(const IndexImage& image, std::span<const Rgb> palette);

}  // namespace maskedit
