#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/packed_marks.hpp"
#include "platform/present/surface_conversion.hpp"

namespace maskedit {

// Packs the byte marks of `words` times 64 pixels from `marks` on into `bits`, by plain code or
// with the processor's vector compares (each path packs exactly as the plain one does).
void PackMarks(const uint8_t* marks, size_t words, uint64_t* bits,
               ConversionPath path = FastestConversionPath());

}  // namespace maskedit
