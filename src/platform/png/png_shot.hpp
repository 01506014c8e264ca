#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace maskedit {

// Writes 640 by 480 colour indices as a paletted PNG whose palette is exactly the 16 screen
// colours, so that a pixel's value in the file is its colour index; with a scale above 1 every
// pixel becomes a square of scale by scale. False when the file cannot be written.
bool WritePngShot(const std::string& path, const uint8_t* pixels, uint32_t scale = 1);

// The same PNG as bytes in memory, for a caller that writes them its own way; libpng's messages
// are not printed. Empty when encoding fails.
std::vector<uint8_t> PngShotBytes(const uint8_t* pixels, uint32_t scale = 1);

}  // namespace maskedit
