#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit.hpp"

namespace maskedit {

// Shows a one-line message under "Message :" at (x, y), beeps and waits for a left click on its
// "Ok" button. It does not restore the screen under it, and returns while the button may still be
// held.
void MessageBox(Toolkit& ui, uint16_t x, uint16_t y, const std::string& text);

}  // namespace maskedit
