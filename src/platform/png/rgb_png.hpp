#pragma once

#include <string>
#include <vector>

#include "platform/palette.hpp"

namespace maskedit {

// Writes width by height true-colour pixels, row by row, as an 8-bit RGB PNG; false when the
// file cannot be written.
bool WriteRgbPng(const std::string& path, const std::vector<Rgb>& pixels, int width, int height);

}  // namespace maskedit
