#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_codes.hpp"

namespace maskedit {

// The longest text a string variable holds.
inline constexpr size_t kMaxTextLength = 255;

// The editing state of an input box's one-line field and what each keystroke does to it. It only
// keeps the state; the box reads the keys and draws.
class LineEditor {
 public:
  // Which characters a keystroke enters into the text.
  enum class Entry { kAnyCharacter, kDigitsOnly };

  // Starts with the cursor in cell 1, in insert mode. The initial text is not cut to the field
  // until the first key.
  LineEditor(uint16_t width, std::string_view init, Entry entry);

  // One keystroke: a plain code, or the scan code that follows the 0 of an extended key. Both
  // leave the cursor in cells 1..Width and the text at most Width - 1 long, and return whether
  // the field must be redrawn; only a plain Enter or Esc in the digits-only editor is left
  // alone entirely.
  bool HandleKey(uint8_t code);
  bool HandleExtendedKey(uint8_t scan_code);

  // Counts one pass of the cursor blink, a cycle of 201 passes; returns the colour the underline
  // takes from this pass on, on the two passes where it changes.
  std::optional<uint8_t> Blink();

  const std::string& EditText() const { return edit_text_; }
  // 1-based; may stand past the end of the text.
  uint8_t CursorPos() const { return cursor_pos_; }
  bool OverwriteMode() const { return overwrite_mode_; }
  uint8_t BlinkCounter() const { return blink_counter_; }
  uint16_t Width() const { return width_; }

 private:
  bool Enters(uint8_t code) const;
  void Enter(uint8_t code);
  // Deletes the character in the 1-based cell, if the text reaches it.
  void DeleteAt(int cell);
  // Brings the cursor into 1..Width and cuts the text to Width - 1 characters.
  void FitToField();

  std::string edit_text_;
  uint8_t cursor_pos_ = 1;
  bool overwrite_mode_ = false;
  uint8_t blink_counter_ = 0;
  uint16_t width_;
  Entry entry_;
};

}  // namespace maskedit
