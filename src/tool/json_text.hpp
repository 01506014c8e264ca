#pragma once

#include <string>
#include <string_view>

namespace maskedit::tool {

// text as a JSON string, quotes included. Bytes that are not printable ASCII are written as
// \u00XX, so that any file name gives valid JSON.
std::string JsonString(std::string_view text);

}  // namespace maskedit::tool
