#pragma once

#include <string>
#include <string_view>

namespace maskedit {

// The name a save creates in the current directory: the first 12 characters of file_name taken
// apart by FSplit, the directory dropped, and an empty name part or extension replaced by the
// defaults.
std::string DestinationName(std::string_view file_name, std::string_view default_name,
                            std::string_view default_ext);

}  // namespace maskedit
