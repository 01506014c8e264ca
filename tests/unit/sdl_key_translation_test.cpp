/*
 * Checks the two translations that turn SDL keyboard input into one-byte codes, each against a
 * table of expected sequences. Key presses go through TranslateKeyDown with their modifiers, and
 * typed text goes through TranslateTextInput as UTF-8. The tables complement each other: a plain A
 * key press must give nothing in the first, while the text "a" gives its code in the second. Each
 * table row runs as its own test, and the rows share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/key_translation.hpp"
#include "support/param_name.hpp"

namespace maskedit {
namespace {

using Codes = std::vector<uint8_t>;

struct KeyCase {
  const char* name;
  // SDL names a letter key by its lower-case keycode whatever Shift does, so the shifted cases
  // differ only in modifiers.
  SDL_Keycode key;
  // A mask of KMOD_ bits. Left and right keys have separate bits, so the Ctrl rows use both sides.
  uint16_t modifiers;
  // Empty when the key must give no code. A leading 0 marks a two-byte sequence for a key without
  // a character: Up is 0 then 72.
  Codes codes;
};

class KeyDownTest : public testing::TestWithParam<KeyCase> {};

// Whole vectors are compared, so a surplus code, a missing one or a swapped pair fails too.
TEST_P(KeyDownTest, GivesTheClassicCodes) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(TranslateKeyDown(c.key, c.modifiers), c.codes) << c.name;
}

// Ctrl with a letter gives its place in the alphabet, so S, the 19th, gives 19, and Shift does not
// change that. Num Lock decides keypad 7: Home's 0, 71 without it, nothing with it.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownTest,
    testing::Values(
        KeyCase{"Enter", SDLK_RETURN, KMOD_NONE, {13}},
        KeyCase{"KeypadEnter", SDLK_KP_ENTER, KMOD_NUM, {13}},
        KeyCase{"Escape", SDLK_ESCAPE, KMOD_NONE, {27}},
        KeyCase{"Backspace", SDLK_BACKSPACE, KMOD_NONE, {8}},
        KeyCase{"Tab", SDLK_TAB, KMOD_NONE, {9}},
        KeyCase{"ShiftTab", SDLK_TAB, KMOD_LSHIFT, {0, 15}},
        KeyCase{"CtrlA", SDLK_a, KMOD_LCTRL, {1}}, KeyCase{"CtrlS", SDLK_s, KMOD_RCTRL, {19}},
        KeyCase{"CtrlShiftZ", SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, {26}},
        // Undo and redo in the main loop.
        KeyCase{"CtrlZ", SDLK_z, KMOD_LCTRL, {26}}, KeyCase{"CtrlY", SDLK_y, KMOD_RCTRL, {25}},
        KeyCase{"F1", SDLK_F1, KMOD_NONE, {0, 59}}, KeyCase{"F2", SDLK_F2, KMOD_NONE, {0, 60}},
        KeyCase{"F10", SDLK_F10, KMOD_NONE, {0, 68}}, KeyCase{"F11", SDLK_F11, KMOD_NONE, {0, 133}},
        KeyCase{"F12", SDLK_F12, KMOD_NONE, {0, 134}},
        KeyCase{"Home", SDLK_HOME, KMOD_NONE, {0, 71}}, KeyCase{"Up", SDLK_UP, KMOD_NONE, {0, 72}},
        KeyCase{"PageUp", SDLK_PAGEUP, KMOD_NONE, {0, 73}},
        KeyCase{"Left", SDLK_LEFT, KMOD_NONE, {0, 75}},
        KeyCase{"Right", SDLK_RIGHT, KMOD_NONE, {0, 77}},
        KeyCase{"End", SDLK_END, KMOD_NONE, {0, 79}},
        KeyCase{"Down", SDLK_DOWN, KMOD_NONE, {0, 80}},
        KeyCase{"PageDown", SDLK_PAGEDOWN, KMOD_NONE, {0, 81}},
        KeyCase{"Insert", SDLK_INSERT, KMOD_NONE, {0, 82}},
        KeyCase{"Delete", SDLK_DELETE, KMOD_NONE, {0, 83}},
        KeyCase{"ShiftDelete", SDLK_DELETE, KMOD_LSHIFT, {0, 83}},
        KeyCase{"KeypadHomeWithoutNumLock", SDLK_KP_7, KMOD_NONE, {0, 71}},
        KeyCase{"KeypadDeleteWithoutNumLock", SDLK_KP_PERIOD, KMOD_NONE, {0, 83}},
        // With Num Lock on the keypad types digits, which arrive as text.
        KeyCase{"KeypadDigitWithNumLock", SDLK_KP_7, KMOD_NUM, {}},
        // Printable keys arrive as text; a code here as well would queue them twice.
        KeyCase{"Letter", SDLK_a, KMOD_NONE, {}}, KeyCase{"ShiftedLetter", SDLK_a, KMOD_LSHIFT, {}},
        KeyCase{"Digit", SDLK_5, KMOD_NONE, {}}, KeyCase{"Space", SDLK_SPACE, KMOD_NONE, {}},
        KeyCase{"CtrlAltLetterTypesText", SDLK_q, KMOD_LCTRL | KMOD_RALT, {}},
        KeyCase{"LeftShiftAlone", SDLK_LSHIFT, KMOD_LSHIFT, {}},
        KeyCase{"RightCtrlAlone", SDLK_RCTRL, KMOD_RCTRL, {}},
        KeyCase{"AltAlone", SDLK_LALT, KMOD_LALT, {}},
        KeyCase{"GuiAlone", SDLK_LGUI, KMOD_LGUI, {}},
        KeyCase{"CapsLock", SDLK_CAPSLOCK, KMOD_NONE, {}}),
    test::ParamName<KeyCase>);

struct TextCase {
  const char* name;
  // Built from a C string, so the text ends at the first zero byte.
  std::string utf8;
  Codes codes;
};

class TextInputTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextInputTest, GivesCodePage437Codes) {
  const TextCase& c = GetParam();
  EXPECT_EQ(TranslateTextInput(c.utf8), c.codes) << c.name;
}

// The bytes C3 A9 decode to U+00E9, which is 130 in the code page. In the malformed case C3 has no
// continuation byte and E9 ends the text early, yet the x between them must survive. The mixed
// literal is split before its b because b is a hex digit and would otherwise extend the \xAC
// escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextInputTest,
    testing::Values(
        TextCase{"Ascii", "aZ0 ~", {'a', 'Z', '0', ' ', '~'}},
        TextCase{"EAcute", "\xC3\xA9", {130}}, TextCase{"UUmlaut", "\xC3\xBC", {129}},
        TextCase{"AUmlaut", "\xC3\xA4", {132}}, TextCase{"OUmlaut", "\xC3\xB6", {148}},
        TextCase{"SharpS", "\xC3\x9F", {225}}, TextCase{"CapitalAUmlaut", "\xC3\x84", {142}},
        TextCase{"CCedilla", "\xC3\x87", {128}}, TextCase{"NTilde", "\xC3\xB1", {164}},
        TextCase{"Pound", "\xC2\xA3", {156}}, TextCase{"Degree", "\xC2\xB0", {248}},
        TextCase{"YDiaeresis", "\xC3\xBF", {152}},
        // Latin-1 letters the code page lacks, and characters beyond Latin-1.
        TextCase{"ATildeDropped", "\xC3\x83", {}}, TextCase{"EuroDropped", "\xE2\x82\xAC", {}},
        TextCase{"EmojiDropped", "\xF0\x9F\x98\x80", {}},
        TextCase{"SectionDropped", "\xC2\xA7", {}}, TextCase{"DeleteDropped", "\x7F", {}},
        TextCase{"MixedKeepsOrder",
                 "a\xC3\xA9\xE2\x82\xAC"
                 "b",
                 {'a', 130, 'b'}},
        TextCase{"MalformedSkipped", "\xC3x\xE9", {'x'}},
        TextCase{"TruncatedSequence", "a\xC3", {'a'}}),
    test::ParamName<TextCase>);

}  // namespace
}  // namespace maskedit
