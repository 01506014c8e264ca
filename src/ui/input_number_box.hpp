#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/toolkit.hpp"

namespace maskedit {

// The number a text of decimal digits spells, in its low 16 bits. An empty text, a number above
// 2 147 483 647 and a text with anything but digits give 0.
uint16_t NumericValue(std::string_view digits);

// Lets the user enter a whole number in a field of `width` character cells at (x, y). The field
// first shows init while the edit text starts empty; only digits are entered. value is init on
// opening and follows the edit text after every key but Enter and Esc, whichever way the box
// closes: LastKey 13 for Enter or "Ok", 27 for Esc or "Cancel".
void InputNumberBox(Toolkit& ui, uint16_t x, uint16_t y, uint16_t width, const std::string& prompt,
                    uint16_t init, uint16_t& value);

}  // namespace maskedit
