#pragma once

#include <array>
#include <cstdint>

namespace maskedit {

inline constexpr int kBitmapGlyphSize = 8;

// One byte a pixel row, most significant bit leftmost.
using BitmapGlyph = std::array<uint8_t, kBitmapGlyphSize>;

// The 256 glyphs of the 8 by 8 bitmap font in code page 437 order. The table is generated at
// build time from the console font by tools/embed_font.cpp.
const std::array<BitmapGlyph, 256>& BitmapFontGlyphs();

}  // namespace maskedit
