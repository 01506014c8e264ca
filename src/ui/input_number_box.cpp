#include "ui/input_number_box.hpp"

#include "platform/graphics.hpp"
#include "ui/input_box.hpp"
#include "ui/line_editor.hpp"

namespace maskedit {
namespace {

// Numbers that do not fit a signed 32-bit integer fail to convert.
constexpr uint64_t kLargestConvertible = 2'147'483'647;

}  // namespace

uint16_t NumericValue(std::string_view digits) {
  uint64_t number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + static_cast<uint64_t>(digit - '0');
    if (number > kLargestConvertible) return 0;
  }
  return static_cast<uint16_t>(number);
}

void InputNumberBox(Toolkit& ui, uint16_t x, uint16_t y, uint16_t width, const std::string& prompt,
                    uint16_t init, uint16_t& value) {
  ui.LastKey = 0;
  ui.mouse.HideMouse();
  // No text style of its own: the box draws in the one its callers leave.
  ui.painter.SetTextJustify(kJustifyLeft, kJustifyTop);
  DrawInputBox(ui, x, y, width, prompt, std::to_string(init));
  value = init;
  LineEditor editor(width, "", LineEditor::Entry::kDigitsOnly);
  ui.mouse.ShowMouse();

  RunInputBox(ui, x, y, editor, [&] { value = NumericValue(editor.EditText()); });
}

}  // namespace maskedit
