#pragma once

#include <cstdint>
#include <string>

namespace maskedit {

// Writes 640 by 480 colour indices as a paletted PNG whose palette is exactly the 16 screen
// colours, so that a pixel's value in the file is its colour index. False when the file cannot
// be written.
bool WritePngShot(const std::string& path, const uint8_t* pixels);

}  // namespace maskedit
