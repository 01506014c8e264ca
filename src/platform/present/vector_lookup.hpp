#pragma once

#include <cstdint>

#include "platform/present/surface_conversion.hpp"

namespace maskedit {

// Whether this processor runs the vector lookups below.
bool ProcessorHasSsse3();
bool ProcessorHasAvx2();

// Converts `count` screen pixels of `source` through the colour table into 32-bit window pixels
// at `out`, each repeated `scale` times side by side, many at once: 16 (SSSE3) or 32 (AVX2) a
// step, looked up in the table split into its four bytes; a pixel the overlay marks takes the
// overlay's value instead. Returns how many screen pixels it did, a multiple of the step, or 0
// for a scale it does not cover; the caller converts the rest.
int LookupRowSsse3(const uint8_t* source, int count, int scale, const ColourTable& colours,
                   const PictureOverlay& overlay, uint8_t* out);
int LookupRowAvx2(const uint8_t* source, int count, int scale, const ColourTable& colours,
                  const PictureOverlay& overlay, uint8_t* out);

}  // namespace maskedit
