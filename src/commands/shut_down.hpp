#pragma once

namespace maskedit {

struct EditorContext;

// Leaves graphics, releases the names, writes the title lines and ends the program with code 0.
// Every end of the editor but a failed start-up comes through here: a key in the main loop, Exit
// Program, and a close request from wherever the program was.
[[noreturn]] void ShutDown(EditorContext& ctx);

}  // namespace maskedit
