#include "platform/code_page_437.hpp"

#include <array>

namespace maskedit {
namespace {

// U+00A0 to U+00FF; 0 where code page 437 has no such character. Section and pilcrow sit in the
// code page's control range (21 and 20) and would read as control keys, so they are left out too.
constexpr std::array<uint8_t, 96> kLatin1ToCp437{{
    255, 173, 155, 156, 0,   157, 0,   0,   0,   0,   166, 174, 170, 0,   0,   0,    // A0-AF
    248, 241, 253, 0,   0,   230, 0,   250, 0,   0,   167, 175, 172, 171, 0,   168,  // B0-BF
    0,   0,   0,   0,   142, 143, 146, 128, 0,   144, 0,   0,   0,   0,   0,   0,    // C0-CF
    0,   165, 0,   0,   0,   0,   153, 0,   0,   0,   0,   0,   154, 0,   0,   225,  // D0-DF
    133, 160, 131, 0,   132, 134, 145, 135, 138, 130, 136, 137, 141, 161, 140, 139,  // E0-EF
    0,   164, 149, 162, 147, 0,   148, 246, 0,   151, 163, 150, 129, 0,   0,   152,  // F0-FF
}};

}  // namespace

uint8_t Cp437FromUnicode(char32_t code_point) {
  if (code_point >= 0x20 && code_point <= 0x7E) return static_cast<uint8_t>(code_point);
  if (code_point >= 0xA0 && code_point <= 0xFF) return kLatin1ToCp437[code_point - 0xA0];
  return 0;
}

}  // namespace maskedit
