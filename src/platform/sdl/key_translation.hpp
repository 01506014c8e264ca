#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace maskedit {

// The codes a key press puts into the key queue: control keys, Ctrl with a letter (1 to 26) and
// the extended keys (0 followed by the scan code). Printable characters come from text input
// instead, so that the keyboard layout and dead keys are honoured; a key press that makes text
// gives nothing here, so no character is queued twice. A modifier alone is no keystroke.
std::vector<uint8_t> TranslateKeyDown(SDL_Keycode key, uint16_t modifiers);

// The codes of a piece of UTF-8 text input, one per character code page 437 has; others are
// dropped.
std::vector<uint8_t> TranslateTextInput(std::string_view utf8);

}  // namespace maskedit
