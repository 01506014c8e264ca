/*
 * Keeps for each button whether it is down and when its minimum hold ends, and works out the
 * polled bits from both on request.
 */
#include "platform/sdl/button_folding.hpp"

namespace maskedit {

int ButtonFolder::IndexOf(uint16_t button_bit) {
  switch (button_bit) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 4:
      return 2;
    default:
      // Only single bits have an index; a combination such as 3 gives -1, and the event is then
      // ignored.
      return -1;
  }
}

void ButtonFolder::OnPress(uint16_t button_bit, uint64_t now_ms) {
  const int index = IndexOf(button_bit);
  if (index < 0) return;
  Button& button = buttons_[static_cast<size_t>(index)];
  button.down = true;
  button.held_until_ms = now_ms + kMinimumHoldMs;
}

void ButtonFolder::OnRelease(uint16_t button_bit) {
  const int index = IndexOf(button_bit);
  if (index < 0) return;
  buttons_[static_cast<size_t>(index)].down = false;
}

uint16_t ButtonFolder::State(uint64_t now_ms) const {
  uint16_t state = 0;
  for (size_t index = 0; index < buttons_.size(); ++index) {
    const Button& button = buttons_[index];
    // Pressed at 100 and released at 110, a button still reads as held at 159 and as up at 160.
    if (button.down || now_ms < button.held_until_ms) state |= static_cast<uint16_t>(1u << index);
  }
  return state;
}

std::optional<uint64_t> ButtonFolder::NextChangeMs(uint64_t now_ms) const {
  std::optional<uint64_t> next_ms;
  for (const Button& button : buttons_) {
    // A button that is down changes only by a release, and a hold that has run out has nothing
    // left to change.
    if (button.down || button.held_until_ms <= now_ms) continue;
    if (!next_ms || button.held_until_ms < *next_ms) next_ms = button.held_until_ms;
  }
  return next_ms;
}

}  // namespace maskedit
