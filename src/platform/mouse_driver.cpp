/*
 * Turns timed moves, presses and releases into the pointer position and button word the program
 * reads, and draws the pointer over a copy of the screen. A press or release only records flags
 * and times for its button; Update then works out how each button reads at a given moment and
 * stores the result, so a press is not visible before the next Update. ReadsDown is the one rule
 * for that reading, shared by Update and SpendHeldButtons. Times must come from one clock that
 * does not run backwards, since unsigned differences of them would wrap.
 */
#include "platform/mouse_driver.hpp"

#include <algorithm>
#include <cstdlib>

namespace maskedit {

void MouseDriver::Reset() {
  x = kScreenWidth / 2;
  y = kScreenHeight / 2;
  min_x = 0;
  min_y = 0;
  max_x = kScreenWidth - 1;
  max_y = kScreenHeight - 1;
  visibility = -1;
}

void MouseDriver::MoveTo(int new_x, int new_y) {
  // Clamped as int before narrowing, so a position of -5 lands on the lower bound instead of
  // wrapping to 65531.
  x = static_cast<uint16_t>(std::clamp(new_x, static_cast<int>(min_x), static_cast<int>(max_x)));
  y = static_cast<uint16_t>(std::clamp(new_y, static_cast<int>(min_y), static_cast<int>(max_y)));
}

void MouseDriver::SetRange(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  // A reversed pair is taken the other way round, as drivers do.
  min_x = std::min(x1, x2);
  max_x = std::max(x1, x2);
  min_y = std::min(y1, y2);
  max_y = std::max(y1, y2);
  // Comes last because MoveTo clamps to the new bounds: a pointer at x 500 moves to 300 when the
  // range becomes 0..300.
  MoveTo(x, y);
}

// Gives the place in buttons_ for a single button bit; a combination such as 3 gives -1, which
// callers ignore.
int MouseDriver::IndexOf(uint16_t button_bit) {
  switch (button_bit) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 4:
      return 2;
    default:
      return -1;
  }
}

bool MouseDriver::ReadsDown(const Button& button, uint64_t now_us) {
  if (button.train_start_us && now_us < *button.train_start_us + kTrainEndUs) {
    // Counted from the second press, the button reads up until 120 ms, down until 170, up until
    // 260 and down until 380, whatever the real button does meanwhile.
    const uint64_t since_us = now_us - *button.train_start_us;
    return (since_us >= kTrainQuietUs && since_us < kTrainFirstHeldUs) ||
           since_us >= kTrainReleasedUs;
  }
  // A press at 0 ms released at 20 ms still reads down until 60 ms.
  return button.down || now_us < button.held_until_us;
}

// A second press closely after a short first one, at the same spot; a reshaped press is never
// the first of another, so a triple click reshapes once.
bool MouseDriver::IsSecondClick(const Button& left, uint64_t now_us) const {
  // The released flag is tested before the subtractions: it is set only once a press has ended, so
  // both times belong to the same click.
  return reshape_double_clicks && double_click_reader && left.released && !left.train_start_us &&
         left.released_us - left.pressed_us <= kDoubleClickHoldUs &&
         now_us - left.released_us <= kDoubleClickGapUs &&
         std::abs(x - left.pressed_x) <= kDoubleClickRadiusPx &&
         std::abs(y - left.pressed_y) <= kDoubleClickRadiusPx;
}

void MouseDriver::OnButtonPressed(uint16_t button_bit, uint64_t now_us) {
  const int index = IndexOf(button_bit);
  if (index < 0) return;
  Button& button = buttons_[static_cast<size_t>(index)];
  // Decided before the fields below are overwritten, because it compares this press with the times
  // and place of the previous one.
  const bool second_click = index == 0 && IsSecondClick(button, now_us);
  // A press during a reshaped one is part of the same double-click.
  const bool in_train = button.train_start_us && now_us < *button.train_start_us + kTrainEndUs;
  button.down = true;
  button.held_until_us = now_us + kMinimumHoldUs;
  button.spent = false;
  button.pressed_us = now_us;
  button.released = false;
  button.pressed_x = x;
  button.pressed_y = y;
  // Left alone while a pattern runs, so a third press cannot cut it short. The first press after a
  // finished pattern clears the old start and can then begin a new pair.
  if (!in_train)
    button.train_start_us = second_click ? std::optional<uint64_t>(now_us) : std::nullopt;
}

void MouseDriver::OnButtonReleased(uint16_t button_bit, uint64_t now_us) {
  const int index = IndexOf(button_bit);
  if (index < 0) return;
  // A release only ends the hold; the hold itself was fixed at the press.
  Button& button = buttons_[static_cast<size_t>(index)];
  button.down = false;
  button.released = true;
  button.released_us = now_us;
}

