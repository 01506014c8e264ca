#pragma once

#include <string>
#include <string_view>

namespace maskedit {

// The name a save creates in the current directory: file_name taken apart by FSplit, which keeps
// 8 characters of the name part and 4 of the extension, the directory dropped, and an empty name
// part or extension replaced by the defaults. Split before anything is cut, so that a long name
// keeps its extension.
std::string DestinationName(std::string_view file_name, std::string_view default_name,
                            std::string_view default_ext);

}  // namespace maskedit
