#pragma once

#include <cstdint>

namespace maskedit {

// The code page 437 code of a printable character: ASCII as it is, the Latin-1 characters that
// the code page has in its upper half at their places there; 0 for anything else.
uint8_t Cp437FromUnicode(char32_t code_point);

}  // namespace maskedit
