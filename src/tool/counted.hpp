#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace maskedit::tool {

// "1 row", "2 rows": a count with its noun, for the nouns of the reports, which all take an s.
inline std::string Counted(uint64_t count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

}  // namespace maskedit::tool
