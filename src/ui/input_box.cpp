/*
 * Draws a box for entering text and polls keyboard and mouse until it is accepted or cancelled.
 * Keys and clicks meet in ui.LastKey: a click on a button stores the key which that button stands
 * for, so the loop needs one exit test and AnimateClose can tell which button to show pressed. The
 * text and cursor live in the LineEditor. DrawInputBox has to come first, as RunInputBox repaints
 * only the field, the underline and the buttons.
 */
#include "ui/input_box.hpp"

#include <optional>

#include "platform/graphics.hpp"
#include "platform/palette.hpp"
#include "ui/panels.hpp"

namespace maskedit {
namespace {

constexpr uint32_t kBlinkPassMs = 1;
constexpr uint16_t kButtonRow = 50;
constexpr uint16_t kOkOffset = 30;
constexpr uint16_t kCancelOffset = 90;
// The text's top-left corner inside the box.
constexpr uint16_t kTextLeft = 28;
constexpr uint16_t kTextTop = 30;
constexpr uint16_t kUnderlineRow = 38;

// The field is repainted up to the underline row, so an underline left at an old cell goes too.
void RedrawField(Toolkit& ui, uint16_t x, uint16_t y, const LineEditor& editor) {
  Painter& painter = ui.painter;
  painter.SetFillPattern(SolidPattern, kLightGrey);
  ui.mouse.HideMouse();
  painter.Bar(AtOffset(x, kTextLeft), AtOffset(y, 28), AtOffset(x, 8 * editor.Width() + 27),
              AtOffset(y, 38));
  painter.SetColor(kBlack);
  painter.OutTextXY(AtOffset(x, kTextLeft), AtOffset(y, kTextTop), editor.EditText());
  ui.mouse.ShowMouse();
}

void HandleWaitingKey(Toolkit& ui, uint16_t x, uint16_t y, LineEditor& editor,
                      const std::function<void()>& after_redraw) {
  if (!ui.console.KeyPressed()) return;
  uint8_t code = ui.console.ReadKey();
  ui.LastKey = code;
  bool redraw = false;
  // A first code of 0 announces an extended key, whose own code comes with a second read and
  // replaces the 0 in LastKey.
  if (code == 0) {
    code = ui.console.ReadKey();
    ui.LastKey = code;
    redraw = editor.HandleExtendedKey(code);
  } else {
    redraw = editor.HandleKey(code);
  }
  if (!redraw) return;
  RedrawField(ui, x, y, editor);
  after_redraw();
}

// The underline keeps whatever colour the blink or a redraw set last.
void BlinkCursor(Toolkit& ui, uint16_t x, uint16_t y, LineEditor& editor) {
  const std::optional<uint8_t> colour = editor.Blink();
  ui.console.Delay(kBlinkPassMs);
  if (colour) ui.painter.SetColor(*colour);
  // Cells are 8 pixels wide: position 1 gives a line from x + 28 to x + 34, starting at kTextLeft,
  // and position 2 one from x + 36.
  const int cell_x = 8 * editor.CursorPos();
  ui.painter.Line(AtOffset(x, cell_x + 20), AtOffset(y, kUnderlineRow), AtOffset(x, cell_x + 26),
                  AtOffset(y, kUnderlineRow));
}

// Only the left button alone, strictly inside a button, counts.
void ReadButtonClick(Toolkit& ui, uint16_t x, uint16_t y) {
  uint16_t buttons = 0;
  uint16_t mouse_x = 0;
  uint16_t mouse_y = 0;
  ui.mouse.ReadMouse(buttons, mouse_x, mouse_y);
  if (buttons != kLeftButton || mouse_y <= AtOffset(y, kButtonRow) ||
      mouse_y >= AtOffset(y, kButtonRow + 20)) {
    return;
  }
  // With x at 100, columns 131 to 179 are Ok and 191 to 239 Cancel, so a click cannot match both.
  if (AtOffset(x, kOkOffset) < mouse_x && mouse_x < AtOffset(x, kOkOffset + 50))
    ui.LastKey = kEnterKey;
  if (AtOffset(x, kCancelOffset) < mouse_x && mouse_x < AtOffset(x, kCancelOffset + 50)) {
    ui.LastKey = kEscapeKey;
  }
}

void DrawButtonsUp(Toolkit& ui, uint16_t x, uint16_t y) {
  DrawButton(ui, AtOffset(x, kOkOffset), AtOffset(y, kButtonRow), ButtonUp, "Ok");
  DrawButton(ui, AtOffset(x, kCancelOffset), AtOffset(y, kButtonRow), ButtonUp, "Cancel");
}

void AnimateClose(Toolkit& ui, uint16_t x, uint16_t y) {
  // The loop ends only on Enter or Escape, so anything but Enter is Cancel here.
  const bool ok = ui.LastKey == kEnterKey;
  AnimateButtonPress(ui, AtOffset(x, ok ? kOkOffset : kCancelOffset), AtOffset(y, kButtonRow),
                     ok ? "Ok" : "Cancel", kButtonPressMs, PointerWhilePressed::kShown,
                     [&] { DrawButtonsUp(ui, x, y); });
}

}  // namespace

// The width counts characters: at 20 the panel ends at x + 210 and the sunken field at x + 188.
void DrawInputBox(Toolkit& ui, uint16_t x, uint16_t y, uint16_t width, const std::string& prompt,
                  const std::string& shown) {
  Painter& painter = ui.painter;
  DrawPanel(ui, x, y, AtOffset(x, 8 * width + 50), AtOffset(y, 80), PanelRaised);
  DrawPanel(ui, AtOffset(x, 25), AtOffset(y, 25), AtOffset(x, 8 * width + 28), AtOffset(y, 40),
            PanelSunken);
  painter.SetColor(kLightGreen);
  painter.OutTextXY(AtOffset(x, 10), AtOffset(y, 10), prompt);
  painter.SetColor(kBlack);
  painter.OutTextXY(AtOffset(x, kTextLeft), AtOffset(y, kTextTop), shown);
  DrawButtonsUp(ui, x, y);
  // The buttons centre their captions.
  painter.SetTextJustify(kJustifyLeft, kJustifyTop);
}

// LastKey is not cleared here, so the caller must not leave Enter or Escape in it, or the box
// closes after one pass.
void RunInputBox(Toolkit& ui, uint16_t x, uint16_t y, LineEditor& editor,
                 const std::function<void()>& after_redraw) {
  ui.mouse.FreeMouseRange();
  ui.mouse.SpendHeldButtons();
  for (;;) {
    HandleWaitingKey(ui, x, y, editor, after_redraw);
    BlinkCursor(ui, x, y, editor);
    // Read after the key, so a click on a button in the same pass overrides the key in LastKey.
    ReadButtonClick(ui, x, y);
    if (ui.LastKey == kEnterKey || ui.LastKey == kEscapeKey) break;
  }
  AnimateClose(ui, x, y);
}

}  // namespace maskedit
