#pragma once

#include <string>

#include "tool/tool_mask.hpp"

namespace maskedit::tool {

// The geometry, file size and objects (cell count and bounding box of each number) of a loaded
// mask, over the cells the file stores; as indented lines under the file's name (escaped, so that
// the report keeps its lines), or as one JSON object on one line; with a names file beside the
// mask, also every named object's name.
std::string InfoText(const std::string& file_name, const ToolMask& mask);
std::string InfoJson(const std::string& file_name, const ToolMask& mask);

}  // namespace maskedit::tool
