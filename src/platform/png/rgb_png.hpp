#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/palette.hpp"

namespace maskedit {

// Width by height true-colour pixels, row by row, as the bytes of an 8-bit RGB PNG, every pixel a
// square of scale by scale; empty when encoding fails.
std::vector<uint8_t> RgbPngBytes(const std::vector<Rgb>& pixels, int width, int height,
                                 uint32_t scale = 1);
// The same PNG written to a file; false when it cannot be written.
bool WriteRgbPng(const std::string& path, const std::vector<Rgb>& pixels, int width, int height);

}  // namespace maskedit
