#pragma once

#include <cstdint>
#include <functional>

#include "platform/host.hpp"
#include "platform/mouse_driver.hpp"

namespace maskedit {

// Modes of WaitMouseEvent.
inline constexpr uint16_t WaitEnter = 0;
inline constexpr uint16_t WaitLeave = 1;

// Button states as read; the program compares the whole value.
inline constexpr uint16_t kLeftButton = 1;
inline constexpr uint16_t kRightButton = 2;
inline constexpr uint16_t kMiddleButton = 4;

// The white arrow with a black outline, hot spot (1, 1).
extern const PointerShape ArrowPointerShape;

// The mouse operations the program uses, over the driver's state. Reading the mouse is a poll of
// the host, so every loop that reads the mouse also lets time pass and input arrive.
class Mouse {
 public:
  Mouse(MouseDriver& driver, Host& host) : driver_(driver), host_(host) {}

  // 0 when no driver is installed. Resets the driver: pointer centred and hidden.
  uint16_t ResetMouse();
  void SetMousePointerShape();
  // Hide and show nest: the pointer shows only when every hide has had its show.
  void HideMouse();
  void ShowMouse();
  // Leaves through CloseRequest once the user asks to close the window.
  void ReadMouse(uint16_t& buttons, uint16_t& x, uint16_t& y);
  // Runs at every reading, in the main loop and in every window alike: for what must go on
  // while a window waits for the user (the refresh of the recovery copy). It must not draw or
  // read input.
  void SetReadingHook(std::function<void()> hook) { reading_hook_ = std::move(hook); }
  // When the latest reading was taken, on the host's clock: what paces a held button.
  uint64_t ReadingTimeUs() const { return driver_.LastUpdateUs(); }
  // Confines the pointer to x1..x2 by y1..y2, both ends included: the range the grid keeps.
  void SetMouseRange(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
  // A window or the menu lets the pointer reach the whole screen while it runs, so that none of
  // its buttons lies beyond the grid's range; RestoreMouseRange brings back the range last set.
  void FreeMouseRange();
  void RestoreMouseRange();
  // A window that takes over calls this once it has been drawn: the buttons held now read as
  // released until they are let go, so the press that opened it does not act in it.
  void SpendHeldButtons() { driver_.SpendHeldButtons(); }
  // A reader that samples the button for double-clicks says so while it runs, so that the
  // driver can show it a person's double-click in the shape the sampling expects.
  void SetDoubleClickReader(bool reading) { driver_.SetDoubleClickReader(reading); }
  // Busy-waits until the pointer is strictly inside the rectangle (WaitEnter) or outside it
  // (WaitLeave), or the left or right button alone is down.
  void WaitMouseEvent(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t mode);

 private:
  struct Range {
    uint16_t x1 = 0;
    uint16_t y1 = 0;
    uint16_t x2 = kScreenWidth - 1;
    uint16_t y2 = kScreenHeight - 1;
  };

  MouseDriver& driver_;
  Host& host_;
  // The range last set with SetMouseRange; the driver's own defaults until then.
  Range range_;
  std::function<void()> reading_hook_;
};

}  // namespace maskedit
