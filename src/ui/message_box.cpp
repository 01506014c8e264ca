#include "ui/message_box.hpp"

#include "platform/graphics.hpp"
#include "platform/palette.hpp"
#include "ui/panels.hpp"

namespace maskedit {
namespace {

constexpr uint16_t kBeepFrequencyHz = 1500;
constexpr uint32_t kBeepDurationMs = 500;

}  // namespace

void MessageBox(Toolkit& ui, uint16_t x, uint16_t y, const std::string& text) {
  Painter& painter = ui.painter;
  const auto ok_x = static_cast<uint16_t>(x + 120);
  const auto ok_y = static_cast<uint16_t>(y + 55);

  ui.mouse.HideMouse();
  DrawPanel(ui, x, y, static_cast<uint16_t>(x + 300), static_cast<uint16_t>(y + 90), PanelRaised);
  painter.SetTextJustify(kJustifyLeft, kJustifyCentre);
  painter.SetTextStyle(kBitmapFont, 0, 0);
  painter.SetColor(kRed);
  painter.OutTextXY(static_cast<uint16_t>(x + 15), static_cast<uint16_t>(y + 15), "Message :");
  DrawPanel(ui, static_cast<uint16_t>(x + 25), static_cast<uint16_t>(y + 25),
            static_cast<uint16_t>(x + 275), static_cast<uint16_t>(y + 43), PanelRaised);
  painter.SetColor(kMagenta);
  painter.OutTextXY(static_cast<uint16_t>(x + 30), static_cast<uint16_t>(y + 35), text);
  DrawButton(ui, ok_x, ok_y, ButtonUp, "Ok");
  ui.mouse.FreeMouseRange();
  ui.mouse.SpendHeldButtons();

  // The mouse is not read during the beep, so a click in that half second is lost unless held.
  ui.console.Sound(kBeepFrequencyHz);
  ui.console.Delay(kBeepDurationMs);
  ui.console.NoSound();
  ui.mouse.ShowMouse();

  const auto ok_right = static_cast<uint16_t>(ok_x + 50);
  const auto ok_bottom = static_cast<uint16_t>(ok_y + 20);
  for (;;) {
    uint16_t buttons = 0;
    uint16_t mouse_x = 0;
    uint16_t mouse_y = 0;
    ui.mouse.ReadMouse(buttons, mouse_x, mouse_y);
    if (buttons == kLeftButton && ok_x < mouse_x && mouse_x < ok_right && ok_y < mouse_y &&
        mouse_y < ok_bottom) {
      break;
    }
  }

  AnimateButtonPress(ui, ok_x, ok_y, "Ok", kButtonPressMs, PointerWhilePressed::kHidden);
}

}  // namespace maskedit
