#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace maskedit {

// The modifier keys held during a browser key press.
struct DomModifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

// The codes a browser key press puts into the key queue, the same as the window host's for the
// same key: control keys, Ctrl with a letter (1 to 26), the extended keys (0 followed by the
// scan code) and printable characters in code page 437. `key` is the press's key value ("Enter",
// "ArrowLeft", "F2", "a", "ü"); `character` is its one character when the value is a single one,
// else 0. A modifier alone, or a character the code page lacks, gives nothing.
std::vector<uint8_t> TranslateDomKey(std::string_view key, char32_t character,
                                     DomModifiers modifiers);

}  // namespace maskedit