void MouseDriver::SetDoubleClickReader(bool reading) {
  double_click_reader = reading;
  if (!reading) {
    // The buttons go back to their real state or minimum hold at once, even in the middle of a
    // pattern.
    for (Button& button : buttons_) button.train_start_us = std::nullopt;
  }
}

bool MouseDriver::Update(uint64_t now_us) {
  now_us_ = now_us;
  uint16_t state = 0;
  for (size_t index = 0; index < buttons_.size(); ++index) {
    Button& button = buttons_[index];
    if (!ReadsDown(button, now_us)) {
      // A spent button counts again only after it has read up once; until then it is left out of
      // the state.
      button.spent = false;
    } else if (!button.spent) {
      state = static_cast<uint16_t>(state | (1u << index));
    }
  }
  const bool changed = state != buttons;
  buttons = state;
  return changed;
}

void MouseDriver::SpendHeldButtons() {
  for (Button& button : buttons_) {
    // Judged at the time of the latest Update, as no time is passed in.
    if (ReadsDown(button, now_us_)) button.spent = true;
  }
  buttons = 0;
}

std::optional<uint64_t> MouseDriver::NextChangeUs(uint64_t now_us) const {
  std::optional<uint64_t> next_us;
  const auto consider = [&next_us, now_us](uint64_t at_us) {
    // Moments at or before now_us are dropped, so a caller that wakes at the returned time and
    // asks again gets a later one or none.
    if (at_us > now_us && (!next_us || at_us < *next_us)) next_us = at_us;
  };
  for (const Button& button : buttons_) {
    if (button.train_start_us) {
      for (const uint64_t offset_us :
           {kTrainQuietUs, kTrainFirstHeldUs, kTrainReleasedUs, kTrainEndUs}) {
        consider(*button.train_start_us + offset_us);
      }
    }
    // While the button is physically down, the end of the minimum hold changes nothing.
    if (!button.down) consider(button.held_until_us);
  }
  return next_us;
}

PixelRect PointerRect(const MouseDriver& mouse) {
  const int left = mouse.x - mouse.shape.hot_x;
  const int top = mouse.y - mouse.shape.hot_y;
  // Both edges are included, hence 15 for 16 pixels: x 100 with hot_x 3 covers 97 to 112.
  return PixelRect{left, top, left + 15, top + 15}.ClippedToScreen();
}

namespace {

// Calls paint(pixel index, screen bit, cursor bit) for each on-screen pixel of the shown pointer.
template <typename Paint>
void ForEachPointerPixel(const MouseDriver& mouse, Paint paint) {
  if (!mouse.PointerShown()) return;
  const int left = mouse.x - mouse.shape.hot_x;
  const int top = mouse.y - mouse.shape.hot_y;
  for (int row = 0; row < 16; ++row) {
    const int y = top + row;
    if (y < 0 || y >= kScreenHeight) continue;
    for (int col = 0; col < 16; ++col) {
      const int x = left + col;
      if (x < 0 || x >= kScreenWidth) continue;
      const unsigned bit = 0x8000u >> col;
      paint(static_cast<size_t>(y * kScreenWidth + x),
            (mouse.shape.screen_mask[static_cast<size_t>(row)] & bit) != 0,
            (mouse.shape.cursor_mask[static_cast<size_t>(row)] & bit) != 0);
    }
  }
}

// Calls clear(pixel index) for each pixel the shown pointer covers that lets no mark through:
// only a pixel that keeps the screen's colour as it is lets the screen through.
template <typename Clear>
void ForEachOpaquePointerPixel(const MouseDriver& mouse, Clear clear) {
  ForEachPointerPixel(mouse, [&clear](size_t at, bool screen_bit, bool cursor_bit) {
    if (!screen_bit || cursor_bit) clear(at);
  });
}

}  // namespace

void ComposePointer(const MouseDriver& mouse, uint8_t* pixels) {
  ForEachPointerPixel(mouse, [pixels](size_t at, bool screen_bit, bool cursor_bit) {
    // Clearing must precede the XOR. With both bits set, colour 1 becomes 14; with the screen bit
    // clear and the cursor bit set, any colour becomes 15.
    if (!screen_bit) pixels[at] = 0;
    if (cursor_bit) pixels[at] ^= 0x0F;
  });
}

void ClearPointerMarks(const MouseDriver& mouse, uint8_t* marks) {
  ForEachOpaquePointerPixel(mouse, [marks](size_t at) { marks[at] = kNoMark; });
}

void ClearPointerMarks(const MouseDriver& mouse, PackedMarks& marks) {
  ForEachOpaquePointerPixel(mouse, [&marks](size_t at) {
    // Pixel 70, for example, is bit 6 of word 1.
    marks[at / kMarkWordBits] &= ~(uint64_t{1} << (at % kMarkWordBits));
  });
}

}  // namespace maskedit
