#include "ui/question_box.hpp"

#include <array>
#include <functional>

#include "platform/graphics.hpp"
#include "platform/palette.hpp"
#include "ui/panels.hpp"

namespace maskedit {
namespace {

// Left edges of the three buttons from the box's left edge; a button spans 51 by 21 pixels.
constexpr std::array<uint16_t, 3> kButtonOffsets{30, 100, 170};
constexpr uint16_t kButtonRow = 35;
constexpr uint16_t kButtonRight = 50;
constexpr uint16_t kButtonBottom = 20;

}  // namespace

void QuestionBox(Toolkit& ui, uint16_t x, uint16_t y, const std::string& text,
                 const std::string& caption1, const std::string& caption2,
                 const std::string& caption3, DialogResult& result) {
  Painter& painter = ui.painter;
  const std::array<std::reference_wrapper<const std::string>, 3> captions{caption1, caption2,
                                                                          caption3};
  const auto button_y = static_cast<uint16_t>(y + kButtonRow);
  const auto button_x = [x](size_t index) {
    return static_cast<uint16_t>(x + kButtonOffsets[index]);
  };
  const auto draw_all_up = [&] {
    for (size_t i = 0; i < captions.size(); ++i) {
      DrawButton(ui, button_x(i), button_y, ButtonUp, captions[i]);
    }
  };

  ui.mouse.HideMouse();
  DrawPanel(ui, x, y, static_cast<uint16_t>(x + 250), static_cast<uint16_t>(y + 70), PanelRaised);
  painter.SetTextJustify(kJustifyLeft, kJustifyCentre);
  painter.SetTextStyle(kBitmapFont, 0, 0);
  painter.SetColor(kBlack);
  painter.OutTextXY(static_cast<uint16_t>(x + 20), static_cast<uint16_t>(y + 20), text);
  draw_all_up();
  ui.mouse.FreeMouseRange();
  ui.mouse.SpendHeldButtons();
  result = ResultNone;
  ui.mouse.ShowMouse();

  // Only the inside of a button counts: its outline and the gaps between buttons do not.
  const auto button_bottom = static_cast<uint16_t>(button_y + kButtonBottom);
  size_t hit = 0;
  while (result == ResultNone) {
    uint16_t buttons = 0;
    uint16_t mouse_x = 0;
    uint16_t mouse_y = 0;
    ui.mouse.ReadMouse(buttons, mouse_x, mouse_y);
    if (buttons != kLeftButton || mouse_y <= button_y || mouse_y >= button_bottom) continue;
    for (size_t i = 0; i < captions.size(); ++i) {
      const uint16_t left = button_x(i);
      if (left < mouse_x && mouse_x < static_cast<uint16_t>(left + kButtonRight)) {
        hit = i;
        result = static_cast<DialogResult>(ResultFirst + i);
      }
    }
  }

  AnimateButtonPress(ui, button_x(hit), button_y, captions[hit], kButtonPressMs,
                     PointerWhilePressed::kHidden, draw_all_up);
}

}  // namespace maskedit
