#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/toolkit.hpp"

namespace maskedit {

// Lets the user edit one line of text, starting from init, in a field of `width` character cells
// at (x, y). LastKey is 13 when it closes with Enter or "Ok", and result then receives the text
// cut to result_capacity characters; it is 27 for Esc or "Cancel", and result is left alone. Keys
// already waiting are read as edits.
void InputTextBox(Toolkit& ui, uint16_t x, uint16_t y, uint16_t width, const std::string& prompt,
                  const std::string& init, std::string& result, size_t result_capacity);

}  // namespace maskedit
