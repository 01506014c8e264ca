#pragma once

#include <string>

#include "tool/tool_request.hpp"

namespace maskedit::tool {

// The help text of the tool (kNone) or of one command.
std::string UsageOf(ToolCommand command);

}  // namespace maskedit::tool
