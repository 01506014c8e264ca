#pragma once

namespace maskedit {

struct EditorContext;

// Leaves graphics, releases the names, writes the title lines and ends the program with code 0.
[[noreturn]] void ShutDown(EditorContext& ctx);

}  // namespace maskedit
