#include "model/escaped_text.hpp"

#include <cstdio>

namespace maskedit {

std::string EscapedText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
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

}  // namespace maskedit
