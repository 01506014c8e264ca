#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/line_editor.hpp"
#include "ui/toolkit.hpp"

namespace maskedit {

// The window both input boxes share: a raised panel 8 * width + 51 by 81 pixels at (x, y) with
// the prompt, a sunken field holding `shown`, and the "Ok" and "Cancel" buttons. Expects the
// pointer hidden and the text style set; leaves the justification left/top.
void DrawInputBox(Toolkit& ui, uint16_t x, uint16_t y, uint16_t width, const std::string& prompt,
                  const std::string& shown);

// Runs the box's passes (key, blink, cursor, mouse) until Enter, Esc or a click on a button
// leaves 13 or 27 in LastKey, then shows that button pressed for a moment. after_redraw runs
// each time a key has redrawn the field.
void RunInputBox(Toolkit& ui, uint16_t x, uint16_t y, LineEditor& editor,
                 const std::function<void()>& after_redraw);

}  // namespace maskedit
