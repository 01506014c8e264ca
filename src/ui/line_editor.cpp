/*
 * Applies keystrokes to a line of text and a cursor that counts cells from 1. A key handler may
 * first push the cursor one cell out of range; FitToField then pulls it back and trims the text,
 * so the handlers do no range checks on the cursor themselves. The blink counter is separate, and
 * keystrokes do not restart it.
 */
#include "ui/line_editor.hpp"

#include <algorithm>

#include "platform/key_codes.hpp"
#include "platform/palette.hpp"

namespace maskedit {
namespace {

// Codes 254 and 255 are never entered.
constexpr uint8_t kFirstEnteredCode = 32;
constexpr uint8_t kLastEnteredCode = 253;

// The underline shows black from this count on and turns light grey, the face colour, at the
// next; the count starts again after that.
constexpr uint8_t kBlinkShowCount = 100;
constexpr uint8_t kBlinkHideCount = 200;

}  // namespace

LineEditor::LineEditor(uint16_t width, std::string_view init, Entry entry)
    : edit_text_(init.substr(0, kMaxTextLength)), width_(width), entry_(entry) {}

bool LineEditor::HandleKey(uint8_t code) {
  // Returning false keeps the box from calling after_redraw, so a number box closed with no key
  // typed keeps its initial value instead of taking the 0 of an empty text.
  if (entry_ == Entry::kDigitsOnly && (code == kEnterKey || code == kEscapeKey)) return false;
  if (code == kBackspaceKey) {
    // In cell 1 this asks for cell 0, which DeleteAt ignores, and FitToField then undoes the step
    // to 0.
    DeleteAt(cursor_pos_ - 1);
    --cursor_pos_;
  } else if (Enters(code)) {
    Enter(code);
    ++cursor_pos_;
  }
  FitToField();
  return true;
}

bool LineEditor::HandleExtendedKey(uint8_t scan_code) {
  switch (scan_code) {
    case kLeftScan:
      --cursor_pos_;
      break;
    case kRightScan:
      ++cursor_pos_;
      break;
    case kHomeScan:
    case kDownScan:
      cursor_pos_ = 1;
      break;
    case kEndScan:
    case kUpScan:
      // Goes to the field's last cell, not to the end of the text.
      cursor_pos_ = static_cast<uint8_t>(width_);
      break;
    case kInsertScan:
      overwrite_mode_ = !overwrite_mode_;
      break;
    case kDeleteScan:
      DeleteAt(cursor_pos_);
      break;
    default:
      break;
  }
  FitToField();
  return true;
}

std::optional<uint8_t> LineEditor::Blink() {
  ++blink_counter_;
  std::optional<uint8_t> colour;
  if (blink_counter_ == kBlinkShowCount) {
    colour = kBlack;
  } else if (blink_counter_ == kBlinkHideCount) {
    colour = kLightGrey;
  }
  if (blink_counter_ > kBlinkHideCount) blink_counter_ = 0;
  return colour;
}

bool LineEditor::Enters(uint8_t code) const {
  if (entry_ == Entry::kDigitsOnly) return code >= '0' && code <= '9';
  return code >= kFirstEnteredCode && code <= kLastEnteredCode;
}

void LineEditor::Enter(uint8_t code) {
  const size_t index = cursor_pos_ - 1u;
  const char character = static_cast<char>(code);
  if (overwrite_mode_) {
    // Past the end there is nothing to overwrite.
    if (index < edit_text_.size()) edit_text_[index] = character;
    return;
  }
  // With "ab" and the cursor in cell 5, index 4 is brought down to 2 and the character is
  // appended.
  edit_text_.insert(std::min(index, edit_text_.size()), 1, character);
  if (edit_text_.size() > kMaxTextLength) edit_text_.resize(kMaxTextLength);
}

void LineEditor::DeleteAt(int cell) {
  if (cell < 1 || static_cast<size_t>(cell) > edit_text_.size()) return;
  edit_text_.erase(static_cast<size_t>(cell - 1), 1);
}

void LineEditor::FitToField() {
  if (cursor_pos_ < 1) cursor_pos_ = 1;
  if (cursor_pos_ > width_) cursor_pos_ = static_cast<uint8_t>(width_);
  // One cell stays free for the cursor after the last character: a width of 10 holds 9 characters.
  // A width of 0 must not wrap round.
  const size_t max_length = width_ > 0 ? width_ - 1u : 0u;
  if (edit_text_.size() > max_length) edit_text_.resize(max_length);
}

}  // namespace maskedit
