/*
 * Turns SDL keyboard input into key-queue codes by two separate routes. TranslateKeyDown maps a
 * keycode and its modifiers to a control code, an extended pair or an empty vector, which means
 * the press itself queues nothing. TranslateTextInput decodes UTF-8 one character at a time and
 * looks each up in code page 437.
 */
#include "platform/sdl/key_translation.hpp"

#include "platform/code_page_437.hpp"
#include "platform/key_codes.hpp"

namespace maskedit {
namespace {

// With Num Lock off the keypad is the cursor block, as on the keyboards the codes come from.
int KeypadCursorScan(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_7:
      return kHomeScan;
    case SDLK_KP_8:
      return kUpScan;
    case SDLK_KP_9:
      return kPageUpScan;
    case SDLK_KP_4:
      return kLeftScan;
    case SDLK_KP_6:
      return kRightScan;
    case SDLK_KP_1:
      return kEndScan;
    case SDLK_KP_2:
      return kDownScan;
    case SDLK_KP_3:
      return kPageDownScan;
    case SDLK_KP_0:
      return kInsertScan;
    case SDLK_KP_PERIOD:
      return kDeleteScan;
    default:
      // 0 marks a key outside the cursor block, keypad 5 and keypad Enter among them; the caller
      // then goes on to its own table.
      return 0;
  }
}

// Decodes one UTF-8 sequence at text[pos], advancing pos; a malformed byte gives U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
  // The caller must pass pos below text.size(), as this first read is not checked.
  const auto lead = static_cast<unsigned char>(text[pos++]);
  int continuation_count = 0;
  char32_t code_point = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    continuation_count = 1;
    code_point = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    continuation_count = 2;
    code_point = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    continuation_count = 3;
    code_point = lead & 0x07u;
  } else {
    return U'\uFFFD';
  }
  for (int i = 0; i < continuation_count; ++i) {
    if (pos >= text.size()) return U'\uFFFD';
    const auto next = static_cast<unsigned char>(text[pos]);
    // The byte that breaks a sequence is not consumed, so it is decoded next: C3 41 gives U+FFFD
    // and then 'A'.
    if ((next & 0xC0) != 0x80) return U'\uFFFD';
    // Each continuation byte adds six bits: for C3 A9, 3 << 6 | 0x29 makes 0xE9, e with an acute
    // accent.
    code_point = (code_point << 6) | (next & 0x3Fu);
    ++pos;
  }
  return code_point;
}

}  // namespace

std::vector<uint8_t> TranslateKeyDown(SDL_Keycode key, uint16_t modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & KMOD_ALT) != 0;
  // Ctrl with Alt is how some systems type the third level of a key: that arrives as text.
  if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z) {
    // SDL's letter keycodes are consecutive, so Ctrl with C gives 'c' - 'a' + 1 = 3.
    return {static_cast<uint8_t>(key - SDLK_a + 1)};
  }
  if (key >= SDLK_F1 && key <= SDLK_F10)
    return ExtendedKeyBytes(static_cast<uint8_t>(kF1Scan + key - SDLK_F1));
  if (key == SDLK_F11 || key == SDLK_F12) {
    return ExtendedKeyBytes(static_cast<uint8_t>(kF11Scan + key - SDLK_F11));
  }
  // With Num Lock on, the keypad digits match no case further down and give an empty result; they
  // come as text instead.
  if ((modifiers & KMOD_NUM) == 0) {
    const int scan_code = KeypadCursorScan(key);
    if (scan_code != 0) return ExtendedKeyBytes(static_cast<uint8_t>(scan_code));
  }
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {kEnterKey};
    case SDLK_ESCAPE:
      return {kEscapeKey};
    case SDLK_BACKSPACE:
      return {kBackspaceKey};
    case SDLK_TAB:
      return (modifiers & KMOD_SHIFT) != 0 ? ExtendedKeyBytes(kShiftTabScan)
                                           : std::vector<uint8_t>{kTabKey};
    case SDLK_HOME:
      return ExtendedKeyBytes(kHomeScan);
    case SDLK_UP:
      return ExtendedKeyBytes(kUpScan);
    case SDLK_PAGEUP:
      return ExtendedKeyBytes(kPageUpScan);
    case SDLK_LEFT:
      return ExtendedKeyBytes(kLeftScan);
    case SDLK_RIGHT:
      return ExtendedKeyBytes(kRightScan);
    case SDLK_END:
      return ExtendedKeyBytes(kEndScan);
    case SDLK_DOWN:
      return ExtendedKeyBytes(kDownScan);
    case SDLK_PAGEDOWN:
      return ExtendedKeyBytes(kPageDownScan);
    case SDLK_INSERT:
      return ExtendedKeyBytes(kInsertScan);
    case SDLK_DELETE:
      return ExtendedKeyBytes(kDeleteScan);
    default:
      return {};
  }
}

std::vector<uint8_t> TranslateTextInput(std::string_view utf8) {
  std::vector<uint8_t> codes;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const uint8_t code = Cp437FromUnicode(NextCodePoint(utf8, pos));
    // A 0 in the queue announces an extended key, so it must not be queued as a character.
    if (code != 0) codes.push_back(code);
  }
  return codes;
}

}  // namespace maskedit
