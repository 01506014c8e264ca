/*
 * Builds JSON text by hand: one function quotes and escapes a byte string, the other lists the
 * non-empty entries of a names table through it.
 */
#include "tool/json_text.hpp"

#include <cstdio>

namespace maskedit::tool {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || byte > 0x7E) {
      char escaped[7];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string NamesJson(const ObjectNameTable& names) {
  std::string json = "[";
  const char* separator = "";
  for (size_t entry = 0; entry < 255; ++entry) {
    if (names[entry].empty()) continue;
    json += separator;
    separator = ",";
    // Entry 0 names object 1, so the number is the index plus one.
    json +=
        "{\"number\":" + std::to_string(entry + 1) + ",\"name\":" + JsonString(names[entry]) + "}";
  }
  return json + "]";
}

}  // namespace maskedit::tool
