#pragma once

#include "editor/command_end.hpp"

namespace maskedit {

struct EditorContext;

// Opens the menu panel at the pointer and runs the menu loop until a left click closes it (the
// grid is then redrawn) or a command restarts the main loop.
CommandEnd RunMenuPanel(EditorContext& ctx);

}  // namespace maskedit
