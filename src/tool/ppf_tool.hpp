#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace maskedit::tool {

// Runs ppftool on the arguments after the program name and gives its exit code: 0 when every
// file was done, 1 when one failed, 2 for a command line that cannot be understood.
int RunPpfTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace maskedit::tool
