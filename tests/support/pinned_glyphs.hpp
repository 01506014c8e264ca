#pragma once

#include <cstdint>
#include <span>

#include "platform/bitmap_font.hpp"

namespace maskedit::test {

// A glyph of the 8 by 8 font as the tests expect it, independent of the generated font.
struct PinnedGlyph {
  uint8_t code;
  BitmapGlyph rows;
};

// Every printable ASCII character and the code page 437 stand-ins for the pointers at 0x10 and
// 0x11, the identity sign at 0xF0 and the blank infinity sign at 0xEC.
std::span<const PinnedGlyph> PinnedGlyphs();
// The pinned glyph of `code`; throws for a code that is not pinned, which is a mistake in the
// test that asks.
const BitmapGlyph& PinnedBitmap(uint8_t code);

}  // namespace maskedit::test
