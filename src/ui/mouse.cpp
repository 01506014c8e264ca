#include "ui/mouse.hpp"

#include "platform/close_request.hpp"

namespace maskedit {

const PointerShape ArrowPointerShape{
    {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x001F, 0x803F,
     0xF07F, 0xF83F, 0xF01F, 0xF83F},
    {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00, 0x7F80, 0x7FC0, 0x7FC0, 0x0E00,
     0x0700, 0x0380, 0x07C0, 0x0000},
    1,
    1,
};

uint16_t Mouse::ResetMouse() {
  driver_.installed = host_.MouseInstalled();
  if (!driver_.installed) return 0;
  driver_.Reset();
  range_ = Range{};
  return 0xFFFF;
}

void Mouse::SetMousePointerShape() {
  driver_.shape = ArrowPointerShape;
}

void Mouse::HideMouse() {
  --driver_.visibility;
}

void Mouse::ShowMouse() {
  // Two hides from 0 give -2 and need two shows to undo; a surplus show stops at 0, so it cannot
  // cancel a later hide.
  if (driver_.visibility < 0) ++driver_.visibility;
}

void Mouse::ReadMouse(uint16_t& buttons, uint16_t& x, uint16_t& y) {
  host_.Poll();
  LeaveOnCloseRequest(host_);
  if (reading_hook_) reading_hook_();
  buttons = driver_.buttons;
  x = driver_.x;
  y = driver_.y;
}

void Mouse::SetMouseRange(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  range_ = Range{x1, y1, x2, y2};
  driver_.SetRange(x1, y1, x2, y2);
}

void Mouse::FreeMouseRange() {
  // Widening never moves the pointer, so nothing shows until it is moved.
  driver_.SetRange(0, 0, kScreenWidth - 1, kScreenHeight - 1);
}

void Mouse::RestoreMouseRange() {
  driver_.SetRange(range_.x1, range_.y1, range_.x2, range_.y2);
}

void Mouse::WaitMouseEvent(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t mode) {
  for (;;) {
    uint16_t buttons = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    ReadMouse(buttons, x, y);
    // A pointer on the edge has neither left nor entered: with x1 = 10, leaving on that side needs
    // x below 10 and entering needs x above 10.
    if (mode == WaitLeave && (x < x1 || x > x2 || y < y1 || y > y2)) return;
    if (mode == WaitEnter && x1 < x && x < x2 && y1 < y && y < y2) return;
    if (buttons == kLeftButton || buttons == kRightButton) return;
  }
}

}  // namespace maskedit
