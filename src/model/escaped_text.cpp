/*
 * Turns arbitrary bytes into printable ASCII and back, each function in one pass from left to
 * right. Doubling the backslash keeps text and escapes apart: a literal \x41 is written as \\x41
 * and comes back as the same four characters, not as A.
 */
#include "model/escaped_text.hpp"

#include <cstdio>

namespace maskedit {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string EscapedText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // A plain char may be signed; byte 255 would then reach snprintf as -1 and format as ffffffff.
    const auto code = static_cast<unsigned char>(c);
    if (c == '\\') {
      escaped += "\\\\";
    } else if (code < 32 || code > 126) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", code);
      escaped += hex;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string UnescapedText(std::string_view text) {
  std::string bytes;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == '\\') {
      bytes += '\\';
      ++at;
    } else if (text[at] == '\\' && at + 3 < text.size() && text[at + 1] == 'x' &&
               HexValue(text[at + 2]) >= 0 && HexValue(text[at + 3]) >= 0) {
      // For \xff this is 15 * 16 + 15 = 255.
      bytes += static_cast<char>(HexValue(text[at + 2]) * 16 + HexValue(text[at + 3]));
      at += 3;
    } else {
      bytes += text[at];
    }
  }
  return bytes;
}

}  // namespace maskedit
