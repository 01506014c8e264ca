#pragma once

#include <string_view>

namespace maskedit::tool {

// Whether name can stand as the array of a header compiled as C or as C++: an identifier that is
// no keyword of either language (up to C23 and C++23, alternative operator names included).
bool IsCName(std::string_view name);

}  // namespace maskedit::tool
