#pragma once

#include <array>
#include <cstdint>

#include "platform/present/surface_conversion.hpp"

namespace maskedit {

// Whether this processor runs the vector lookups below.
bool ProcessorHasSsse3();
bool ProcessorHasAvx2();

// The colour table split into its four bytes: byte b of every colour's pixel value, by colour
// index, a table a byte shuffle looks up in. Made once for all the rows a conversion does.
using ColourPlanes = std::array<std::array<uint8_t, 16>, 4>;
ColourPlanes ColourPlanesOf(const ColourTable& colours);

// Converts `count` screen pixels of `source` through the colour planes into 32-bit window pixels
// at `out`, each repeated `scale` times side by side, many at once: 16 (SSSE3) or 32 (AVX2) a
// step; a pixel the overlay marks takes the overlay's value instead (the overlay is taken by
// value, so that the stores into `out` cannot be taken to change it). Returns how many screen
// pixels it did, a multiple of the step, or 0 for a scale it does not cover; the caller converts
// the rest.
int LookupRowSsse3(const uint8_t* source, int count, int scale, const ColourPlanes& planes,
                   PictureOverlay overlay, uint8_t* out);
int LookupRowAvx2(const uint8_t* source, int count, int scale, const ColourPlanes& planes,
                  PictureOverlay overlay, uint8_t* out);

}  // namespace maskedit
