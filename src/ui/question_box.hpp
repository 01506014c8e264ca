#pragma once

#include <cstdint>
#include <string>

#include "ui/dialog_result.hpp"
#include "ui/toolkit.hpp"

namespace maskedit {

// Asks a one-line question at (x, y) with three buttons and waits for a left click on one of
// them; result is then ResultFirst, ResultSecond or ResultThird. The keyboard is not read, the
// screen under the box is not restored, and the box returns while the button may still be held.
void QuestionBox(Toolkit& ui, uint16_t x, uint16_t y, const std::string& text,
                 const std::string& caption1, const std::string& caption2,
                 const std::string& caption3, DialogResult& result);

}  // namespace maskedit
