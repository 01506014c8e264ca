#include "platform/web/dom_keys.hpp"

// The window host's key codes come with its translation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/sdl/key_translation.hpp"

namespace maskedit {
namespace {

struct KeyCase {
  std::string_view key;
  char32_t character;
  DomModifiers modifiers;
  // The same press as the window host sees it.
  SDL_Keycode sdl_key;
  uint16_t sdl_modifiers;
  std::vector<uint8_t> codes;
};

// The byte codes are written out, so that both translations are held to the same literal table.
const std::vector<KeyCase>& KeyCases() {
  static const std::vector<KeyCase> cases{
      {"Enter", 0, {}, SDLK_RETURN, KMOD_NONE, {13}},
      {"Escape", 0, {}, SDLK_ESCAPE, KMOD_NONE, {27}},
      {"Backspace", 0, {}, SDLK_BACKSPACE, KMOD_NONE, {8}},
      {"Tab", 0, {}, SDLK_TAB, KMOD_NONE, {9}},
      {"Tab", 0, {false, false, true}, SDLK_TAB, KMOD_LSHIFT, {0, 15}},
      {"F1", 0, {}, SDLK_F1, KMOD_NONE, {0, 59}},
      {"F2", 0, {}, SDLK_F2, KMOD_NONE, {0, 60}},
      {"F10", 0, {}, SDLK_F10, KMOD_NONE, {0, 68}},
      {"F11", 0, {}, SDLK_F11, KMOD_NONE, {0, 133}},
      {"F12", 0, {}, SDLK_F12, KMOD_NONE, {0, 134}},
      {"Home", 0, {}, SDLK_HOME, KMOD_NUM, {0, 71}},
      {"ArrowUp", 0, {}, SDLK_UP, KMOD_NUM, {0, 72}},
      {"PageUp", 0, {}, SDLK_PAGEUP, KMOD_NUM, {0, 73}},
      {"ArrowLeft", 0, {}, SDLK_LEFT, KMOD_NUM, {0, 75}},
      {"ArrowRight", 0, {}, SDLK_RIGHT, KMOD_NUM, {0, 77}},
      {"End", 0, {}, SDLK_END, KMOD_NUM, {0, 79}},
      {"ArrowDown", 0, {}, SDLK_DOWN, KMOD_NUM, {0, 80}},
      {"PageDown", 0, {}, SDLK_PAGEDOWN, KMOD_NUM, {0, 81}},
      {"Insert", 0, {}, SDLK_INSERT, KMOD_NUM, {0, 82}},
      {"Delete", 0, {}, SDLK_DELETE, KMOD_NUM, {0, 83}},
      {"a", U'a', {true, false, false}, SDLK_a, KMOD_LCTRL, {1}},
      {"R", U'R', {true, false, true}, SDLK_r, KMOD_LCTRL | KMOD_LSHIFT, {18}},
      {"s", U's', {true, false, false}, SDLK_s, KMOD_LCTRL, {19}},
      {"z", U'z', {true, false, false}, SDLK_z, KMOD_LCTRL, {26}},
  };
  return cases;
}

TEST(DomKeys, NamedKeysAndCtrlLettersGiveTheWindowHostsCodes) {
  for (const KeyCase& c : KeyCases()) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(TranslateDomKey(c.key, c.character, c.modifiers), c.codes);
    EXPECT_EQ(TranslateKeyDown(c.sdl_key, c.sdl_modifiers), c.codes);
  }
}

TEST(DomKeys, CharactersAreTheirCodePage437Codes) {
  struct CharacterCase {
    std::string_view key;
    char32_t character;
    DomModifiers modifiers;
    std::vector<uint8_t> codes;
  };
  const std::vector<CharacterCase> cases{
      {"a", U'a', {}, {'a'}},
      {"Q", U'Q', {false, false, true}, {'Q'}},
      {" ", U' ', {}, {32}},
      {"~", U'~', {}, {126}},
      {"\u00fc", U'\u00fc', {}, {0x81}},
      {"\u00e9", U'\u00e9', {}, {0x82}},
      // Ctrl with Alt types the third level of a key.
      {"@", U'@', {true, true, false}, {'@'}},
      // No code page 437 code, a Ctrl press that is no letter, and modifiers alone.
      {"\u20ac", U'\u20ac', {}, {}},
      {"1", U'1', {true, false, false}, {}},
      {"Shift", 0, {false, false, true}, {}},
      {"Control", 0, {true, false, false}, {}},
      {"F13", 0, {}, {}},
      {"F0", 0, {}, {}},
  };
  for (const CharacterCase& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(TranslateDomKey(c.key, c.character, c.modifiers), c.codes);
  }
}

}  // namespace
}  // namespace maskedit
