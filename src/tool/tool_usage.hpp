#pragma once

#include <string>

#include "tool/tool_request.hpp"

namespace maskedit::tool {

// The help text of the tool (kNone) or of one command.
std::string UsageOf(ToolCommand command);

// "ppftool VERSION" and the copyright line; the version is the editor's.
std::string ToolVersionText();

}  // namespace maskedit::tool
