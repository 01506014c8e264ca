/*
 * Runs the shared input window for free text; the editor works on its own copy of init, so result
 * changes only when the box closes with Enter or "Ok".
 */
#include "ui/input_text_box.hpp"

#include <algorithm>

#include "platform/graphics.hpp"
#include "ui/input_box.hpp"
#include "ui/line_editor.hpp"

namespace maskedit {

void InputTextBox(Toolkit& ui, uint16_t x, uint16_t y, uint16_t width, const std::string& prompt,
                  const std::string& init, std::string& result, size_t result_capacity) {
  ui.LastKey = 0;
  ui.mouse.HideMouse();
  ui.painter.SetTextStyle(kBitmapFont, 0, 0);
  ui.painter.SetTextJustify(kJustifyLeft, kJustifyTop);
  DrawInputBox(ui, x, y, width, prompt, init);
  LineEditor editor(width, init, LineEditor::Entry::kAnyCharacter);
  ui.mouse.ShowMouse();

  RunInputBox(ui, x, y, editor, [] {});
  if (ui.LastKey == kEnterKey) {
    // If "Ok" is clicked before any key, the text has not been cut to the field, only here.
    result = editor.EditText().substr(0, std::min(result_capacity, kMaxTextLength));
  }
}

}  // namespace maskedit
