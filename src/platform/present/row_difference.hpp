#pragma once

#include <array>
#include <cstdint>

#include "platform/framebuffer.hpp"

namespace maskedit {

// One bit for each pixel of a screen row: bit x % 64 of word x / 64.
using RowBits = std::array<uint64_t, kScreenWidth / 64>;

// Which pixels of two screen rows differ, 32 at a time with AVX2 where the processor has it
// (looked up once).
RowBits DifferingPixels(const uint8_t* a, const uint8_t* b);
// The same by plain code, which every processor runs; the vector paths give the same bits.
RowBits DifferingPixelsPortable(const uint8_t* a, const uint8_t* b);

}  // namespace maskedit
