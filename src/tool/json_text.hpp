#pragma once

#include <string>
#include <string_view>

#include "model/mask_model.hpp"

namespace maskedit::tool {

// text as a JSON string, quotes included. Bytes that are not printable ASCII are written as
// \u00XX, so that any file name gives valid JSON.
std::string JsonString(std::string_view text);
// The named objects of a names table as a JSON array of {"number": N, "name": TEXT}.
std::string NamesJson(const ObjectNameTable& names);

}  // namespace maskedit::tool
