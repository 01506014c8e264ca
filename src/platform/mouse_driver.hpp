#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/framebuffer.hpp"
#include "platform/packed_marks.hpp"

namespace maskedit {

// A 16 by 16 graphics pointer: one word a row, most significant bit leftmost. Each screen pixel is
// ANDed with the screen mask and then XORed with the cursor mask.
struct PointerShape {
  std::array<uint16_t, 16> screen_mask{};
  std::array<uint16_t, 16> cursor_mask{};
  int hot_x = 0;
  int hot_y = 0;
};

// The mouse driver's state, free of any window system. Both hosts feed it through the same few
// notifications (a move, a press, a release, time passing), so a gesture reads the same in the
// window and in a replay; the program reads it and sets its range, visibility and shape.
struct MouseDriver {
  // The program looks at the buttons only now and then (between its 30 ms waits), so a click
  // quicker than that would slip between two looks: a button released less than this after its
  // press reads as held until this long after the press.
  static constexpr uint64_t kMinimumHoldUs = 60'000;

  // A reader that tells a double-click by sampling the button at fixed times after the first
  // click (held at 10 ms, released at 100 ms, pressed again at 190 ms) misses most of a person's
  // double-clicks: presses of 50 to 150 ms with gaps of 50 to 500 ms (the gap desktops accept),
  // whose second press may come after the last sample. Where the host's presses are a person's,
  // a second left press that follows a short one at the same spot within the gap is therefore
  // shown to such a reader as that sampling expects: released for kTrainQuietUs, so that a
  // sampling begun at the first click ends seeing a single click, then held, released and held
  // again in step with a sampling begun at its start. Afterwards the button reads as it is.
  static constexpr uint64_t kDoubleClickHoldUs = 300'000;
  // From the first press's release to the second press, both ends included.
  static constexpr uint64_t kDoubleClickGapUs = 500'000;
  static constexpr int kDoubleClickRadiusPx = 4;
  static constexpr uint64_t kTrainQuietUs = 120'000;
  static constexpr uint64_t kTrainFirstHeldUs = kTrainQuietUs + 50'000;
  static constexpr uint64_t kTrainReleasedUs = kTrainQuietUs + 140'000;
  static constexpr uint64_t kTrainEndUs = kTrainQuietUs + 260'000;

  // Set by a host whose presses come from a person, not a script with exact times.
  bool reshape_double_clicks = false;
  // Set while a reader that samples for double-clicks runs.
  bool double_click_reader = false;

  bool installed = true;
  uint16_t x = kScreenWidth / 2;
  uint16_t y = kScreenHeight / 2;
  // The buttons as the program reads them: bit 0 left, bit 1 right, bit 2 middle. Brought up to
  // date by Update.
  uint16_t buttons = 0;
  uint16_t min_x = 0;
  uint16_t min_y = 0;
  uint16_t max_x = kScreenWidth - 1;
  uint16_t max_y = kScreenHeight - 1;
  // The pointer shows exactly when this is 0.
  int visibility = -1;
  PointerShape shape;

  // Defaults: pointer centred and hidden, range the whole screen.
  void Reset();
  // Places the pointer at (x, y) in screen pixels, kept inside the range.
  void MoveTo(int new_x, int new_y);
  // Confines the pointer to x1..x2 by y1..y2, both included, and moves it inside.
  void SetRange(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
  bool PointerShown() const { return visibility == 0; }

  // A button (one of the bits above) went down or up at now_us on the host's clock.
  void OnButtonPressed(uint16_t button_bit, uint64_t now_us);
  void OnButtonReleased(uint16_t button_bit, uint64_t now_us);
  // Starts or ends a reader that samples for double-clicks; ending it ends any reshaping.
  void SetDoubleClickReader(bool reading);
  // Brings `buttons` to what the buttons read at now_us; true when that changed.
  bool Update(uint64_t now_us);
  // The buttons held now read as released until they are let go: a window that takes over calls
  // this, so that the press which opened it does not act in it. A new press counts at once.
  void SpendHeldButtons();
  // When `buttons` next changes by itself (a short click's hold running out), if it will.
  std::optional<uint64_t> NextChangeUs(uint64_t now_us) const;
  // The host's clock at the latest Update, so the time of the reading the program last took.
  uint64_t LastUpdateUs() const { return now_us_; }

 private:
  struct Button {
    bool down = false;
    uint64_t held_until_us = 0;
    bool spent = false;
    uint64_t pressed_us = 0;
    uint64_t released_us = 0;
    bool released = false;
    int pressed_x = 0;
    int pressed_y = 0;
    // The start of a reshaped second press, while it lasts.
    std::optional<uint64_t> train_start_us;
  };
  static bool ReadsDown(const Button& button, uint64_t now_us);
  bool IsSecondClick(const Button& left, uint64_t now_us) const;
  static int IndexOf(uint16_t button_bit);

  std::array<Button, 3> buttons_{};
  uint64_t now_us_ = 0;
};

// The screen area the pointer covers when shown at its position.
PixelRect PointerRect(const MouseDriver& mouse);

// Draws the pointer, if it shows, over a copy of the screen (640 by 480 colour indices).
void ComposePointer(const MouseDriver& mouse, uint8_t* pixels);
// Clears, in a copy of the screen's marks, those of the pixels the pointer covers when it shows,
// so that nothing shows through it.
void ClearPointerMarks(const MouseDriver& mouse, uint8_t* marks);
void ClearPointerMarks(const MouseDriver& mouse, PackedMarks& marks);

}  // namespace maskedit
