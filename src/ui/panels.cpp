#include "ui/panels.hpp"

#include "platform/graphics.hpp"
#include "platform/palette.hpp"

namespace maskedit {
namespace {

constexpr uint16_t kButtonRight = 50;
constexpr uint16_t kButtonBottom = 20;
// A font number the painter does not know, which leaves the 8 by 8 font at size 1.
constexpr int kButtonFont = 11;

}  // namespace

void DrawPanel(Toolkit& ui, uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t style) {
  Painter& painter = ui.painter;
  const bool sunken = style == PanelSunken;
  ui.mouse.HideMouse();
  painter.SetFillPattern(SolidPattern, kLightGrey);
  painter.Bar(x1, y1, x2, y2);
  painter.SetColor(sunken ? kDarkGrey : kWhite);
  painter.Rectangle(x1, y1, x2, y2);
  // The bottom and right edges go over the outline, corners (x1, y2) and (x2, y1) included.
  painter.SetColor(sunken ? kWhite : kDarkGrey);
  painter.Line(x1, y2, x2, y2);
  painter.Line(x2, y2, x2, y1);
  ui.mouse.ShowMouse();
}

void DrawButton(Toolkit& ui, uint16_t x, uint16_t y, uint8_t state, const std::string& caption) {
  Painter& painter = ui.painter;
  const bool pressed = state == ButtonPressed;
  const auto right = static_cast<uint16_t>(x + kButtonRight);
  const auto bottom = static_cast<uint16_t>(y + kButtonBottom);
  painter.SetColor(kWhite);
  painter.Rectangle(x, y, right, bottom);
  // The white outline bounds the fill, which wipes the caption of an earlier drawing.
  painter.SetFillPattern(SolidPattern, kLightGrey);
  painter.FloodFill(static_cast<uint16_t>(x + 1), static_cast<uint16_t>(y + 1), kWhite);
  if (pressed) painter.SetColor(kDarkGrey);
  painter.Rectangle(x, y, right, bottom);
  painter.SetColor(pressed ? kWhite : kDarkGrey);
  painter.Line(x, bottom, right, bottom);
  painter.Line(right, bottom, right, y);
  painter.SetTextStyle(kButtonFont, 0, 1);
  painter.SetTextJustify(kJustifyCentre, kJustifyCentre);
  painter.SetColor(kBlack);
  painter.OutTextXY(static_cast<uint16_t>(x + 25), static_cast<uint16_t>(y + 10), caption);
}

void AnimateButtonPress(Toolkit& ui, uint16_t x, uint16_t y, const std::string& caption,
                        uint32_t pressed_ms, PointerWhilePressed pointer,
                        const std::function<void()>& draw_up) {
  const bool shown = pointer == PointerWhilePressed::kShown;
  ui.mouse.HideMouse();
  DrawButton(ui, x, y, ButtonPressed, caption);
  if (shown) ui.mouse.ShowMouse();
  ui.console.Delay(pressed_ms);
  if (shown) ui.mouse.HideMouse();
  if (draw_up) {
    draw_up();
  } else {
    DrawButton(ui, x, y, ButtonUp, caption);
  }
  ui.mouse.ShowMouse();
}

void DrawSeparator(Toolkit& ui, uint16_t x, uint16_t y, uint16_t length) {
  Painter& painter = ui.painter;
  const auto right = static_cast<uint16_t>(x + length);
  const auto below = static_cast<uint16_t>(y + 1);
  painter.SetColor(kDarkGrey);
  painter.Line(x, y, right, y);
  painter.SetColor(kWhite);
  painter.Line(x, below, right, below);
  painter.SetColor(kBlack);
}

void DrawArrow(Toolkit& ui, uint16_t x, uint16_t y, uint16_t direction) {
  Painter& painter = ui.painter;
  const auto right = static_cast<uint16_t>(x + 6);
  const auto apex_x = static_cast<uint16_t>(x + 3);
  const auto apex_y = static_cast<uint16_t>(y + 3 - 6 * direction);
  painter.SetColor(kBlack);
  painter.SetFillPattern(SolidPattern, kBlack);
  painter.Line(x, y, right, y);
  painter.Line(x, y, apex_x, apex_y);
  painter.Line(apex_x, apex_y, right, y);
  // Seeded just inside the apex, bounded by the black outline.
  painter.FloodFill(apex_x, static_cast<uint16_t>(y + 2 - 4 * direction), kBlack);
}

}  // namespace maskedit
