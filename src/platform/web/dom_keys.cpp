#include "platform/web/dom_keys.hpp"

#include <array>
#include <utility>

#include "platform/code_page_437.hpp"
#include "platform/key_codes.hpp"

namespace maskedit {
namespace {

// The named keys of the cursor block and F11, F12; the keypad's with Num Lock off have the same
// names.
constexpr std::array<std::pair<std::string_view, uint8_t>, 12> kExtendedKeys{{
    {"Home", kHomeScan},
    {"ArrowUp", kUpScan},
    {"PageUp", kPageUpScan},
    {"ArrowLeft", kLeftScan},
    {"ArrowRight", kRightScan},
    {"End", kEndScan},
    {"ArrowDown", kDownScan},
    {"PageDown", kPageDownScan},
    {"Insert", kInsertScan},
    {"Delete", kDeleteScan},
    {"F11", kF11Scan},
    {"F12", kF11Scan + 1},
}};

// F1 to F10 as the number after the F, else 0.
int FunctionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int number = 0;
  for (const char digit : key.substr(1)) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return number >= 1 && number <= 10 ? number : 0;
}

}  // namespace

std::vector<uint8_t> TranslateDomKey(std::string_view key, char32_t character,
                                     DomModifiers modifiers) {
  // Ctrl with Alt is how some systems type the third level of a key: that stays a character.
  if (modifiers.ctrl && !modifiers.alt) {
    const char32_t lower = character >= U'A' && character <= U'Z' ? character + 32 : character;
    if (lower >= U'a' && lower <= U'z') return {static_cast<uint8_t>(lower - U'a' + 1)};
  }
  if (const int number = FunctionKeyNumber(key); number != 0) {
    return ExtendedKeyBytes(static_cast<uint8_t>(kF1Scan + number - 1));
  }
  for (const auto& [name, scan_code] : kExtendedKeys) {
    if (key == name) return ExtendedKeyBytes(scan_code);
  }
  if (key == "Enter") return {kEnterKey};
  if (key == "Escape") return {kEscapeKey};
  if (key == "Backspace") return {kBackspaceKey};
  if (key == "Tab")
    return modifiers.shift ? ExtendedKeyBytes(kShiftTabScan) : std::vector<uint8_t>{kTabKey};
  // Other Ctrl presses (Ctrl+1, Ctrl+[) are no character, as in the window.
  if (character == 0 || (modifiers.ctrl && !modifiers.alt)) return {};
  const uint8_t code = Cp437FromUnicode(character);
  if (code == 0) return {};
  return {code};
}

}  // namespace maskedit
